/*
 * Info and Dump runs for consoles without cartridge routines: Info only says so, and Dump claims
 * the device, says so and fails.
 */
#include "unbuilt_console.h"

#include "device_run.h"
#include "dump.h"
#include "info.h"

namespace pantograb {

void run_unbuilt_info(const WorkerIo &io) {
    InfoPlan plan;
    plan.report = [](const WorkerIo &io, SettingsHost *, const std::uint8_t *, CartridgeLink &) {
        io.say("Identifying this console's cartridges is not available in this build.");
    };
    // No settings host: nothing is selected.
    run_info(io, nullptr, plan);
}

void run_unbuilt_dump(const WorkerIo &io) {
    DeviceRun device(io.cancel);
    if (!open_dump(io))
        return;
    io.say("Dumping this console's cartridges is not available in this build.");
    fail_dump(io);
}

} // namespace pantograb
