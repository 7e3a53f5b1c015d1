#include "sfc_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void sfcThreadInfo::run() {
    run_unbuilt_info(io());
}

void sfcThreadDump::run() {
    run_unbuilt_dump(io());
}
