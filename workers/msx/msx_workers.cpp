#include "msx_workers.h"

#include "dump.h"
#include "info.h"
#include "msx_cartridge.h"
#include "msx_titles.h"

using namespace pantograb;

namespace {

// The lines of the row the fingerprint names and its ROM size and mapper for the panel.
void report_cartridge(const WorkerIo &io, SettingsHost *host, const std::uint8_t *blocks, CartridgeLink &) {
    const MsxTitleRecord *title = msx::identify(blocks);
    if (!title) {
        say_not_identified(io);
        return;
    }
    io.log(io.tr("Name: ") + msx::title_text(title->name));
    request_title(host, msx::title_text(title->name));
    io.log(io.tr("Company: ") + msx::title_text(title->company));
    io.log(io.tr("Year: ") + msx::title_text(title->year));
    io.log(io.tr("Mapper: ") + QString::number(title->mapper));
    request_selection(host, SettingsList::RomSize, static_cast<int>(title->romSize));
    request_selection(host, SettingsList::MmcType, title->mapper);
}

// Sends msx_select itself: the device may still be in another console's mode.
DumpPlan dump_plan(const WorkerIo &io, std::uint32_t size, int mmcType) {
    if (size <= msx::kLargestPlainRom)
        return {size, DumpPlan::Progress::BytesDone, msx::select, msx::read_plain};
    if (mmcType == msx::kStandard) {
        DumpPlan plan{size, DumpPlan::Progress::BytesDone, msx::select, msx::read_slot};
        plan.note = io.tr("Debug dump 64K.");
        return plan;
    }
    return {msx::kBankSize, DumpPlan::Progress::BytesDone, msx::select, msx::mapper_reader(mmcType),
            io.tr("Unknow mapper.")};
}

} // namespace

void msxThreadInfo::run() {
    run_info(io(), tabGui, {msx::kInfoBlock, msx::select, msx::read_fingerprint, report_cartridge});
}

void msxThreadDump::run() {
    const WorkerIo io = this->io();
    finish(run_dump(io, request, [&io, this](std::uint32_t size) { return dump_plan(io, size, mmcType); }));
}
