#include "console_workers.h"

#include "console_table.h"
#include "gb/gb_checksum.h"
#include "gb/gb_save.h"
#include "gb/gb_workers.h"
#include "gba/gba_checksum.h"
#include "gba/gba_save.h"
#include "gba/gba_workers.h"
#include "md/md_checksum.h"
#include "md/md_save.h"
#include "md/md_workers.h"
#include "msx/msx_save.h"
#include "msx/msx_workers.h"
#include "save_workers.h"
#include "sfc/sfc_checksum.h"
#include "sfc/sfc_save.h"
#include "sfc/sfc_workers.h"
#include "sms/sms_checksum.h"
#include "sms/sms_save.h"
#include "sms/sms_workers.h"

namespace pantograb {

namespace {

template <class Job, class Worker> std::unique_ptr<Job> make() {
    return std::make_unique<Worker>();
}

template <class Info, class Dump>
ConsoleWorkers row(int code, const DataTable<KnownDumpRecord> &knownDumps, ChecksumRule checksum,
                   HeaderRule header, SavePlan (*savePlan)(const SaveBoard &)) {
    return {
        code, &make<InfoWorker, Info>, &make<DumpWorker, Dump>, {&knownDumps, checksum, header}, savePlan};
}

const ConsoleWorkers kWorkers[] = {
    row<mdThreadInfo, mdThreadDump>(kCodeMd, mdKnownDumps, &md::header_checks, &md::header_fields,
                                    &md::save_plan),
    row<smsThreadInfo, smsThreadDump>(kCodeSms, smsKnownDumps, &sms::header_checks, &sms::header_fields,
                                      &sms::save_plan),
    row<msxThreadInfo, msxThreadDump>(kCodeMsx, msxKnownDumps, nullptr, nullptr, &msx::save_plan),
    row<sfcThreadInfo, sfcThreadDump>(kCodeSfc, sfcKnownDumps, &sfc::header_checks, &sfc::header_fields,
                                      &sfc::save_plan),
    row<gbcThreadInfo, gbcThreadDump>(kCodeGb, gbKnownDumps, &gb::header_checks, &gb::header_fields,
                                      &gb::save_plan),
    row<gbaThreadInfo, gbaThreadDump>(kCodeGba, gbaKnownDumps, &gba::header_checks, &gba::header_fields,
                                      &gba::save_plan),
};

} // namespace

std::unique_ptr<saveRamThread> ConsoleWorkers::makeSave() const {
    auto worker = std::make_unique<saveRamThread>();
    worker->planFor = savePlan;
    worker->request.console = code;
    return worker;
}

std::unique_ptr<writeRamThread> ConsoleWorkers::makeRestore() const {
    auto worker = std::make_unique<writeRamThread>();
    worker->planFor = savePlan;
    worker->request.console = code;
    return worker;
}

std::unique_ptr<DumpWorker> ConsoleWorkers::makeDump() const {
    std::unique_ptr<DumpWorker> worker = newDump();
    worker->verify = verify;
    worker->request.console = code;
    worker->verify.lists = &loaded_known_lists();
    return worker;
}

const ConsoleWorkers *console_workers(int code) {
    return row_with_code(kWorkers, code);
}

} // namespace pantograb
