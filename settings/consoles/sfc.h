// The Super Famicom / SNES as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"

namespace pantograb {

namespace sfc {
enum MapMode : int { kHomebrew = 0, kLoRom = 1, kHiRom = 2, kExHiRom = 3, k96Mbit = 4 };
} // namespace sfc

// Both homebrew rows carry 0, so a selection by 0 lands on "HomebrewSimple".
inline constexpr OptionEntry sfcMapModes[] = {{0, sfc::kLoRom, "LOROM"},
                                              {1, sfc::kHiRom, "HIROM"},
                                              {2, sfc::kExHiRom, "EX-HIROM"},
                                              {3, sfc::k96Mbit, "96M ROM"},
                                              {4, sfc::kHomebrew, "HomebrewSimple"},
                                              {5, sfc::kHomebrew, "HomebrewMulti"},
                                              END_ROW};

inline constexpr OptionEntry sfcRomSizes[] = {{0, 131072, "1 Mbit"},
                                              {1, 262144, "2 Mbit"},
                                              {2, 524288, "4 Mbit"},
                                              {3, 1048576, "8 Mbit"},
                                              {4, 1572864, "12 Mbit"},
                                              {5, 2097152, "16 Mbit"},
                                              {6, 2621440, "20 Mbit"},
                                              {7, 3145728, "24 Mbit"},
                                              {8, 4194304, "32 Mbit"},
                                              {9, 5242880, "40 Mbit"},
                                              {10, 6291456, "48 Mbit"},
                                              {11, 12582912, "96 Mbit"},
                                              END_ROW};

inline constexpr OptionEntry sfcRamSizes[] = {
    {0, 0, "NONE"},          {1, 2048, "2 Kbytes"},     {2, 4096, "4 Kbytes"},
    {3, 8192, "8 Kbytes"},   {4, 16384, "16 Kbytes"},   {5, 32768, "32 Kbytes"},
    {6, 65536, "64 Kbytes"}, {7, 131072, "128 Kbytes"}, END_ROW};

namespace sfc {
inline constexpr ConsoleEntry kConsole = {3,
                                          kCodeSfc,
                                          ":/images/sfc.png",
                                          "SFC/SNES",
                                          "sfc",
                                          QT_TRANSLATE_NOOP("TabGui", "SFC Rom (*.sfc)"),
                                          "sfc",
                                          true,
                                          SettingsList::MmcType,
                                          {{kMmcLabel, kRomLabel, kNotUsedLabel, kRamSizeLabel},
                                           {true, true, false, true},
                                           {sfcMapModes, sfcRomSizes, notUsedOptions, sfcRamSizes}}};
} // namespace sfc

} // namespace pantograb
