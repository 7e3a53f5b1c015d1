// The Master System as the panel and the command line know it: its cartridge type codes, its
// option tables and its row of the console table.
#pragma once

#include "console_entry.h"

namespace pantograb {

// Not sorted: the first row, and so the default, is 256 Kbytes.
inline constexpr OptionEntry smsRomSizes[] = {
    {0, 262144, "256 Kbytes"}, {1, 131072, "128 Kbytes"}, {2, 1048576, "1024 Kbytes"},
    {3, 524288, "512 Kbytes"}, {4, 32768, "32 Kbytes"},   {5, 442368, "432 Kbytes"},
    {6, 65536, "64 Kbytes"},   {7, 49152, "48 Kbytes"},   {8, 819200, "800 Kbytes"},
    {9, 8192, "8 Kbytes"},     {10, 16384, "16 Kbytes"},  END_ROW};

namespace sms {
inline constexpr ConsoleEntry kConsole = {1,
                                          kCodeSms,
                                          ":/images/sms.png",
                                          "SMS",
                                          "sms",
                                          QT_TRANSLATE_NOOP("TabGui", "SMS Rom (*.sms)"),
                                          "sms",
                                          false,
                                          SettingsList::MmcType,
                                          {{kNotUsedLabel, kRomLabel, kNotUsedLabel, kNotUsedLabel},
                                           {false, true, false, false},
                                           {notUsedOptions, smsRomSizes, notUsedOptions, notUsedOptions}}};
} // namespace sms

} // namespace pantograb
