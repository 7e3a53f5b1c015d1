// Mega Drive / Genesis: the Info and Dump workers.
#pragma once

#include "worker_base.h"

// Looks the cartridge up by the CRC-32 of its first 8 KiB and selects its ROM size.
class mdThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Reads romSize bytes in 128 KiB units; progress names each unit's start offset.
class mdThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
