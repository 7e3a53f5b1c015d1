// MSX: the Info and Dump workers. Their cartridge routines are not in this build yet.
#pragma once

#include "worker_base.h"

// Reports the device and says that identifying is not available.
class msxThreadInfo : public pantograb::WorkerBase {
    Q_OBJECT
    void run() override;
};

// Fails without reading or writing a file.
class msxThreadDump : public pantograb::WorkerBase {
    Q_OBJECT
    void run() override;
};
