#include "console_table.h"

#include <QtGlobal>

namespace pantograb {

const ConsoleEntry kConsoles[kConsoleCount] = {
    {0,
     kCodeMd,
     ":/images/md.png",
     "MD/GEN",
     "md",
     QT_TRANSLATE_NOOP("TabGui", "MD Rom (*.md)"),
     false,
     {{kMmcLabel, kRomLabel, kRamTypeLabel, kRamSizeLabel},
      {true, true, true, true},
      {mdCartTypes, mdRomSizes, mdRamTypes, mdRamSizes}}},
    {1,
     kCodeSms,
     ":/images/sms.png",
     "SMS",
     "sms",
     QT_TRANSLATE_NOOP("TabGui", "SMS Rom (*.sms)"),
     false,
     {{kNotUsedLabel, kRomLabel, kNotUsedLabel, kNotUsedLabel},
      {false, true, false, false},
      {notUsedOptions, smsRomSizes, notUsedOptions, notUsedOptions}}},
    {2,
     kCodeMsx,
     ":/images/msx.png",
     "MSX/MSX2",
     "msx",
     QT_TRANSLATE_NOOP("TabGui", "MSX Rom (*.rom)"),
     true,
     {{kMmcLabel, kRomLabel, kNotUsedLabel, kNotUsedLabel},
      {true, true, false, false},
      {msxMappers, msxRomSizes, notUsedOptions, notUsedOptions}}},
    {3,
     kCodeSfc,
     ":/images/sfc.png",
     "SFC/SNES",
     "sfc",
     QT_TRANSLATE_NOOP("TabGui", "SFC Rom (*.sfc)"),
     true,
     {{kMmcLabel, kRomLabel, kNotUsedLabel, kRamSizeLabel},
      {true, true, false, true},
      {sfcMapModes, sfcRomSizes, notUsedOptions, sfcRamSizes}}},
    {4,
     kCodeGb,
     ":/images/gb.png",
     "GB/GBC",
     "gb",
     QT_TRANSLATE_NOOP("TabGui", "GB Rom (*.gb);;GBC Rom (*.gbc)"),
     true,
     {{kMbcLabel, kRomLabel, kNotUsedLabel, kRamSizeLabel},
      {true, true, false, true},
      {gbMbcTypes, gbRomSizes, notUsedOptions, gbRamSizes}}},
    {5,
     kCodeGba,
     ":/images/gba.png",
     "GBA",
     "gba",
     QT_TRANSLATE_NOOP("TabGui", "GBA Rom (*.gba)"),
     true,
     {{kNotUsedLabel, kRomLabel, kRamTypeLabel, kRamSizeLabel},
      {false, true, true, true},
      {notUsedOptions, gbaRomSizes, gbaRamTypes, gbaRamSizes}}},
};

const ConsoleEntry *console_by_code(int code) {
    return row_with_code(kConsoles, code);
}

} // namespace pantograb
