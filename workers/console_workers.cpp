#include "console_workers.h"

#include "console_table.h"
#include "gb/gb_checksum.h"
#include "gb/gb_workers.h"
#include "gba/gba_checksum.h"
#include "gba/gba_workers.h"
#include "md/md_checksum.h"
#include "md/md_workers.h"
#include "msx/msx_workers.h"
#include "sfc/sfc_checksum.h"
#include "sfc/sfc_workers.h"
#include "sms/sms_checksum.h"
#include "sms/sms_workers.h"

namespace pantograb {

namespace {

template <class Worker> std::unique_ptr<WorkerBase> make() {
    return std::make_unique<Worker>();
}

template <class Info, class Dump>
constexpr ConsoleWorkers row(int code, const DataTable<KnownDumpRecord> &knownDumps, ChecksumRule checksum) {
    return {code, &make<Info>, &make<Dump>, {&knownDumps, checksum}};
}

const ConsoleWorkers kWorkers[] = {
    row<mdThreadInfo, mdThreadDump>(kCodeMd, mdKnownDumps, &md::header_checks),
    row<smsThreadInfo, smsThreadDump>(kCodeSms, smsKnownDumps, &sms::header_checks),
    row<msxThreadInfo, msxThreadDump>(kCodeMsx, msxKnownDumps, nullptr),
    row<sfcThreadInfo, sfcThreadDump>(kCodeSfc, sfcKnownDumps, &sfc::header_checks),
    row<gbcThreadInfo, gbcThreadDump>(kCodeGb, gbKnownDumps, &gb::header_checks),
    row<gbaThreadInfo, gbaThreadDump>(kCodeGba, gbaKnownDumps, &gba::header_checks),
};

} // namespace

std::unique_ptr<WorkerBase> ConsoleWorkers::makeDump() const {
    std::unique_ptr<WorkerBase> worker = newDump();
    worker->verify = verify;
    worker->verify.lists = &loaded_known_lists();
    return worker;
}

const ConsoleWorkers *console_workers(int code) {
    return row_with_code(kWorkers, code);
}

} // namespace pantograb
