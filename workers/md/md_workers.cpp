#include "md_workers.h"

#include "console_table.h"
#include "crc32.h"
#include "dump.h"
#include "info.h"
#include "md_cartridge.h"
#include "md_checksum.h"
#include "md_save.h"
#include "md_titles.h"

using namespace pantograb;

namespace {

QString kilobytes(const WorkerIo &io, std::uint32_t bytes) {
    return QString::number(bytes >> 10) + io.tr("KB");
}

// The header block, and the ROM size it claims as far as the bus confirms it; without one
// the three lines that ask the user for a size.
void report_header(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block, CartridgeLink &link) {
    const md::Header header = md::header(block);
    if (!header.sega) {
        say_not_identified(io);
        return;
    }
    io.say("--MD/GENS Cartridge header--");
    io.log(io.tr("System: ") + header.system);
    io.log(io.tr("Domestic name: ") + header.domesticName);
    io.log(io.tr("Overseas name: ") + header.overseasName);
    io.log(io.tr("Serial: ") + header.serial);
    io.log(io.tr("Checksum: 0x%1").arg(header.checksum, 4, 16, QChar('0')));
    io.log(io.tr("ROM addresses: 0x%1-0x%2")
               .arg(header.romStart, 6, 16, QChar('0'))
               .arg(header.romEnd, 6, 16, QChar('0')));
    io.log(io.tr("Region: ") + header.region);
    found.title(md::header_fields(block, md::kInfoBlock).title);

    const std::uint32_t claimed = md::claimed_size(header);
    if (claimed == 0) {
        io.say("The header gives no ROM size.");
        say_not_identified(io);
        return;
    }
    const md::SaveRamField ram = md::save_ram_field(block);
    const std::optional<bool> confirmed =
        ram.present ? md::bus_confirms(link, block, claimed, ram.start & ~1u, ram.end)
                    : md::bus_confirms(link, block, claimed);
    if (!confirmed)
        return;
    std::uint32_t size = claimed;
    if (*confirmed) {
        io.log(io.tr("The cartridge bus confirms the header's ROM size, %1.").arg(kilobytes(io, claimed)));
    } else {
        const std::optional<std::uint32_t> measured = md::bus_size(link, block);
        if (!measured)
            return;
        if (*measured == 0) {
            io.log(io.tr("The cartridge bus does not confirm the header's ROM size, %1.")
                       .arg(kilobytes(io, claimed)));
            say_not_identified(io);
            return;
        }
        io.log(io.tr("The cartridge bus repeats the ROM after %1, not after the header's %2.")
                   .arg(kilobytes(io, *measured), kilobytes(io, claimed)));
        size = *measured;
    }
    const int choice = option_at_least(mdRomSizes, static_cast<int>(size));
    io.log(io.tr("Size: ") + kilobytes(io, static_cast<std::uint32_t>(choice)));
    found.select(SettingsList::RomSize, choice);
}

// The save RAM the header's extra-memory field states ("RA" at 0x1B0), and its size in the
// panel, whose rows count the RAM's bytes.
void report_save_ram(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block) {
    const md::SaveRamField field = md::save_ram_field(block);
    if (!field.present)
        return;
    static const char *const kLanes[] = {QT_TR_NOOP("both bytes of each word"), QT_TR_NOOP("even bytes"),
                                         QT_TR_NOOP("odd bytes")};
    io.log(io.tr("Save RAM: 0x%1-0x%2, %3, %4 bytes.")
               .arg(field.start, 6, 16, QChar('0'))
               .arg(field.end, 6, 16, QChar('0'))
               .arg(io.tr(kLanes[static_cast<int>(field.lanes)]))
               .arg(field.bytes()));
    found.select(SettingsList::RamSize, static_cast<int>(field.bytes()));
}

// The database row of the block's key: its lines and the ROM-size choice. A cartridge the
// table does not know is sized by its header and the bus.
void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block,
                      CartridgeLink &link) {
    const MdTitleRecord *row = md::find_title(crc32(block, md::kInfoBlock));
    if (!row) {
        report_header(io, found, block, link);
        report_save_ram(io, found, block);
        return;
    }
    io.say("--MD/GENS Cartridge information--");
    io.log(io.tr("Title: ") + md::title_text(row->title));
    found.title(md::title_text(row->title));
    io.log(io.tr("Year: ") + md::title_text(row->year));
    io.log(io.tr("Publisher: ") + md::title_text(row->publisher));
    io.log(io.tr("Alt Title: ") + md::title_text(row->altTitle));
    io.log(io.tr("Size: ") + kilobytes(io, row->romSize));
    found.select(SettingsList::RomSize, static_cast<int>(row->romSize));
    if (row->romSize == 0)
        say_not_identified(io);
    report_save_ram(io, found, block);
}

} // namespace

void mdThreadInfo::run() {
    runInfo({md::kInfoBlock, md::select, md::read_rom, report_cartridge});
}

// Sends md_select itself: the device may still be in another console's mode.
void mdThreadDump::run() {
    finish(run_dump(io(), request,
                    DumpPlan{md::kReadUnit, DumpPlan::Progress::UnitStart, md::select, md::read_rom}));
}
