// Game Boy / Game Boy Color: the Info and Dump workers.
#pragma once

#include "worker_base.h"

// Decodes the cartridge header and selects its MBC type, ROM size and RAM size; the Game
// Boy has no title database.
class gbcThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Reads romSize bytes bank by bank through the routine of mmcType.
class gbcThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
