// The command line: the verb and its options, parsed as the verb's row (verbs/verb.h) and the
// option rows (options.h) say, and the usage text made from the same rows.
#pragma once

#include "run_record.h"
#include "verbs/verb.h"

#include <QString>
#include <QStringList>

#include <any>

namespace pantograb::cli {

struct Command {
    enum class Kind { Help, Version, Verb };
    Kind kind = Kind::Help;
    // With Kind::Verb: the verb's row, and what its parse read (its own arguments type).
    const VerbRow *verb = nullptr;
    std::any arguments;
    // Replaces the scan for the reader when given.
    QString device;
    bool deviceGiven = false;
    // --record: the record of the run (its path empty when none is asked for).
    RecordSetup record;

    // Runs the verb; returns the exit status.
    int run() const { return verb->run(arguments); }
};

// Parses the arguments after the program name. False on a usage error, with `error` saying why.
bool parse_arguments(const QStringList &arguments, Command &out, QString &error);

// The text of --help.
QString usage_text();

} // namespace pantograb::cli
