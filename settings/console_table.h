// The consoles the client supports, each described once: the button row, the Dump tab,
// the settings panel and the command line all read this table. Every other part names a
// console by its code. Each console's two worker classes are a row of the workers layer
// (workers/console_workers.h), keyed by the same code.
#pragma once

#include "option_tables.h"

#include <cstddef>

namespace pantograb {

// Console codes; nothing computes them.
enum ConsoleCode : int {
    kCodeMd = 19,
    kCodeSms = 18,
    kCodeMsx = 20,
    kCodeSfc = 15,
    kCodeGb = 2,
    kCodeGba = 3
};

struct ConsoleEntry {
    int index; // the button's place in the row, left to right
    int code;
    const char *icon;
    const char *name;      // shown on the button's tool tip and tab 0; not translated
    const char *cliName;   // as typed on the command line
    const char *filter;    // the save dialog's filter, translated in the "TabGui" context
    const char *extension; // of its image files, without the dot
    bool takesType;        // the Dump worker takes the first list's value as mmcType
    // The list the command line's --type of a save backup or restore names a value of: the
    // cartridge type, or for a console whose save depends on its RAM type, the RAM type.
    SettingsList saveTypeList;
    ConsoleOptions options;
};

constexpr int kConsoleCount = 6;
// Left to right as the buttons stand; the first, MD/GEN, is selected at start.
extern const ConsoleEntry kConsoles[kConsoleCount];

// The row of a console code, or nullptr.
const ConsoleEntry *console_by_code(int code);

// The row carrying `code` in a table of rows keyed by console code, or nullptr.
template <class Row, std::size_t N> const Row *row_with_code(const Row (&rows)[N], int code) {
    for (const Row &row : rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace pantograb
