// What describes a console, for the rows of settings/consoles/: its place and names, its
// files, and the four lists the panel shows for it with their tables.
#pragma once

#include "option_tables.h"

#include <QtGlobal>

namespace pantograb {

// Console codes; nothing computes them.
enum ConsoleCode : int {
    kCodeMd = 19,
    kCodeSms = 18,
    kCodeMsx = 20,
    kCodeSfc = 15,
    kCodeGb = 2,
    kCodeGba = 3
};

// Every table ends with this row.
inline constexpr OptionEntry END_ROW{-1, 0, "END"};

// A list a console does not use.
inline constexpr OptionEntry notUsedOptions[] = {{0, 0, "NOT USED"}, END_ROW};

// The label source texts of the lists, which the settings panel shows translated in its own
// context.
inline constexpr char kMmcLabel[] = QT_TRANSLATE_NOOP("Settings", "MMC TYPE:");
inline constexpr char kMbcLabel[] = QT_TRANSLATE_NOOP("Settings", "MBC TYPE:");
inline constexpr char kRomLabel[] = QT_TRANSLATE_NOOP("Settings", "ROM SIZE:");
inline constexpr char kRamTypeLabel[] = QT_TRANSLATE_NOOP("Settings", "RAM TYPE:");
inline constexpr char kRamSizeLabel[] = QT_TRANSLATE_NOOP("Settings", "RAM SIZE:");
inline constexpr char kNotUsedLabel[] = QT_TRANSLATE_NOOP("Settings", "Not Used:");

// What the panel shows for one console: the label source texts (translated in the
// "Settings" context), which lists are enabled, and the four tables, top to bottom.
struct ConsoleOptions {
    const char *labels[kSettingsLists];
    bool enabled[kSettingsLists];
    const OptionEntry *tables[kSettingsLists];
};

struct ConsoleEntry {
    int index; // the button's place in the row, left to right
    int code;
    const char *icon;
    const char *name;      // shown on the button's tool tip and tab 0; not translated
    const char *cliName;   // as typed on the command line
    const char *filter;    // the save dialog's filter, translated in the "TabGui" context
    const char *extension; // of its image files, without the dot
    bool takesType;        // the Dump worker takes the first list's value as mmcType
    // The list the command line's --type of a save backup or restore names a value of: the
    // cartridge type, or for a console whose save depends on its RAM type, the RAM type.
    SettingsList saveTypeList;
    ConsoleOptions options;
};

} // namespace pantograb
