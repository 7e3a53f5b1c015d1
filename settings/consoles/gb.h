// The Game Boy / Game Boy Color as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"
#include "gb_boards.h"

namespace pantograb {

inline constexpr OptionEntry gbRomSizes[] = {{0, 32768, "32KB"},     {1, 65536, "64KB"},
                                             {2, 131072, "128KB"},   {3, 262144, "256KB"},
                                             {4, 524288, "512KB"},   {5, 1048576, "1024KB"},
                                             {6, 2097152, "2048KB"}, {7, 4194304, "4096KB"},
                                             {8, 8388608, "8192KB"}, END_ROW};

inline constexpr OptionEntry gbRamSizes[] = {{0, 0, "NONE"},
                                             {1, 512, "512 Bytes"},
                                             {2, 8192, "8 Kbytes"},
                                             {3, 32768, "32 Kbytes"},
                                             {4, 65536, "64 Kbytes"},
                                             {5, 131072, "128 Kbytes"},
                                             END_ROW};

namespace gb {
inline constexpr ConsoleEntry kConsole = {4,
                                          kCodeGb,
                                          ":/images/gb.png",
                                          "GB/GBC",
                                          "gb",
                                          QT_TRANSLATE_NOOP("TabGui", "GB Rom (*.gb);;GBC Rom (*.gbc)"),
                                          "gb",
                                          true,
                                          SettingsList::MmcType,
                                          {{kMbcLabel, kRomLabel, kNotUsedLabel, kRamSizeLabel},
                                           {true, true, false, true},
                                           {gbMbcTypes, gbRomSizes, notUsedOptions, gbRamSizes}}};
} // namespace gb

} // namespace pantograb
