// The Mega Drive / Genesis title database (generated from data/md_titles.tsv), keyed by
// the CRC-32 of the ROM's first 8 KiB.
#pragma once

#include "tables/md_titles.h"

#include <QString>

#include <cstdint>

namespace pantograb::md {

// The first row, in table order, whose key is `key` (rows may share a key); nullptr
// when no row has it.
const MdTitleRecord *find_title(std::uint32_t key);

// A database text for display: the table holds GBK bytes, decoded as GBK on every system.
QString title_text(NarrowText gbk);

} // namespace pantograb::md
