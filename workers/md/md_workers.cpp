#include "md_workers.h"

#include "cartridge_link.h"
#include "commands.h"
#include "crc32.h"
#include "device_link.h"
#include "dump.h"
#include "md_title_lookup.h"

using namespace pantograb;

namespace {

// The title database is keyed by the CRC-32 of the ROM's first 8 KiB.
constexpr std::uint32_t kLookupBlock = 0x2000;
constexpr std::uint32_t kReadUnit = 0x20000;

// In MD mode the ROM lies linearly in the data window: window offset = ROM offset.
bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

// The database row of a key: its lines and the ROM-size choice, or the lines asking for
// a size. A row with no size counts as no row.
void report_cartridge(const WorkerIo &io, SettingsHost *tabGui, std::uint32_t key) {
    if (const MdTitleRecord *row = find_md_title(key)) {
        io.say("--MD/GENS Cartridge information--");
        io.log(io.tr("Title: ") + md_title_text(row->title));
        io.log(io.tr("Year: ") + md_title_text(row->year));
        io.log(io.tr("Publisher: ") + md_title_text(row->publisher));
        io.log(io.tr("Alt Title: ") + md_title_text(row->altTitle));
        io.log(io.tr("Size: ") + QString::number(row->romSize >> 10) + io.tr("KB"));
        request_selection(tabGui, SettingsList::RomSize, static_cast<int>(row->romSize));
        if (row->romSize != 0)
            return;
    }
    io.say("Can not auto detect cartridge information");
    io.say("Please set ROM SIZE by yourself to dump the ROM");
    io.log(QStringLiteral("\r\n"));
}

} // namespace

void mdThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;
    CartridgeLink link(io);
    AlignedBuffer block(kLookupBlock);
    if (!link.send(md_select()) || !read_rom(link, block.data(), 0, kLookupBlock)) {
        io.log(link.failure());
        return;
    }
    report_cartridge(io, tabGui, crc32(block.data(), kLookupBlock));
}

void mdThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.unit = kReadUnit;
    plan.progress = DumpPlan::Progress::UnitStart;
    // Sent by the dump itself: the device may still be in another console's mode.
    plan.select = [](CartridgeLink &link) { return link.send(md_select()); };
    plan.readUnit = read_rom;
    run_dump(io, fileName, romSize, plan);
}
