// Mega Drive / Genesis title database lookup (the table is generated from
// data/md_titles.tsv).
#pragma once

#include "md_titles.h"

#include <QString>

#include <cstdint>

namespace pantograb {

// The first row, in table order, whose key is `key` (rows may share a key); nullptr
// when no row has it.
const MdTitleRecord *find_md_title(std::uint32_t key);

// A database text for display: the table holds GBK bytes, decoded as GBK on every system.
QString md_title_text(const char *gbk);

} // namespace pantograb
