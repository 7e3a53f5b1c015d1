/*
 * Both workers run their job with planFor's plan and end through end_job.
 */
#include "save_workers.h"

using namespace pantograb;

void saveRamThread::run() {
    end_job(*this, result_, run_save_backup(io(), request, planFor(request)));
}

void writeRamThread::run() {
    end_job(*this, result_, run_save_restore(io(), request, planFor(request)));
}
