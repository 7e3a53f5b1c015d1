#include "gb_workers.h"

#include "cartridge_link.h"
#include "device_link.h"
#include "dump.h"
#include "gb_banks.h"
#include "gb_header.h"

using namespace pantograb;

namespace {

constexpr int kCartridgeTypeAddress = 0x0147;
constexpr int kRomSizeAddress = 0x0148;
constexpr int kRamSizeAddress = 0x0149;

// Logs what the header says and hands the panel its MMC type, ROM size and RAM size.
void report_header(const WorkerIo &io, const std::uint8_t *block, SettingsHost *host) {
    if (!gb_logo_matches(block)) {
        io.say("Can not detect gameboy logo.");
        io.say("Maybe it's not a standard cartridge.");
        io.say("\r\n");
    }
    io.say("--GB/GBC Cartridge information--");
    io.log(io.tr("Title: ") + gb_title(block));

    request_selection(host, SettingsList::MmcType, gb_mmc_type(block[kCartridgeTypeAddress]));

    const int romBytes = gb_rom_size(block[kRomSizeAddress]);
    io.log(io.tr("ROM SIZE: ") + QString::number(romBytes / 1024) + io.tr(" KB"));
    request_selection(host, SettingsList::RomSize, romBytes);

    const GbRamSize ram = gb_ram_size(block[kRamSizeAddress]);
    io.log(io.tr("RAM SIZE: ") + (ram.kilobytes ? QString::number(ram.bytes / 1024) + io.tr(" KBytes")
                                                : QString::number(ram.bytes) + io.tr(" Bytes")));
    request_selection(host, SettingsList::RamSize, ram.bytes);
}

} // namespace

void gbcThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;
    CartridgeLink link(io);
    AlignedBuffer block(kGbHeaderBlockSize);
    if (!gb_select_port(link) || !link.read(0, block.data(), kGbHeaderBlockSize)) {
        io.log(link.failure());
        return;
    }
    report_header(io, block.data(), tabGui);
}

void gbcThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.unit = kGbBankSize;
    plan.progress = DumpPlan::Progress::BytesDone;
    plan.select = gb_select_port;
    if (const GbBankRead read = gb_bank_reader(mmcType))
        plan.readUnit = read;
    plan.unknownType = io.tr("Unknown MMC type %1: no read routine for it.").arg(mmcType);
    run_dump(io, fileName, romSize, plan);
}
