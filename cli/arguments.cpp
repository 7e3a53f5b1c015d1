#include "arguments.h"

#include "console_table.h"
#include "consoles.h"

#include <QCommandLineParser>

#include <algorithm>

namespace pantograb::cli {

namespace {

using Parsed = QCommandLineParser;

// The row of `rows` called `name`, or nullptr.
template <class Row> const Row *named(const std::vector<Row> &rows, const QString &name) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&name](const Row &row) { return name == QLatin1String(row.name); });
    return row == rows.end() ? nullptr : &*row;
}

const OptionRow *row_named(const QString &name) {
    return named(option_rows(), name);
}

const VerbRow *verb_named(const QString &name) {
    return named(verb_rows(), name);
}

// "a, b and c" (or "a, b or c")
QString listed(const QStringList &items, const char *conjunction = "and") {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') +
           QLatin1String(conjunction) + QLatin1Char(' ') + items.last();
}

QString verb_names() {
    QStringList names;
    for (const VerbRow &verb : verb_rows())
        names << QLatin1String(verb.name);
    return listed(names, "or");
}

// Why `verb` refuses an option that another verb takes.
QString not_taken(const VerbRow &verb, const OptionRow &row) {
    QStringList verbs;
    for (const VerbRow &other : verb_rows()) {
        if (takes(other.options, row.option))
            verbs << QLatin1String(other.name);
    }
    return QStringLiteral("%1 takes no %2 (%2 is for %3).")
        .arg(QLatin1String(verb.name), dashed(row), listed(verbs));
}

// A parser with `options` (all when `verb` is null) besides --help and --version.
void add_options(Parsed &parser, const VerbRow *verb) {
    parser.setSingleDashWordOptionMode(Parsed::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    for (const OptionRow &row : option_rows()) {
        if (verb && !takes(verb->options, row.option))
            continue;
        QCommandLineOption option(QLatin1String(row.name));
        if (row.value)
            option.setValueName(QLatin1String(row.value));
        parser.addOption(option);
    }
}

// The mistakes the parser would only name in its own words, found in argument order: a flag
// with a value, and a value option at the very end.
bool check_values(const QStringList &arguments, const VerbRow *verb, QString &error) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            return true;
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            if (!verb)
                return true; // the rest belongs to the verb
            continue;
        }
        const int dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
        const int equals = argument.indexOf(QLatin1Char('='));
        const OptionRow *row = row_named(argument.mid(dashes, equals < 0 ? -1 : equals - dashes));
        if (!row)
            continue;
        if (!row->value && equals >= 0) {
            error = QStringLiteral("%1 takes no value.").arg(dashed(*row));
            return false;
        }
        if (row->value && equals < 0 && i + 1 == arguments.size()) {
            error = QStringLiteral("%1 needs %2.").arg(dashed(*row), QLatin1String(row->missing));
            return false;
        }
        if (row->value && equals < 0)
            ++i;
    }
    return true;
}

// Parses `arguments` (the program name first) with `parser`; the error names an unknown
// option, one of another verb, or one given twice.
bool parse_with(Parsed &parser, const QStringList &arguments, const VerbRow *verb, QString &error) {
    if (!check_values(arguments.mid(1), verb, error))
        return false;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty()) {
            error = parser.errorText();
            return false;
        }
        const OptionRow *row = row_named(unknown.first());
        error = row && verb ? not_taken(*verb, *row)
                            : QStringLiteral("unknown option %1.").arg(dashed(unknown.first()));
        return false;
    }
    QStringList seen = parser.optionNames();
    seen.removeAll(QStringLiteral("dat"));
    for (int i = 0; i < seen.size(); ++i) {
        if (seen.indexOf(seen[i], i + 1) > i) {
            error = QStringLiteral("%1 is given twice.").arg(dashed(seen[i]));
            return false;
        }
    }
    return true;
}

// The console and the file after the verb, as its row says.
bool read_operands(const VerbRow &verb, const QStringList &operands, VerbInput &out, QString &error) {
    const QString name = QLatin1String(verb.name);
    if (verb.operands == Operands::None) {
        if (!operands.isEmpty())
            error = QStringLiteral("%1 takes no console.").arg(name);
        return operands.isEmpty();
    }
    if (operands.isEmpty()) {
        error = QStringLiteral("%1 needs a console (%2).").arg(name, cli_console_names());
        return false;
    }
    out.console = cli_console(operands[0]);
    if (!out.console) {
        error = QStringLiteral("unknown console %1 (%2).").arg(operands[0], cli_console_names());
        return false;
    }
    const int wanted = verb.operands == Operands::ConsoleAndFile ? 2 : 1;
    if (operands.size() > wanted) {
        error = QStringLiteral("unexpected argument %1.").arg(operands[wanted]);
        return false;
    }
    if (operands.size() < wanted) {
        error = QStringLiteral("%1 needs an image file after the console.").arg(name);
        return false;
    }
    if (wanted == 2)
        out.file = operands[1];
    return true;
}

