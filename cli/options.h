// The command line's options, each described once: the parser, the verbs and the usage text
// all read these rows. Which verb takes which is said in the verb's own row (verbs/verb.h).
#pragma once

#include "console_table.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace pantograb::cli {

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
    Dat,
    Record,
    RecordData
};

struct OptionRow {
    Option option;
    const char *name;  // without the dashes
    const char *value; // the value's name in the usage text; nullptr for a flag
    // What "--NAME needs ..." says when the value is missing.
    const char *missing;
    const char *help; // the usage text's lines, without the option itself
};

// In the order the usage text gives them.
const std::vector<OptionRow> &option_rows();
const OptionRow &row_of(Option option);

// "--name", or "-n" for a name of one letter.
QString dashed(const QString &name);
QString dashed(const OptionRow &row);
QString dashed(Option option);

bool takes(const std::vector<Option> &options, Option option);

// A verb's options as they were given, before the verb or after it; asked only of the options
// the verb takes (a parser complains when asked of one it does not know).
class Given {
public:
    Given(const std::vector<Option> &options, const QCommandLineParser &before,
          const QCommandLineParser &after)
        : options_(options)
        , before_(before)
        , after_(after) {}

    bool has(Option option) const;
    // The last value given, or an empty string.
    QString value(Option option) const;
    // Every value given, those before the verb first.
    QStringList values(Option option) const;

private:
    const std::vector<Option> &options_;
    const QCommandLineParser &before_;
    const QCommandLineParser &after_;
};

// The value of an option naming a row of one of the console's lists: the list's first row
// when the option is absent, else the number given, which must be a value of the list.
bool table_value(const Given &given, Option option, const ConsoleEntry &console, SettingsList list,
                 int &value, QString &error);

} // namespace pantograb::cli
