#include "msx_workers.h"

#include "cartridge_link.h"
#include "dump.h"
#include "msx_cartridge.h"
#include "msx_titles.h"

using namespace pantograb;

namespace {

void report_cartridge(const WorkerIo &io, SettingsHost *tabGui, const MsxTitleRecord *title) {
    if (!title) {
        io.say("Can not auto detect cartridge information");
        io.say("Please set ROM SIZE by yourself to dump the ROM");
        io.log(QStringLiteral("\r\n"));
        return;
    }
    io.log(io.tr("Name: ") + msx::title_text(title->name));
    io.log(io.tr("Company: ") + msx::title_text(title->company));
    io.log(io.tr("Year: ") + msx::title_text(title->year));
    io.log(io.tr("Mapper: ") + QString::number(title->mapper));
    request_selection(tabGui, SettingsList::RomSize, static_cast<int>(title->romSize));
    request_selection(tabGui, SettingsList::MmcType, title->mapper);
}

} // namespace

void msxThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;
    CartridgeLink link(io);
    const MsxTitleRecord *title = nullptr;
    if (!msx::select(link) || !msx::identify(link, title)) {
        io.log(link.failure());
        return;
    }
    report_cartridge(io, tabGui, title);
}

void msxThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.progress = DumpPlan::Progress::BytesDone;
    // Sent by the dump itself: the device may still be in another console's mode.
    plan.select = msx::select;
    if (romSize <= static_cast<int>(msx::kLargestPlainRom)) {
        plan.unit = static_cast<std::uint32_t>(romSize);
        plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t,
                           std::uint32_t length) { return msx::read_plain(link, destination, length); };
    } else if (mmcType == msx::kNoMapper) {
        plan.unit = static_cast<std::uint32_t>(romSize);
        plan.select = [&io](CartridgeLink &link) {
            io.say("Debug dump 64K.");
            return msx::select(link);
        };
        plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                           std::uint32_t length) {
            return msx::read_slot(link, destination, offset, length);
        };
    } else if (const msx::MapperRoutine *routine = msx::mapper_routine(mmcType)) {
        plan.unit = msx::kBankSize;
        plan.readUnit = [routine](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                                  std::uint32_t length) {
            return msx::read_bank(link, *routine, destination, offset, length);
        };
    } else {
        plan.unit = msx::kBankSize;
        plan.unknownType = io.tr("Unknow mapper.");
    }
    run_dump(io, fileName, romSize, plan);
}
