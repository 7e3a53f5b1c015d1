#include "console_table.h"

namespace pantograb {

// Left to right as the buttons stand; MD/GEN is selected at start.
const ConsoleEntry kConsoles[kConsoleCount] = {
    {0, kCodeMd, ":/images/md.png", "MD/GEN"},     {1, kCodeSms, ":/images/sms.png", "SMS"},
    {2, kCodeMsx, ":/images/msx.png", "MSX/MSX2"}, {3, kCodeSfc, ":/images/sfc.png", "SFC/SNES"},
    {4, kCodeGb, ":/images/gb.png", "GB/GBC"},     {5, kCodeGba, ":/images/gba.png", "GBA"},
};

const ConsoleEntry *console_by_code(int code) {
    for (const ConsoleEntry &c : kConsoles) {
        if (c.code == code)
            return &c;
    }
    return nullptr;
}

} // namespace pantograb
