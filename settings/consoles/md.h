// The Mega Drive / Genesis as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"

namespace pantograb {

namespace md {
enum CartType : int { kNormal = 0, kSuperStreetFighter = 1, kHomebrew = 2 };
// The values of the RAM-type list.
enum RamType : int { kSramSave = 0, kEepromSave = 1 };
} // namespace md

inline constexpr OptionEntry mdCartTypes[] = {{0, md::kNormal, "Normal"},
                                              {1, md::kSuperStreetFighter, "Supter Street Fighter"},
                                              {2, md::kHomebrew, "Homebrew"},
                                              END_ROW};

inline constexpr OptionEntry mdRomSizes[] = {
    {0, 131072, "128 Kbytes"},    {1, 262144, "256 Kbytes"},    {2, 393216, "384 Kbytes"},
    {3, 524288, "512 Kbytes"},    {4, 655360, "640 Kbytes"},    {5, 786432, "768 Kbytes"},
    {6, 1048576, "1024 Kbytes"},  {7, 1310720, "1280 Kbytes"},  {8, 1572864, "1536 Kbytes"},
    {9, 2097152, "2048 Kbytes"},  {10, 2621440, "2560 Kbytes"}, {11, 3145728, "3072 Kbytes"},
    {12, 4194304, "4096 Kbytes"}, {13, 5242880, "5120 Kbytes"}, END_ROW};

inline constexpr OptionEntry mdRamTypes[] = {{0, 0, "SRAM"}, {1, 1, "EEP"}, END_ROW};

// The RAM's bytes, one file byte each. 16 K comes first, and so is the default; 8 K, which
// Info selects where the header's field states it, comes last.
inline constexpr OptionEntry mdRamSizes[] = {{0, 16384, "16 K"},   {1, 32768, "32 K"}, {2, 65536, "64 K"},
                                             {3, 131072, "128 K"}, {4, 8192, "8 K"},   END_ROW};

namespace md {
inline constexpr ConsoleEntry kConsole = {0,
                                          kCodeMd,
                                          ":/images/md.png",
                                          "MD/GEN",
                                          "md",
                                          QT_TRANSLATE_NOOP("TabGui", "MD Rom (*.md)"),
                                          "md",
                                          false,
                                          SettingsList::RamType,
                                          {{kMmcLabel, kRomLabel, kRamTypeLabel, kRamSizeLabel},
                                           {true, true, true, true},
                                           {mdCartTypes, mdRomSizes, mdRamTypes, mdRamSizes}}};
} // namespace md

} // namespace pantograb