// What every verb checks before its own parse: the required options, and --device.
bool read_common(const VerbRow &verb, const Given &given, Command &out, QString &error) {
    for (Option option : verb.required) {
        if (given.value(option).isEmpty()) {
            error = QStringLiteral("%1 needs %2 %3.")
                        .arg(QLatin1String(verb.name), dashed(option), QLatin1String(row_of(option).value));
            return false;
        }
    }
    out.deviceGiven = given.has(Option::Device);
    out.device = given.value(Option::Device);
    if (out.deviceGiven && out.device.isEmpty()) {
        error = QStringLiteral("%1 needs a directory.").arg(dashed(Option::Device));
        return false;
    }
    return true;
}

// --record and --record-data: what the record of the run says of the command (its file
// options cut to file names).
bool read_record(const VerbRow &verb, const Given &given, const VerbInput &input, Command &out,
                 QString &error) {
    if (!given.has(Option::Record)) {
        if (given.has(Option::RecordData))
            error =
                QStringLiteral("%1 needs %2 FILE.").arg(dashed(Option::RecordData), dashed(Option::Record));
        return error.isEmpty();
    }
    RecordSetup &record = out.record;
    record.path = given.value(Option::Record);
    if (record.path.isEmpty()) {
        error = QStringLiteral("%1 needs a file.").arg(dashed(Option::Record));
        return false;
    }
    record.withData = given.has(Option::RecordData);
    record.program = QStringLiteral("pantograb-cli");
    record.verb = QLatin1String(verb.name);
    record.console = input.console ? QLatin1String(input.console->cliName) : QString();
    for (Option option : verb.options) {
        const OptionRow &row = row_of(option);
        if (!given.has(option) || option == Option::Record)
            continue;
        const bool path = row.value && (qstrcmp(row.value, "FILE") == 0 || qstrcmp(row.value, "DIR") == 0);
        for (const QString &value : row.value ? given.values(option) : QStringList{QString()}) {
            record.options.push_back({QLatin1String(row.name), path ? file_name_only(value) : value});
            if (path)
                record.paths << value;
        }
    }
    return true;
}

// The options given before the verb must be the verb's, and not given again after it.
bool check_before(const VerbRow &verb, const Parsed &before, const Parsed &parser, QString &error) {
    for (const QString &name : before.optionNames()) {
        const OptionRow *row = row_named(name);
        if (!row)
            continue;
        if (!takes(verb.options, row->option)) {
            error = not_taken(verb, *row);
            return false;
        }
        if (row->option != Option::Dat && parser.isSet(name)) {
            error = QStringLiteral("%1 is given twice.").arg(dashed(*row));
            return false;
        }
    }
    return true;
}

} // namespace

bool parse_arguments(const QStringList &arguments, Command &out, QString &error) {
    out = Command();
    const QString program = QStringLiteral("pantograb-cli");
    // The verb first: what comes before it is for every verb, the rest for the verb's own parser.
    Parsed before;
    add_options(before, nullptr);
    before.setOptionsAfterPositionalArgumentsMode(Parsed::ParseAsPositionalArguments);
    if (!parse_with(before, QStringList{program} + arguments, nullptr, error))
        return false;
    const QStringList rest = before.positionalArguments();
    const VerbRow *verb = rest.isEmpty() ? nullptr : verb_named(rest.first());
    Parsed parser;
    add_options(parser, verb);
    if (verb && !parse_with(parser, QStringList{program} + rest.mid(1), verb, error))
        return false;
    if (before.isSet(QStringLiteral("help")) || (verb && parser.isSet(QStringLiteral("help"))))
        return true;
    if (before.isSet(QStringLiteral("version")) || (verb && parser.isSet(QStringLiteral("version")))) {
        out.kind = Command::Kind::Version;
        return true;
    }
    if (rest.isEmpty()) {
        error = QStringLiteral("no command given (%1).").arg(verb_names());
        return false;
    }
    if (!verb) {
        error = QStringLiteral("unknown command %1 (%2).").arg(rest.first(), verb_names());
        return false;
    }
    if (!check_before(*verb, before, parser, error))
        return false;
    const Given given(verb->options, before, parser);
    VerbInput input{nullptr, QString(), given};
    if (!read_operands(*verb, parser.positionalArguments(), input, error) ||
        !read_common(*verb, given, out, error) || !verb->parse(input, out.arguments, error) ||
        !read_record(*verb, given, input, out, error))
        return false;
    out.kind = Command::Kind::Verb;
    out.verb = verb;
    return true;
}

