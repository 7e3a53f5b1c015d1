// Runs of the consoles whose cartridge routines are not in this build yet: the Info
// run reports the device and says so; the Dump run fails without reading or writing.
#pragma once

#include "worker_io.h"

namespace pantograb {

void run_unbuilt_info(const WorkerIo &io);
void run_unbuilt_dump(const WorkerIo &io);

} // namespace pantograb
