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

// Eagle Fighter (Casio) shows no ROM in the 8 KiB at 0x4000 nor at 0x8000; it is recognised
// by the CRC-32 of the 8 KiB at 0x6000, which its row carries as the key.
const MsxTitleRecord &built_in_title();
constexpr std::uint16_t kBuiltInKeyAddress = 0x6000;

// A database text for display.
QString title_text(const char16_t *text);

} // namespace pantograb::msx
