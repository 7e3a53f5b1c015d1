#include "unbuilt_console.h"

#include "cartridge_link.h"

namespace pantograb {

void run_unbuilt_info(const WorkerIo &io, std::atomic<int> &cancelFlag) {
    DeviceRun device(cancelFlag);
    if (open_info(io))
        io.say("Identifying this console's cartridges is not available in this build.");
}

void run_unbuilt_dump(const WorkerIo &io, std::atomic<int> &cancelFlag) {
    DeviceRun device(cancelFlag);
    if (!open_dump(io))
        return;
    io.say("Dumping this console's cartridges is not available in this build.");
    fail_dump(io);
}

} // namespace pantograb
