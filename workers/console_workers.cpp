#include "console_workers.h"

#include "console_table.h"
#include "gb/gb_workers.h"
#include "gba/gba_workers.h"
#include "md/md_workers.h"
#include "msx/msx_workers.h"
#include "sfc/sfc_workers.h"
#include "sms/sms_workers.h"

namespace pantograb {

namespace {

template <class Worker> std::unique_ptr<WorkerBase> make() {
    return std::make_unique<Worker>();
}

template <class Info, class Dump> constexpr ConsoleWorkers row(int code) {
    return {code, &make<Info>, &make<Dump>};
}

const ConsoleWorkers kWorkers[] = {
    row<mdThreadInfo, mdThreadDump>(kCodeMd),    row<smsThreadInfo, smsThreadDump>(kCodeSms),
    row<msxThreadInfo, msxThreadDump>(kCodeMsx), row<sfcThreadInfo, sfcThreadDump>(kCodeSfc),
    row<gbcThreadInfo, gbcThreadDump>(kCodeGb),  row<gbaThreadInfo, gbaThreadDump>(kCodeGba),
};

} // namespace

const ConsoleWorkers *console_workers(int code) {
    return row_with_code(kWorkers, code);
}

} // namespace pantograb
