#include "gba_workers.h"

#include "cartridge_link.h"
#include "dump.h"

using namespace pantograb;

void gbaThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;
    io.say("Identifying this console's cartridges is not available in this build.");
}

void gbaThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.unit = 0x4000;
    plan.unknownType = io.tr("Dumping this console's cartridges is not available in this build.");
    run_dump(io, fileName, romSize, plan);
}
