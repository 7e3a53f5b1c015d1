// The consoles the command line knows, each with its Info and Dump worker.
#pragma once

#include "console_table.h"

#include <QString>
#include <QThread>

#include <memory>

namespace pantograb::cli {

class Session;

// What a dump run hands its worker.
struct DumpInput {
    QString fileName;
    int romSize = 0;
    // The cartridge-type value; only the workers that have an mmcType field take it.
    int type = 0;
};

// A worker ready to start: its fields set and its signals connected to the session.
using InfoFactory = std::unique_ptr<QThread> (*)(Session &session);
using DumpFactory = std::unique_ptr<QThread> (*)(Session &session, const DumpInput &input);

struct CliConsole {
    const char *name; // as typed on the command line
    int code;
    InfoFactory makeInfo;
    DumpFactory makeDump;
};

extern const CliConsole kCliConsoles[kConsoleCount];

// The console named on the command line, or nullptr.
const CliConsole *cli_console(const QString &name);

// "md, sms, msx, sfc, gb, gba"
QString cli_console_names();

} // namespace pantograb::cli
