/*
 * Info reads the 8 KiB header block and names the cartridge from its CRC-32 in the title table,
 * falling back to the header's own fields. Dump builds a plan for each ROM size from the map
 * type's read routine.
 */
#include "sfc_workers.h"

#include "crc32.h"
#include "dump.h"
#include "info.h"
#include "sfc_cartridge.h"

using namespace pantograb;

namespace pantograb::sfc {

void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block,
                      const DataTable<SfcTitleRecord> &titles) {
    // A row without a ROM size names the cartridge and leaves the sizes to its header.
    if (const SfcTitleRecord *row = find_title(crc32(block, kHeaderBlockSize), titles)) {
        report_title(io, titles, *row, found);
        if (row->romSize != 0)
            return;
    }
    report_header(io, found, block);
}

} // namespace pantograb::sfc

void sfcThreadInfo::run() {
    runInfo({sfc::kHeaderBlockSize, sfc::select, sfc::read_header_block,
             [](const WorkerIo &io, InfoFindings &found, const std::uint8_t *block, CartridgeLink &) {
                 sfc::report_cartridge(io, found, block);
             }});
}

void sfcThreadDump::run() {
    // The plan carries this text beside the read routine, which rom_reader leaves empty for the
    // 96M board and for unknown map types.
    const QString noReader =
        mmcType == sfc::k96Mbit
            ? tr("The 96M ROM board cannot be read: this client has no read routine for it.")
            : tr("Unknow mapper:") + QString::number(mmcType);
    finish(run_dump(io(), request, [this, &noReader](std::uint32_t size) {
        DumpPlan plan{sfc::kReadUnit, DumpPlan::Progress::BytesDone, sfc::select,
                      sfc::rom_reader(mmcType, size), noReader};
        // Only the 48 Mbit LoROM board gets one, because its reads rely on the page register that
        // earlier blocks set.
        plan.readAlone = sfc::alone_reader(mmcType, size);
        return plan;
    }));
}
