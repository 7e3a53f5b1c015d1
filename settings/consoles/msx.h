// The MSX as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"

namespace pantograb {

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
} // namespace msx

// The mapper code equals the row index.
inline constexpr OptionEntry msxMappers[] = {{0, msx::kStandard, "standard (no mapper)"},
                                             {1, msx::kMsxDos2, "msx-dos 2"},
                                             {2, msx::kKonamiScc, "konami5 with SCC"},
                                             {3, msx::kKonami, "konami4 without SCC"},
                                             {4, msx::kAscii8, "Ascii/8kb"},
                                             {5, msx::kAscii16, "Ascii/16kb"},
                                             {6, msx::kGameMaster2, "Game Master 2 with SRAM"},
                                             {7, msx::kAscii8Sram, "Ascii/8kb with 8kb SRAM "},
                                             {8, msx::kAscii16Sram, "Ascii/16kb with 2kb SRAM"},
                                             {9, msx::kRType, "R-type"},
                                             {10, msx::kKonamiMahjong2, "Konami mah-jong 2"},
                                             {11, msx::kFmPac, "Panasonic fm-pac"},
                                             {12, msx::kSuperLoadRunner, "Super Load Runner"},
                                             {13, msx::kKonamiSynthesizer, "Konami Synthesizer"},
                                             {14, msx::kCrossBlaim, "Cross Blaim"},
                                             {15, msx::kDiskRom, "Disk ROM (Philips/Sony)M"},
                                             {16, msx::kKorean80In1, "Korean 80-in-1"},
                                             {17, msx::kKorean126In1, "Korean 126-in-1"},
                                             END_ROW};

// 384 Kbytes is R-Type's size (a 256 KiB and a 128 KiB chip).
inline constexpr OptionEntry msxRomSizes[] = {{0, 8192, "8 Kbytes"},
                                              {1, 16384, "16 Kbytes"},
                                              {2, 32768, "32 Kbytes"},
                                              {3, 65536, "64 Kbytes"},
                                              {4, 131072, "128 Kbytes"},
                                              {5, 262144, "256 Kbytes"},
                                              {6, 393216, "384 Kbytes"},
                                              {7, 524288, "512 Kbytes"},
                                              {8, 1048576, "1024 Kbytes"},
                                              {9, 2097152, "2048 Kbytes"},
                                              END_ROW};

namespace msx {
inline constexpr ConsoleEntry kConsole = {2,
                                          kCodeMsx,
                                          ":/images/msx.png",
                                          "MSX/MSX2",
                                          "msx",
                                          QT_TRANSLATE_NOOP("TabGui", "MSX Rom (*.rom)"),
                                          "rom",
                                          true,
                                          SettingsList::MmcType,
                                          {{kMmcLabel, kRomLabel, kNotUsedLabel, kNotUsedLabel},
                                           {true, true, false, false},
                                           {msxMappers, msxRomSizes, notUsedOptions, notUsedOptions}}};
} // namespace msx

} // namespace pantograb
