// The consoles the client supports, each described once in settings/consoles/: the button
// row, the Dump tab, the settings panel and the command line all read this table. Every other
// part names a console by its code. Each console's worker classes are a row of the workers
// layer (workers/console_workers.h), keyed by the same code.
#pragma once

#include "console_entry.h"
#include "consoles/gb.h"
#include "consoles/gba.h"
#include "consoles/md.h"
#include "consoles/msx.h"
#include "consoles/sfc.h"
#include "consoles/sms.h"

#include <cstddef>

namespace pantograb {

// Left to right as the buttons stand; the first, MD/GEN, is selected at start.
inline constexpr ConsoleEntry kConsoles[] = {md::kConsole,  sms::kConsole, msx::kConsole,
                                             sfc::kConsole, gb::kConsole,  gba::kConsole};
constexpr int kConsoleCount = static_cast<int>(sizeof kConsoles / sizeof kConsoles[0]);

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
