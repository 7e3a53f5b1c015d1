#include "gb_workers.h"

#include "console_table.h"
#include "dump.h"
#include "gb_cartridge.h"
#include "gb_save.h"
#include "info.h"

using namespace pantograb;

namespace {

// Logs what the header says and hands the panel its MBC type, ROM size and RAM size.
void report_header(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block, CartridgeLink &) {
    if (!gb::has_logo(block))
        say_logo_missing(io, QT_TR_NOOP("Can not detect gameboy logo."));
    io.say("--GB/GBC Cartridge information--");
    io.log(io.tr("Title: ") + gb::title(block));
    found.title(gb::title(block));
    if (gb::color_only(block))
        found.extension(QStringLiteral("gbc"));

    const int mmcType = gb::mmc_type(block[gb::kCartridgeTypeAddress]);
    found.select(SettingsList::MmcType, mmcType);

    const int romBytes = gb::rom_size(block[gb::kRomSizeAddress]);
    io.log(io.tr("ROM SIZE: ") + QString::number(romBytes / 1024) + io.tr(" KB"));
    found.select(SettingsList::RomSize, romBytes);

    const gb::RamSize ram = gb::ram_size(block[gb::kRamSizeAddress]);
    io.log(io.tr("RAM SIZE: ") + (ram.kilobytes ? QString::number(ram.bytes / 1024) + io.tr(" KBytes")
                                                : QString::number(ram.bytes) + io.tr(" Bytes")));
    // A board with cells built into its controller has a header that says no RAM (MBC2).
    const gb::Board *board = gb::board(mmcType);
    if (board && board->builtInRam > 0) {
        io.log(io.tr("Save RAM: %1 four-bit cells (%2)").arg(board->builtInRam).arg(board->name));
        found.select(SettingsList::RamSize, static_cast<int>(board->builtInRam));
        return;
    }
    found.select(SettingsList::RamSize, ram.bytes);
}

} // namespace

void gbcThreadInfo::run() {
    runInfo({gb::kInfoBlock, gb::select, gb::read_fixed, report_header});
}

void gbcThreadDump::run() {
    finish(
        run_dump(io(), request,
                 DumpPlan{gb::kReadUnit, DumpPlan::Progress::BytesDone, gb::select, gb::rom_reader(mmcType),
                          tr("Unknown MMC type %1: no read routine for it.").arg(mmcType)}));
}
