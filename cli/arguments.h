// The command line: a table of verbs, each with the options it takes, from which both the
// parser and the usage text are made; values checked against the option tables.
#pragma once

#include "consoles.h"
#include "dump_result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace pantograb::cli {

enum class Action { Help, Version, Find, Info, Dump, ReadSave, WriteSave, Verify, Lists };

enum class Option {
    Device,
    RomSize,
    RamSize,
    Type,
    Output,
    Input,
    Backup,
    RequireVerified,
    Confirm,
    NoReport,
    Report,
    Dat
};

struct OptionRow {
    Option option;
    const char *name;  // without the dashes
    const char *value; // the value's name in the usage text; nullptr for a flag
    // What "--NAME needs ..." says when the value is missing.
    const char *missing;
    const char *help; // the usage text's lines, without the option itself
};

// What a verb takes after its name.
enum class Operands { None, Console, ConsoleAndFile };

struct VerbRow {
    Action action;
    const char *name;
    Operands operands;
    std::vector<Option> options; // in the order the usage text gives them
    std::vector<Option> required;
};

const std::vector<OptionRow> &option_rows();
const std::vector<VerbRow> &verb_rows();

struct Arguments {
    Action action = Action::Help;
    // Replaces the scan for the reader when given.
    QString device;
    bool deviceGiven = false;
    const ConsoleEntry *console = nullptr;
    // dump, read-save and write-save: what the worker is asked to do (console, sizes, type,
    // output, when to read twice, whether a report is saved; write-save: the input, and the
    // backup as the output).
    DumpRequest request;
    // dump: exit with 1 when the saved image is not verified.
    bool requireVerified = false;
    // verify: the image file, and whether a report is saved beside it.
    QString imageFile;
    bool writeReport = false;
    // dump, verify, lists: the known-dump lists named with --dat, loaded after the folder's.
    QStringList datFiles;
};

// Parses the arguments after the program name. False on a usage error, with `error` saying why.
bool parse_arguments(const QStringList &arguments, Arguments &out, QString &error);

// The text of --help.
QString usage_text();

} // namespace pantograb::cli
