#include "sms_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void smsThreadInfo::run() {
    run_unbuilt_info(bind_worker(this), cancelRequested);
}

void smsThreadDump::run() {
    run_unbuilt_dump(bind_worker(this), cancelRequested);
}
