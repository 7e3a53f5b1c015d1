// Master System: the Info and Dump workers.
#pragma once

#include "worker_base.h"

// Needs firmware GEN_PCB02_ 310 or newer; looks the cartridge up by the CRC-32 of its first
// 8 KiB and asks the user to set the ROM size the row gives, which it also selects.
class smsThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Needs a GEN_PCB02_ firmware of any version; reads romSize bytes through the Sega mapper's
// slots.
class smsThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
