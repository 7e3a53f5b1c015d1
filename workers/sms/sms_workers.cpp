#include "sms_workers.h"

#include "unbuilt_console.h"

using namespace pantograb;

void smsThreadInfo::run() {
    run_unbuilt_info(io());
}

void smsThreadDump::run() {
    run_unbuilt_dump(io());
}
