#include "save_worker.h"

using namespace pantograb;

void saveRamThread::run() {
    const DumpRequest wanted = request();
    remember(run_save_backup(io(), wanted, planFor(wanted)));
}
