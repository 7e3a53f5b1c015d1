// The Game Boy Advance as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"

namespace pantograb {

// The GBA's third list: the save memory.
namespace gba {
enum SaveType : int { kNoSave = 0, kSram = 1, kFlash = 2, kEeprom = 3 };
} // namespace gba

inline constexpr OptionEntry gbaRomSizes[] = {
    {0, 1048576, "8Mbit"},    {1, 2097152, "16Mbit"},   {2, 4194304, "32Mbit"},   {3, 8388608, "64Mbit"},
    {4, 16777216, "128Mbit"}, {5, 33554432, "256Mbit"}, {6, 67108864, "512Mbit"}, END_ROW};

inline constexpr OptionEntry gbaRamTypes[] = {{0, gba::kNoSave, "NONE"},
                                              {1, gba::kSram, "SRAM"},
                                              {2, gba::kFlash, "FLASH"},
                                              {3, gba::kEeprom, "EEP"},
                                              END_ROW};

inline constexpr OptionEntry gbaRamSizes[] = {{0, 0, "NONE"},
                                              {1, 512, "512 bytes"},
                                              {2, 8192, "8 Kbytes"},
                                              {3, 32768, "32 Kbytes"},
                                              {4, 65536, "64 Kbytes"},
                                              {5, 131072, "128 Kbytes"},
                                              END_ROW};

namespace gba {
inline constexpr ConsoleEntry kConsole = {5,
                                          kCodeGba,
                                          ":/images/gba.png",
                                          "GBA",
                                          "gba",
                                          QT_TRANSLATE_NOOP("TabGui", "GBA Rom (*.gba)"),
                                          "gba",
                                          true,
                                          SettingsList::MmcType,
                                          {{kNotUsedLabel, kRomLabel, kRamTypeLabel, kRamSizeLabel},
                                           {false, true, true, true},
                                           {notUsedOptions, gbaRomSizes, gbaRamTypes, gbaRamSizes}}};
} // namespace gba

} // namespace pantograb
