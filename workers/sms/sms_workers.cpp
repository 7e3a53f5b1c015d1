/*
 * Runs the Master System Info and Dump workers. Info reads the first 8 KiB after select_for_info
 * and looks the CRC-32 of that block up in the title table. It then either names the game and
 * selects its ROM size, or falls back to reporting the header and the size measured from the
 * mapper's wrap. Dump passes sms::dump_plan to run_dump and hands the result to finish.
 */
#include "sms_workers.h"

#include "crc32.h"
#include "dump.h"
#include "info.h"
#include "sms_cartridge.h"
#include "sms_titles.h"

using namespace pantograb;

namespace {

QString kilobytes(const WorkerIo &io, std::uint32_t bytes) {
    // Integer division truncates, so 0x2000 prints as "8 Kbytes".
    return QString::number(bytes / 1024) + io.tr(" Kbytes");
}

void ask_for_size(const WorkerIo &io, InfoFindings &found, std::uint32_t bytes) {
    io.log(io.tr("Please set ROM SIZE to ") + QString::number(bytes / 1024) + io.tr(" Kbytes to dump ROM."));
    // The setting is selected in bytes, while the log line names kilobytes.
    found.select(SettingsList::RomSize, static_cast<int>(bytes));
}

// A cartridge the table does not know: what its header says, and the size the mapper's wrap
// shows, which is the one selected.
void report_unknown(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block, CartridgeLink &link) {
    const std::optional<sms::Header> header = sms::find_header(link, block);
    // A failed link read ends the report silently; a missing header is reported, and measuring
    // still goes on.
    if (!header)
        return;
    if (header->at != 0) {
        io.say("--SMS Cartridge header--");
        io.log(io.tr("Header at: 0x%1").arg(header->at, 4, 16, QChar('0')));
        io.log(io.tr("Product code: ") + header->productCode);
        io.log(io.tr("Version: %1").arg(header->version));
        const QString region = sms::region_name(header->region);
        // A region with no name is shown as its hex code.
        io.log(io.tr("Region: ") + (region.isEmpty() ? QString("0x%1").arg(header->region, 0, 16) : region));
        const std::uint32_t coded = sms::size_of_code(header->sizeCode);
        io.log(io.tr("ROM size code: 0x%1").arg(header->sizeCode, 0, 16) +
               (coded ? QString(" (%1)").arg(kilobytes(io, coded)) : QString()));
    } else {
        io.say("No TMR SEGA header.");
    }
    const std::optional<std::uint32_t> measured = sms::bus_size(link);
    if (!measured)
        return;
    // Zero means no repeat up to 64 banks, so no size is selected.
    if (*measured == 0) {
        io.say("The cartridge bus shows no repeat of the ROM.");
        say_not_identified(io);
        return;
    }
    io.log(io.tr("The cartridge bus repeats the ROM after %1.").arg(kilobytes(io, *measured)));
    ask_for_size(io, found, *measured);
}

// The database row of the block's key: the name and the ROM size to set. A row with no size
// counts as no row.
void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block,
                      CartridgeLink &link) {
    const SmsTitleRecord *row = sms::find_title(crc32(block, sms::kInfoBlock));
    // A row whose size is 0 takes the same path as an unknown key.
    if (!row || row->romSize == 0) {
        report_unknown(io, found, block, link);
        return;
    }
    io.log(io.tr("Find game: ") + QString::fromUtf8(smsTitles.text(row->name)));
    found.title(QString::fromUtf8(smsTitles.text(row->name)));
    ask_for_size(io, found, row->romSize);
}

} // namespace

void smsThreadInfo::run() {
    InfoPlan plan{sms::kInfoBlock, sms::select_for_info, sms::read_area, report_cartridge};
    plan.checkDevice = sms::check_device_for_info;
    runInfo(plan);
}

void smsThreadDump::run() {
    finish(run_dump(io(), request, sms::dump_plan));
}
