// The Super Famicom title database (generated from data/sfc_titles.tsv), keyed by the
// CRC-32 of the header block.
#pragma once

#include "info_findings.h"
#include "tables/sfc_titles.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace pantograb::sfc {

// The first row, in table order, whose key is `key`; nullptr when none has it.
const SfcTitleRecord *find_title(std::uint32_t key, const DataTable<SfcTitleRecord> &titles = sfcTitles);

// A row's map-mode value when it names one of the panel's readers (1 to 4; only the low
// byte counts), else none.
std::optional<int> title_map_type(const SfcTitleRecord &row);

// Logs a row of `titles` (names, ROM and RAM size) and asks the panel for its sizes and, when
// it names one, its map type.
void report_title(const WorkerIo &io, const DataTable<SfcTitleRecord> &titles, const SfcTitleRecord &row,
                  InfoFindings &found);

} // namespace pantograb::sfc
