// The command line: what the user asked for, checked against the option tables.
#pragma once

#include "consoles.h"

#include <QString>
#include <QStringList>

namespace pantograb::cli {

struct Arguments {
    enum class Action { Help, Version, Find, Info, Dump, ReadSave, Verify, Lists } action = Action::Help;
    // Replaces the scan for the reader when given.
    QString device;
    bool deviceGiven = false;
    const ConsoleEntry *console = nullptr;
    // dump and read-save.
    DumpInput dump;
    // dump: exit with 1 when the saved image is not verified.
    bool requireVerified = false;
    // verify: the image file, and whether a report is saved beside it.
    QString imageFile;
    // dump, verify, lists: the known-dump lists named with --dat, loaded after the folder's.
    QStringList datFiles;
    bool writeReport = false;
};

// Parses the arguments after the program name. False on a usage error, with `error` saying why.
bool parse_arguments(const QStringList &arguments, Arguments &out, QString &error);

// The text of --help.
QString usage_text();

} // namespace pantograb::cli
