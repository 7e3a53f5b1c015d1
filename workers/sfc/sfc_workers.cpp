#include "sfc_workers.h"

#include "cartridge_link.h"
#include "crc32.h"
#include "device_link.h"
#include "dump.h"
#include "sfc_cartridge.h"

using namespace pantograb;

namespace pantograb::sfc {

bool identify(const WorkerIo &io, CartridgeLink &link, SettingsHost *host,
              const DataTable<SfcTitleRecord> &titles) {
    AlignedBuffer block(kHeaderBlockSize);
    if (!select_port(link) || !sfc_bus_read(link, kHeaderBlockAddress, block.data(), kHeaderBlockSize))
        return false;
    // A row without a ROM size names the cartridge and leaves the sizes to its header.
    if (const SfcTitleRecord *row = find_title(crc32(block.data(), kHeaderBlockSize), titles)) {
        report_title(io, *row, host);
        if (row->romSize != 0)
            return true;
    }
    return report_header(io, link, block.data(), host);
}

} // namespace pantograb::sfc

void sfcThreadInfo::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    if (!open_info(io))
        return;
    CartridgeLink link(io);
    if (!sfc::identify(io, link, tabGui))
        io.log(link.failure());
}

void sfcThreadDump::run() {
    const WorkerIo io = bind_worker(this);
    DeviceRun device(cancelRequested);
    DumpPlan plan;
    plan.unit = sfc::kBlockSize;
    plan.progress = DumpPlan::Progress::BytesDone;
    plan.select = sfc::select_port;
    plan.readUnit = sfc::block_reader(mmcType, static_cast<std::uint32_t>(romSize));
    if (mmcType == sfc::k96MRom)
        plan.unknownType = io.tr("The 96M ROM board cannot be read: this client has no read routine for it.");
    else
        plan.unknownType = io.tr("Unknow mapper:") + QString::number(mmcType);
    run_dump(io, fileName, romSize, plan);
}
