// Each console's two worker classes, keyed by its console code (settings/console_table.h
// describes the rest of the console).
#pragma once

#include "worker_base.h"

#include <memory>

namespace pantograb {

struct ConsoleWorkers {
    int code;
    std::unique_ptr<WorkerBase> (*makeInfo)();
    std::unique_ptr<WorkerBase> (*makeDump)();
};

// The worker classes of a console code, or nullptr.
const ConsoleWorkers *console_workers(int code);

} // namespace pantograb
