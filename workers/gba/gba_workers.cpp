#include "gba_workers.h"

#include "dump.h"
#include "gba_cartridge.h"
#include "gba_checksum.h"
#include "gba_titles.h"
#include "info.h"

using namespace pantograb;

namespace {

constexpr std::uint32_t kMbit = 131072;

QString megabits(const WorkerIo &io, std::uint32_t bytes) {
    return QString::number(bytes / kMbit) + io.tr("Mbit");
}

// Logs one block per row carrying the header's game code and asks the panel to select that
// row's ROM size, save size and save type, so the last row's values stay; without a row, what
// the header says. The bus measures the ROM: a row whose size differs gets a warning, and
// without a row the measured size is selected. When neither gives a size, asks the user to
// set one.
void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *header,
                      CartridgeLink &link) {
    if (!gba::has_logo(header))
        say_logo_missing(io, QT_TR_NOOP("Can not detect gameboy advance logo."));
    std::uint32_t foundSize = 0;
    // The panel proposes the title as a file name: the database's, else the header's title,
    // else its game code.
    const HeaderFields fields = gba::header_fields(header, gba::kInfoBlock);
    found.title(fields.title.isEmpty() ? fields.code : fields.title);
    const QString code = gba::game_code(header);
    const std::vector<const GbaTitleRecord *> rows = gba::titles_with_code(code);
    if (rows.empty()) {
        io.say("--GBA Cartridge header--");
        io.log(io.tr("Title: ") + fields.title);
        io.log(io.tr("Game code: ") + code);
    }
    for (const GbaTitleRecord *row : rows) {
        found.title(gba::title_text(row->title));
        io.say("--GBA Cartridge information--");
        io.log(io.tr("Title: ") + gba::title_text(row->title));
        io.log(io.tr("Company: ") + gba::title_text(row->company));
        io.log(io.tr("Year: ") + gba::title_text(row->year));

        foundSize = row->romSize;
        io.log(io.tr("ROM SIZE: ") + megabits(io, foundSize));
        found.select(SettingsList::RomSize, static_cast<int>(foundSize));

        const gba::SaveMemory save = gba::save_memory(gbaTitles.text(row->saveType));
        if (save.bytes >= 1024)
            io.log(io.tr("RAM SIZE: ") + QString::number(save.bytes / 1024) + io.tr("Kbytes"));
        else
            io.log(io.tr("RAM SIZE: ") + QString::number(save.bytes) + io.tr("Bytes"));
        io.rule();
        found.select(SettingsList::RamSize, save.bytes);
        found.select(SettingsList::RamType, save.type);
    }
    const std::optional<std::uint32_t> measured = gba::bus_size(link, header);
    if (!measured)
        return;
    if (foundSize != 0) {
        if (*measured != 0 && *measured != foundSize)
            io.log(io.tr("Warning: the cartridge bus ends the ROM at %1, not at the %2 of the database.")
                       .arg(megabits(io, *measured), megabits(io, foundSize)));
        return;
    }
    if (*measured == 0) {
        say_not_identified(io);
        return;
    }
    io.log(io.tr("The cartridge bus ends the ROM at %1.").arg(megabits(io, *measured)));
    io.log(io.tr("ROM SIZE: ") + megabits(io, *measured));
    found.select(SettingsList::RomSize, static_cast<int>(*measured));
}

} // namespace

void gbaThreadInfo::run() {
    runInfo({gba::kInfoBlock, gba::select, gba::read_rom, report_cartridge});
}

void gbaThreadDump::run() {
    finish(run_dump(io(), request,
                    DumpPlan{gba::kReadUnit, DumpPlan::Progress::BytesDone, gba::select, gba::read_rom}));
}
