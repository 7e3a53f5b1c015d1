// The option tables of the settings panel and the consoles they belong to.
#pragma once

#include <cstddef>

namespace pantograb {

// The four lists of the panel, top to bottom.
enum class SettingsList { MmcType, RomSize, RamType, RamSize };
constexpr int kSettingsLists = 4;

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

extern const OptionEntry mdCartTypes[], mdRomSizes[], mdRamTypes[], mdRamSizes[];
extern const OptionEntry smsRomSizes[];
extern const OptionEntry msxMappers[], msxRomSizes[];
extern const OptionEntry sfcMapModes[], sfcRomSizes[], sfcRamSizes[];
extern const OptionEntry gbMbcTypes[], gbRomSizes[], gbRamSizes[];
extern const OptionEntry gbaRomSizes[], gbaRamTypes[], gbaRamSizes[];
extern const OptionEntry notUsedOptions[];

// What the panel shows for one console: the label source texts (translated in the
// "Settings" context), which lists are enabled, and the four tables.
struct ConsoleOptions {
    int code;
    const char *labels[4];
    bool enabled[4];
    const OptionEntry *tables[4];
};

// The options of a console code, or nullptr for a code outside the six.
const ConsoleOptions *console_options(int code);

} // namespace pantograb
