// The consoles as the command line names them.
#pragma once

#include "console_table.h"
#include "dump_result.h"

#include <QString>

namespace pantograb::cli {

// What a dump run hands its worker.
struct DumpInput {
    QString fileName;
    int romSize = 0;
    // The cartridge-type value; only the consoles whose row takes a type pass it on.
    int type = 0;
    // When the cartridge is read a second time (--confirm auto|always|never).
    DumpRequest::Confirm confirm = DumpRequest::Confirm::Auto;
    // read-save: the RAM type and RAM size.
    int ramType = 0;
    int ramSize = 0;
    // A report is saved beside the image (--no-report: none).
    bool report = true;
};

// The console named on the command line, or nullptr.
const ConsoleEntry *cli_console(const QString &name);

// "md, sms, msx, sfc, gb, gba"
QString cli_console_names();

} // namespace pantograb::cli