namespace {

// "prefix a, b, c" broken into lines of at most 100 characters, continued under the first item.
QString wrapped(const QString &prefix, const QStringList &items,
                const QString &separator = QStringLiteral(",")) {
    QString text = prefix;
    int lineStart = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? separator : QString());
        if (i > 0 && text.size() - lineStart + 1 + item.size() > 100) {
            text += QLatin1Char('\n');
            lineStart = text.size();
            text += QString(prefix.size(), QLatin1Char(' '));
        } else if (i > 0) {
            text += QLatin1Char(' ');
        }
        text += item;
    }
    return text + QLatin1Char('\n');
}

QStringList table_values(const OptionEntry *table, bool withTexts) {
    QStringList values;
    for (int i = 0; i < option_count(table); ++i) {
        values << (withTexts
                       ? QStringLiteral("%1 (%2)").arg(table[i].value).arg(QString::fromUtf8(table[i].text))
                       : QString::number(table[i].value));
    }
    return values;
}

// "  pantograb-cli [--device DIR] dump CONSOLE [--rom-size BYTES] ... --output FILE ...".
QString synopsis(const VerbRow &verb) {
    QString prefix = QStringLiteral("  pantograb-cli ");
    if (takes(verb.options, Option::Device))
        prefix += QStringLiteral("[--device DIR] ");
    prefix += QLatin1String(verb.name);
    QStringList items;
    if (verb.operands != Operands::None)
        items << QStringLiteral("CONSOLE");
    if (verb.operands == Operands::ConsoleAndFile)
        items << QStringLiteral("FILE");
    for (Option option : verb.options) {
        const OptionRow &row = row_of(option);
        if (option == Option::Device)
            continue;
        const QString shown =
            row.value ? dashed(row) + QLatin1Char(' ') + QLatin1String(row.value) : dashed(row);
        const bool required = takes(verb.required, option);
        items << (required ? shown : QLatin1Char('[') + shown + QLatin1Char(']'));
        if (option == Option::Dat)
            items.last() += QStringLiteral("...");
    }
    return items.isEmpty() ? prefix + QLatin1Char('\n')
                           : wrapped(prefix + QLatin1Char(' '), items, QString());
}

// "  --rom-size BYTES  text", the text's further lines under its first.
QString option_help(const QString &shown, const QString &help) {
    constexpr int kColumn = 20;
    const QString head = QStringLiteral("  ") + shown;
    QString text = head.size() + 2 > kColumn ? head + QStringLiteral("  ") : head.leftJustified(kColumn);
    text += QString(help).replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(kColumn, QLatin1Char(' ')));
    return text + QLatin1Char('\n');
}

const char *const kAbout =
    "Finds the reader (find: prints its drive), identifies (info) or dumps (dump) the cartridge in it,\n"
    "with the same workers as the window. verify checks an image already on disk against the\n"
    "console's list of known dumps and the checksums of its header, as every dump does once saved.\n"
    "read-save backs up the cartridge's battery-backed save RAM (gb, sfc LoROM, sms, md up to 2 MiB,\n"
    "msx with SRAM or FM-PAC);\n"
    "it reads the RAM twice and writes the file only when both reads agree.\n"
    "write-save puts a save file back into the same save RAM (all of those but md): it first\n"
    "saves a backup of the RAM (read twice), proves that the RAM takes a write, writes the bytes\n"
    "that differ, and reads the RAM back twice; a read-back that differs from the file, or a\n"
    "cancel, puts the backup back.\n"
    "dump and verify also look the image up in the known-dump lists (XML DAT files) of the folder\n"
    "that lists prints, and in each --dat FILE; lists prints the lists that load, and the folder.\n";

