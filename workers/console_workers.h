// Each console's bindings to the jobs: its two worker classes (Info and Dump) and its save plan, keyed by its
// console code (settings/console_table.h describes the rest of the console).
#pragma once

#include "save_backup.h"
#include "save_workers.h"
#include "verify.h"
#include "worker_base.h"

#include <memory>

namespace pantograb {

struct ConsoleWorkers {
    int code;
    std::unique_ptr<InfoWorker> (*makeInfo)();
    std::unique_ptr<DumpWorker> (*newDump)();
    // How a saved image of the console is verified: its known dumps and its header checksum
    // rule (none for MSX cartridges, which carry no checksum).
    VerifyRules verify;
    // How its save RAM is reached for a request; a plan refuses where the reader cannot.
    SavePlan (*savePlan)(const SaveBoard &board);

    // A Dump worker that verifies what it saves with `verify`.
    std::unique_ptr<DumpWorker> makeDump() const;
    // A ReadSave worker with the console's save plan; for a console whose save the reader
    // cannot reach, the plan refuses.
    std::unique_ptr<saveRamThread> makeSave() const;
    // A worker that writes a save file back into the RAM with the same plan.
    std::unique_ptr<writeRamThread> makeRestore() const;
};

// The worker classes of a console code, or nullptr.
const ConsoleWorkers *console_workers(int code);

} // namespace pantograb
