#include "sms_workers.h"

#include "crc32.h"
#include "dump.h"
#include "info.h"
#include "sms_cartridge.h"
#include "sms_titles.h"

using namespace pantograb;

namespace {

// The database row of the block's key: the name and the ROM size to set, or the lines asking
// for a size. A row with no size counts as no row.
void report_cartridge(const WorkerIo &io, SettingsHost *host, const std::uint8_t *block) {
    const SmsTitleRecord *row = sms::find_title(crc32(block, sms::kInfoBlock));
    if (!row || row->romSize == 0) {
        say_not_identified(io);
        return;
    }
    io.log(io.tr("Find game: ") + QString::fromUtf8(row->name));
    io.log(io.tr("Please set ROM SIZE to ") + QString::number(row->romSize / 1024) +
           io.tr(" Kbytes to dump ROM."));
    request_selection(host, SettingsList::RomSize, static_cast<int>(row->romSize));
}

} // namespace

void smsThreadInfo::run() {
    InfoPlan plan{sms::kInfoBlock, sms::select_for_info, sms::read_area, report_cartridge};
    plan.checkDevice = sms::check_device_for_info;
    run_info(io(), tabGui, plan);
}

void smsThreadDump::run() {
    run_dump(io(), fileName, romSize, sms::dump_plan(romSize));
}