const char *const kOutput =
    "Output:\n"
    "  stdout carries every log line of the run in order; the separator \"<hr><br>\" prints as a line\n"
    "  of 40 '-', a line break of its own as an empty line.\n"
    "  A dump ends with \">Success!\" or \">Operation failure.\" and the separator line; a saved\n"
    "  image is followed by its SHA-1, the verdict (\"Verified: \" or \"Not verified: \"), a line per\n"
    "  header checksum (\"Header checksum: OK\") and any \"Warning: \" before \">Success!\".\n"
    "  verify prints the same lines after \"File CRC: 0x\".\n"
    "  dump prints \"Read N bytes in T s (R MB/s).\" just before its outcome.\n"
    "  A saved image gets a report beside it, its name with \".txt\" appended: one \"Key: value\"\n"
    "  per line (Program, Version, Date, Console, Reader, Firmware, ROM size, Type, File, Size,\n"
    "  CRC-32, MD5, SHA-1, SHA-256, Verdict, Known dump, the header checks, Warning, Header title,\n"
    "  Header code, Header region, Header version, Read time, Rate, Reads, Unstable read), in English\n"
    "  whatever the language of the program. One that cannot be written is a \"Warning: \" line; the\n"
    "  image stays saved.\n"
    "  read-save prints the same lines as dump, without the verdict and header checksums, after\n"
    "  \"Save RAM size: N bytes, from SOURCE.\"; its report (Contents, Board, Save RAM size, Size\n"
    "  source, Cartridge size, Requested size, Reads, File, Size, CRC-32, SHA-1, Clock) goes\n"
    "  beside the save.\n"
    "  write-save names its backup and the backup's CRC, then how many bytes it wrote; when it\n"
    "  fails after the probe, whether the save RAM holds its backup again or neither (naming the\n"
    "  backup). A second SIGINT or SIGTERM during the write names the backup on stderr.\n"
    "  An info run ends with \"Settings: type=V rom-size=V ram-type=V ram-size=V\", the values the\n"
    "  settings panel would hold after the run.\n"
    "  A progress bar with the rate and the time left goes to stderr when stderr is a terminal.\n"
    "\n"
    "Exit status:\n"
    "  0  find and info found the device; dump saved the image; read-save saved the save;\n"
    "     write-save wrote the save and both read-backs equal the file;\n"
    "     verify: the image is verified and its header checksums agree\n"
    "  1  find and info found no device; dump or read-save failed (no file written, an existing\n"
    "     file kept; read-save also when the two reads differ or the reader cannot reach the save);\n"
    "     write-save failed (the save RAM untouched, or its backup put back, as it says),\n"
    "     or, with --require-verified, saved an image that is not verified; verify: the image\n"
    "     is not verified or a header checksum does not agree\n"
    "  2  usage error, an option the command does not take among them; verify: the file cannot\n"
    "     be read\n"
    "  130, 143  SIGINT or SIGTERM cancelled the run (no file written, an existing file kept;\n"
    "     write-save: the backup put back)\n";

// Each console's values of --rom-size, --type and --ram-size.
QString value_lists() {
    QString text = QStringLiteral("Values of --rom-size, --type and --ram-size:\n");
    const auto table = [](const ConsoleEntry &console, SettingsList list) {
        return console.options.tables[static_cast<int>(list)];
    };
    for (const ConsoleEntry &console : kConsoles) {
        text += wrapped(QStringLiteral("  %1 rom-size: ").arg(QLatin1String(console.cliName), -4),
                        table_values(table(console, SettingsList::RomSize), false));
        text += wrapped(QStringLiteral("           type: "),
                        table_values(table(console, SettingsList::MmcType), true));
        if (console.options.enabled[static_cast<int>(SettingsList::RamSize)])
            text += wrapped(QStringLiteral("       ram-size: "),
                            table_values(table(console, SettingsList::RamSize), false));
        if (console.saveTypeList != SettingsList::MmcType)
            text += wrapped(QStringLiteral(" read-save type: "),
                            table_values(table(console, console.saveTypeList), true));
    }
    return text;
}

} // namespace

QString usage_text() {
    QString text = QStringLiteral("Usage:\n");
    for (const VerbRow &verb : verb_rows())
        text += synopsis(verb);
    text += QStringLiteral("  pantograb-cli --help | --version\n\n");
    text += QLatin1String(kAbout);
    text += QStringLiteral("\nCONSOLE is one of: %1.\n\nOptions:\n").arg(cli_console_names());
    for (const OptionRow &row : option_rows())
        text +=
            option_help(row.value ? dashed(row) + QLatin1Char(' ') + QLatin1String(row.value) : dashed(row),
                        QLatin1String(row.help));
    text += option_help(QStringLiteral("-h, --help"), QStringLiteral("this text"));
    text += option_help(QStringLiteral("--version"), QStringLiteral("the version of the program"));
    text += QLatin1Char('\n') + QLatin1String(kOutput) + QLatin1Char('\n') + value_lists();
    return text;
}

} // namespace pantograb::cli
