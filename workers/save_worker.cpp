/*
 * Each worker runs the shared backup or restore with its console's plan.
 */
#include "save_worker.h"

using namespace pantograb;

void saveRamThread::run() {
    finish(run_save_backup(io(), request, planFor(request)));
}

void writeRamThread::run() {
    finish(run_save_restore(io(), request, planFor(request)));
}
