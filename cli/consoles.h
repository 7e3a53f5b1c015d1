// The consoles as the command line names them.
#pragma once

#include "console_table.h"

#include <QString>

namespace pantograb::cli {

// The console named on the command line, or nullptr.
const ConsoleEntry *cli_console(const QString &name);

// "md, sms, msx, sfc, gb, gba"
QString cli_console_names();

} // namespace pantograb::cli
