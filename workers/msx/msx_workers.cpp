#include "msx_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void msxThreadInfo::run() {
    run_unbuilt_info(bind_worker(this), cancelRequested);
}

void msxThreadDump::run() {
    run_unbuilt_dump(bind_worker(this), cancelRequested);
}
