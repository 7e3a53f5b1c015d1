// The settings panel's lists as tables: rows of an index, a value and a text. Each console's
// own tables stand with its row in settings/consoles/.
#pragma once

#include <cstddef>

namespace pantograb {

// The four lists of the panel, top to bottom.
enum class SettingsList { MmcType, RomSize, RamType, RamSize };
constexpr int kSettingsLists = 4;

// A list of the panel and the value of the row to select in it: what an Info run finds.
struct Selection {
    SettingsList list;
    int value;
};

// One row of an option table; a table ends with the row {-1, 0, "END"}, never shown.
struct OptionEntry {
    int index;
    int value;
    char text[32];
};

// A list shows at most this many rows of its table.
constexpr int kMaxOptionRows = 256;

// Number of rows before the terminator (at most kMaxOptionRows).
int option_count(const OptionEntry *table);

// The first row (of at most kMaxOptionRows) that carries `value`, or -1.
int option_row(const OptionEntry *table, int value);

// The smallest value of a row that is at least `value` (rows need not be sorted); 0 when no
// row is that large.
int option_at_least(const OptionEntry *table, int value);

} // namespace pantograb
