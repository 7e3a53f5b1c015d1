// MSX: the Info and Dump workers.
#pragma once

#include "worker_base.h"

// Fingerprints page 1 (or page 2) and names the cartridge from the title table.
class msxThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Reads a ROM of up to 32 KiB from its page, a larger one through the chosen mapper.
class msxThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
