// The consoles the client supports: the one list on which the button row, the Dump
// tab and the settings panel key. Every other part names a console by its code.
#pragma once

namespace pantograb {

struct ConsoleEntry {
    int index;
    int code;
    char icon[17];
    char name[19];
};

constexpr int kConsoleCount = 6;
extern const ConsoleEntry kConsoles[kConsoleCount];

// The row of a console code, or nullptr.
const ConsoleEntry *console_by_code(int code);

// Console codes; nothing computes them.
enum ConsoleCode : int {
    kCodeMd = 19,
    kCodeSms = 18,
    kCodeMsx = 20,
    kCodeSfc = 15,
    kCodeGb = 2,
    kCodeGba = 3
};

} // namespace pantograb
