// MSX title lookup (the table is generated from data/msx_titles.tsv), and the one cartridge
// that is known without it.
#pragma once

#include "tables/msx_titles.h"

#include <QString>

#include <cstdint>

namespace pantograb::msx {

// The first row, in table order, whose key is `key` (rows may share a key); nullptr when no
// row has it.
const MsxTitleRecord *find_title(std::uint32_t key);

// A cartridge that shows no ROM in the 8 KiB at 0x4000 nor at 0x8000 (Eagle Fighter) is
// found by the CRC-32 of the 8 KiB at 0x6000, in a table of its own.
const MsxTitleRecord *find_title_keyed_at_6000(std::uint32_t key);
constexpr std::uint16_t kLateKeyAddress = 0x6000;

// A database text for display; the tables of data/msx_titles.tsv share their texts.
QString title_text(WideText text);

} // namespace pantograb::msx
