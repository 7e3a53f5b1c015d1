// The Game Boy Advance title database (generated from data/gba_titles.tsv): every row whose
// serial text carries the cartridge's game code is a match, in table order.
#pragma once

#include "tables/gba_titles.h"

#include <QString>

#include <string_view>
#include <vector>

namespace pantograb::gba {

// What a row's save-type text stands for: the RAM-type option value (gba::SaveType) and the
// save size in bytes.
struct SaveMemory {
    int type;
    int bytes;
};
SaveMemory save_memory(std::u16string_view saveType);

// Every game code is four characters from A-Z and 0-9. A code cut short by a zero byte, or
// with other characters, names no cartridge: as a part of the serial texts it would be found
// in hundreds of rows.
bool is_game_code(const QString &code);

// The rows whose serial text contains `code` (case-sensitive), in table order; none for a
// text that is not a game code.
std::vector<const GbaTitleRecord *> titles_with_code(const QString &code);

// A database text for display.
QString title_text(WideText utf16);

} // namespace pantograb::gba
