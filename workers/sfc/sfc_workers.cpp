#include "sfc_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void sfcThreadInfo::run() {
    run_unbuilt_info(bind_worker(this), cancelRequested);
}

void sfcThreadDump::run() {
    run_unbuilt_dump(bind_worker(this), cancelRequested);
}
