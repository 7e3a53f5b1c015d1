// Game Boy Advance: the Info and Dump workers.
#pragma once

#include "worker_base.h"

// Reads the header and reports every database row carrying its game code; the last row's
// ROM size, save size and save type stay selected.
class gbaThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Reads romSize bytes in 32 KiB units, each from the address it sets first.
class gbaThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
