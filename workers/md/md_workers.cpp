#include "md_workers.h"

#include "crc32.h"
#include "dump.h"
#include "info.h"
#include "md_cartridge.h"
#include "md_titles.h"

using namespace pantograb;

namespace {

// The database row of the block's key: its lines and the ROM-size choice, or the lines
// asking for a size. A row with no size counts as no row.
void report_cartridge(const WorkerIo &io, SettingsHost *host, const std::uint8_t *block) {
    if (const MdTitleRecord *row = md::find_title(crc32(block, md::kInfoBlock))) {
        io.say("--MD/GENS Cartridge information--");
        io.log(io.tr("Title: ") + md::title_text(row->title));
        io.log(io.tr("Year: ") + md::title_text(row->year));
        io.log(io.tr("Publisher: ") + md::title_text(row->publisher));
        io.log(io.tr("Alt Title: ") + md::title_text(row->altTitle));
        io.log(io.tr("Size: ") + QString::number(row->romSize >> 10) + io.tr("KB"));
        request_selection(host, SettingsList::RomSize, static_cast<int>(row->romSize));
        if (row->romSize != 0)
            return;
    }
    say_not_identified(io);
}

} // namespace

void mdThreadInfo::run() {
    run_info(io(), tabGui, {md::kInfoBlock, md::select, md::read_rom, report_cartridge});
}

// Sends md_select itself: the device may still be in another console's mode.
void mdThreadDump::run() {
    run_dump(io(), fileName, romSize,
             {md::kReadUnit, DumpPlan::Progress::UnitStart, md::select, md::read_rom});
}
