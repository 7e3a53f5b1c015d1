// Super Famicom / SNES: the Info and Dump workers.
#pragma once

#include "info_findings.h"
#include "sfc_titles.h"
#include "worker_base.h"
#include "worker_io.h"

namespace pantograb::sfc {

// What Info reports on the header block: the title database's row for the block's CRC-32
// and, when there is none or the row has no ROM size, what the header says.
void report_cartridge(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block,
                      const DataTable<SfcTitleRecord> &titles = sfcTitles);

} // namespace pantograb::sfc

// Identifies the cartridge by its header block and selects ROM size, save-RAM size and map.
class sfcThreadInfo : public pantograb::InfoWorker {
    Q_OBJECT
    void run() override;
};

// Reads romSize bytes in 32 KiB blocks through the reader of mmcType.
class sfcThreadDump : public pantograb::DumpWorker {
    Q_OBJECT
    void run() override;
};
