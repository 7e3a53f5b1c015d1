#include "msx_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void msxThreadInfo::run() {
    run_unbuilt_info(io());
}

void msxThreadDump::run() {
    run_unbuilt_dump(io());
}
