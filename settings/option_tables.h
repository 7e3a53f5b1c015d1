// The option tables of the settings panel, and the cartridge type codes their rows carry.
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

// Cartridge type codes: the values of each console's first list, which its Dump worker
// takes as mmcType and its read routines key on.
namespace md {
enum CartType : int { kNormal = 0, kSuperStreetFighter = 1, kHomebrew = 2 };
// The values of the RAM-type list.
enum RamType : int { kSramSave = 0, kEepromSave = 1 };
} // namespace md
namespace msx {
enum Mapper : int {
    kStandard = 0,
    kMsxDos2 = 1,
    kKonamiScc = 2,
    kKonami = 3,
    kAscii8 = 4,
    kAscii16 = 5,
    kGameMaster2 = 6,
    kAscii8Sram = 7,
    kAscii16Sram = 8,
    kRType = 9,
    kKonamiMahjong2 = 10,
    kFmPac = 11,
    kSuperLoadRunner = 12,
    kKonamiSynthesizer = 13,
    kCrossBlaim = 14,
    kDiskRom = 15,
    kKorean80In1 = 16,
    kKorean126In1 = 17
};
}
namespace sfc {
enum MapMode : int { kHomebrew = 0, kLoRom = 1, kHiRom = 2, kExHiRom = 3, k96Mbit = 4 };
}
namespace gb {
enum MbcType : int { kRomOnly = 0, kMbc1 = 1, kMbc2 = 2, kMbc3 = 3, kMbc5 = 4 };
}
// The GBA's third list: the save memory.
namespace gba {
enum SaveType : int { kNoSave = 0, kSram = 1, kFlash = 2, kEeprom = 3 };
}

extern const OptionEntry mdCartTypes[], mdRomSizes[], mdRamTypes[], mdRamSizes[];
extern const OptionEntry smsRomSizes[];
extern const OptionEntry msxMappers[], msxRomSizes[];
extern const OptionEntry sfcMapModes[], sfcRomSizes[], sfcRamSizes[];
// The Game Boy's MBC TYPE list is made from its boards (gb_boards.h).
extern const OptionEntry gbRomSizes[], gbRamSizes[];
extern const OptionEntry gbaRomSizes[], gbaRamTypes[], gbaRamSizes[];
extern const OptionEntry notUsedOptions[];

// What the panel shows for one console: the label source texts (translated in the
// "Settings" context), which lists are enabled, and the four tables, top to bottom.
struct ConsoleOptions {
    const char *labels[kSettingsLists];
    bool enabled[kSettingsLists];
    const OptionEntry *tables[kSettingsLists];
};

// The label source texts of the lists.
extern const char kMmcLabel[], kMbcLabel[], kRomLabel[], kRamTypeLabel[], kRamSizeLabel[], kNotUsedLabel[];

} // namespace pantograb
