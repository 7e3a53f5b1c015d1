// The MSX as the panel and the command line know it: its option tables and its row of the
// console table. Its mappers, the MMC TYPE list, are its boards (msx_boards.h).
#pragma once

#include "console_entry.h"
#include "msx_boards.h"

namespace pantograb {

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
