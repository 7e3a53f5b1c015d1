#include "arguments.h"

#include "option_tables.h"

#include <QMap>

namespace pantograb::cli {

namespace {

const QString kDevice = QStringLiteral("--device");
const QString kRomSize = QStringLiteral("--rom-size");
const QString kType = QStringLiteral("--type");
const QString kOutput = QStringLiteral("--output");
const QString kRequireVerified = QStringLiteral("--require-verified");
const QString kNoReport = QStringLiteral("--no-report");
const QString kReport = QStringLiteral("--report");
const QString kConfirm = QStringLiteral("--confirm");

struct ConfirmName {
    const char *name;
    DumpRequest::Confirm confirm;
};
constexpr ConfirmName kConfirmNames[] = {{"auto", DumpRequest::Confirm::Auto},
                                         {"always", DumpRequest::Confirm::Always},
                                         {"never", DumpRequest::Confirm::Never}};

bool confirm_value(const QMap<QString, QString> &options, DumpRequest::Confirm &confirm, QString &error) {
    if (!options.contains(kConfirm))
        return true;
    for (const ConfirmName &row : kConfirmNames) {
        if (options.value(kConfirm) == QLatin1String(row.name)) {
            confirm = row.confirm;
            return true;
        }
    }
    error = QStringLiteral("%1 %2 is not auto, always or never.").arg(kConfirm, options.value(kConfirm));
    return false;
}
const QString kRamSize = QStringLiteral("--ram-size");
const QString kDat = QStringLiteral("--dat");

const OptionEntry *console_table(const ConsoleEntry &console, SettingsList list) {
    return console.options.tables[static_cast<int>(list)];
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

// "prefix a, b, c" broken into lines of at most 100 characters, continued under the first item.
QString wrapped(const QString &prefix, const QStringList &items) {
    QString text = prefix;
    int lineStart = 0;
    for (int i = 0; i < items.size(); ++i) {
        const QString item = items[i] + (i + 1 < items.size() ? QStringLiteral(",") : QString());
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

// The value of a table option: the console's first row when the option is absent, else
// the number given, which must be a value of the table.
bool table_value(const QMap<QString, QString> &options, const QString &option, const ConsoleEntry &console,
                 SettingsList list, const char *what, int &value, QString &error) {
    const OptionEntry *table = console_table(console, list);
    value = table[0].value;
    if (!options.contains(option))
        return true;
    bool ok = false;
    const int wanted = options.value(option).toInt(&ok, 10);
    for (int i = 0; ok && i < option_count(table); ++i) {
        if (table[i].value == wanted) {
            value = wanted;
            return true;
        }
    }
    error = QStringLiteral("%1 %2 is not a %3 of %4. Valid values: %5.")
                .arg(option, options.value(option), QLatin1String(what), QLatin1String(console.cliName),
                     table_values(table, true).join(QStringLiteral(", ")));
    return false;
}

} // namespace

bool parse_arguments(const QStringList &arguments, Arguments &out, QString &error) {
    const QStringList valueOptions{kDevice, kRomSize, kType, kOutput, kConfirm, kRamSize};
    const QStringList flagOptions{kRequireVerified, kNoReport, kReport};
    QMap<QString, QString> options;
    QStringList positionals;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out = Arguments();
            return true;
        }
        if (argument == QLatin1String("--version")) {
            out = Arguments();
            out.action = Arguments::Action::Version;
            return true;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) {
            positionals << argument;
            continue;
        }
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals > 0 ? argument.left(equals) : argument;
        // The one option that may come again: each names one more list.
        if (name == kDat) {
            const QString file = equals > 0                 ? argument.mid(equals + 1)
                                 : i + 1 < arguments.size() ? arguments[++i]
                                                            : QString();
            if (file.isEmpty()) {
                error = QStringLiteral("%1 needs a file.").arg(kDat);
                return false;
            }
            out.datFiles << file;
            continue;
        }
        if (!valueOptions.contains(name) && !flagOptions.contains(name)) {
            error = QStringLiteral("unknown option %1.").arg(name);
            return false;
        }
        if (options.contains(name)) {
            error = QStringLiteral("%1 is given twice.").arg(name);
            return false;
        }
        if (flagOptions.contains(name)) {
            if (equals > 0) {
                error = QStringLiteral("%1 takes no value.").arg(name);
                return false;
            }
            options.insert(name, QString());
        } else if (equals > 0) {
            options.insert(name, argument.mid(equals + 1));
        } else if (i + 1 < arguments.size()) {
            options.insert(name, arguments[++i]);
        } else {
            error = QStringLiteral("%1 needs a value.").arg(name);
            return false;
        }
    }

    if (positionals.isEmpty()) {
        error = QStringLiteral("no command given (find, info, dump, read-save, verify or lists).");
        return false;
    }
    const QString &command = positionals[0];
    if (command != QLatin1String("find") && command != QLatin1String("info") &&
        command != QLatin1String("dump") && command != QLatin1String("read-save") &&
        command != QLatin1String("verify") && command != QLatin1String("lists")) {
        error =
            QStringLiteral("unknown command %1 (find, info, dump, read-save, verify or lists).").arg(command);
        return false;
    }
    if (!out.datFiles.isEmpty() && (command == QLatin1String("find") || command == QLatin1String("info"))) {
        error = QStringLiteral("%1 is for dump, verify and lists.").arg(kDat);
        return false;
    }
    if (command == QLatin1String("lists")) {
        if (positionals.size() > 1 || !options.isEmpty()) {
            error = QStringLiteral("lists takes no console and no option but %1.").arg(kDat);
            return false;
        }
        out.action = Arguments::Action::Lists;
        return true;
    }
    out.deviceGiven = options.contains(kDevice);
    out.device = options.value(kDevice);
    if (out.deviceGiven && out.device.isEmpty()) {
        error = QStringLiteral("%1 needs a directory.").arg(kDevice);
        return false;
    }
    if (command == QLatin1String("find")) {
        if (positionals.size() > 1 || options.size() > (out.deviceGiven ? 1 : 0)) {
            error = QStringLiteral("find takes no console and no option but %1.").arg(kDevice);
            return false;
        }
        out.action = Arguments::Action::Find;
        return true;
    }
    if (positionals.size() < 2) {
        error = QStringLiteral("%1 needs a console (%2).").arg(command, cli_console_names());
        return false;
    }
    out.console = cli_console(positionals[1]);
    if (!out.console) {
        error = QStringLiteral("unknown console %1 (%2).").arg(positionals[1], cli_console_names());
        return false;
    }
    // verify names the image file after the console.
    const int wanted = command == QLatin1String("verify") ? 3 : 2;
    if (positionals.size() > wanted) {
        error = QStringLiteral("unexpected argument %1.").arg(positionals[wanted]);
        return false;
    }

    if (command == QLatin1String("verify")) {
        if (positionals.size() < wanted) {
            error = QStringLiteral("verify needs an image file after the console.");
            return false;
        }
        out.writeReport = options.contains(kReport);
        if (options.size() > (out.writeReport ? 1 : 0)) {
            error = QStringLiteral("verify takes no option but %1 and %2.").arg(kDat, kReport);
            return false;
        }
        out.imageFile = positionals[2];
        out.action = Arguments::Action::Verify;
        return true;
    }

    if (command == QLatin1String("info")) {
        if (options.size() > (out.deviceGiven ? 1 : 0)) {
            error = QStringLiteral("info takes no option but %1.").arg(kDevice);
            return false;
        }
        out.action = Arguments::Action::Info;
        return true;
    }

    out.dump.fileName = options.value(kOutput);
    if (out.dump.fileName.isEmpty()) {
        error = QStringLiteral("%1 needs %2 FILE.").arg(command, kOutput);
        return false;
    }
    if (command == QLatin1String("read-save")) {
        if (options.contains(kRomSize) || options.contains(kRequireVerified) || options.contains(kConfirm) ||
            options.contains(kNoReport) || options.contains(kReport)) {
            error = QStringLiteral("read-save takes no %1, %2, %3, %4 or %5.")
                        .arg(kRomSize, kRequireVerified, kConfirm, kNoReport, kReport);
            return false;
        }
        // The Mega Drive's save depends on its RAM type, not on its cartridge type.
        const bool md = out.console->code == kCodeMd;
        int type = 0;
        if (!table_value(options, kRamSize, *out.console, SettingsList::RamSize, "RAM size", out.dump.ramSize,
                         error) ||
            !table_value(options, kType, *out.console, md ? SettingsList::RamType : SettingsList::MmcType,
                         md ? "RAM type" : "cartridge type", type, error))
            return false;
        (md ? out.dump.ramType : out.dump.type) = type;
        out.action = Arguments::Action::ReadSave;
        return true;
    }
    if (options.contains(kRamSize)) {
        error = QStringLiteral("dump takes no %1.").arg(kRamSize);
        return false;
    }
    if (!table_value(options, kRomSize, *out.console, SettingsList::RomSize, "ROM size", out.dump.romSize,
                     error) ||
        !table_value(options, kType, *out.console, SettingsList::MmcType, "cartridge type", out.dump.type,
                     error) ||
        !confirm_value(options, out.dump.confirm, error))
        return false;
    if (options.contains(kReport)) {
        error =
            QStringLiteral("dump writes a report unless given %1; %2 is for verify.").arg(kNoReport, kReport);
        return false;
    }
    out.requireVerified = options.contains(kRequireVerified);
    out.dump.report = !options.contains(kNoReport);
    out.action = Arguments::Action::Dump;
    return true;
}

QString usage_text() {
    QString text =
        QStringLiteral(
            "Usage:\n"
            "  pantograb-cli [--device DIR] find\n"
            "  pantograb-cli [--device DIR] info CONSOLE\n"
            "  pantograb-cli [--device DIR] dump CONSOLE [--rom-size BYTES] [--type VALUE] --output FILE\n"
            "                                   [--require-verified] [--confirm auto|always|never]\n"
            "                                   [--no-report] [--dat FILE]...\n"
            "  pantograb-cli [--device DIR] read-save CONSOLE [--ram-size BYTES] [--type VALUE] --output "
            "FILE\n"
            "  pantograb-cli verify CONSOLE FILE [--report] [--dat FILE]...\n"
            "  pantograb-cli lists [--dat FILE]...\n"
            "  pantograb-cli --help | --version\n"
            "\n"
            "Finds the reader (find: prints its drive), identifies (info) or dumps (dump) the cartridge in "
            "it,\n"
            "with the same workers as the window. verify checks an image already on disk against the\n"
            "console's list of known dumps and the checksums of its header, as every dump does once saved.\n"
            "read-save backs up the cartridge's battery-backed save RAM (gb, sfc LoROM, sms, md up to 2 "
            "MiB);\n"
            "it reads the RAM twice and writes the file only when both reads agree.\n"
            "dump and verify also look the image up in the known-dump lists (XML DAT files) of the folder\n"
            "that lists prints, and in each --dat FILE; lists prints the lists that load, and the folder.\n"
            "\n"
            "CONSOLE is one of: %1.\n"
            "\n"
            "Options:\n"
            "  --device DIR      the reader's drive; replaces the scan of removable drives and the\n"
            "                    environment variable PANTOGRAB_DEVICE\n"
            "  --rom-size BYTES  dump: the ROM size in bytes, a value of the console's ROM-size list\n"
            "                    (default: its first row)\n"
            "  --type VALUE      dump: the cartridge-type value (MSX mapper, SFC map mode, GB MBC type),\n"
            "                    a value of the console's cartridge-type list (default: its first row);\n"
            "                    the md and sms dumps do not use it\n"
            "  --ram-size BYTES  read-save: the save-RAM size in bytes, a value of the console's RAM-size\n"
            "                    list (default: its first row; gb MBC2 and sms need none)\n"
            "  --type VALUE      read-save: gb the MBC type, sfc the map mode, md the RAM type (0 SRAM,\n"
            "                    1 EEP); as for dump, a value of that list (default: its first row)\n"
            "  --output FILE     dump, read-save: the image or save file; an existing file is replaced only\n"
            "                    by a complete one\n"
            "                    dump: an existing folder takes the image, named after the known dump\n"
            "                    when verified, else CONSOLE-CRC32 (gba-1a2b3c4d.gba); an existing file\n"
            "                    of that name is kept and the new one named \" (2)\", \" (3)\", ...\n"
            "  --require-verified  dump: exit with 1 when the saved image is not verified (the file is "
            "kept)\n"
            "  --confirm WHEN    dump: when the cartridge is read a second time and the reads compared:\n"
            "                    auto (default) when the first read is not verified by its SHA-1, always,\n"
            "                    or never; a blank image is read once\n"
            "  --no-report       dump: no report beside the image\n"
            "  --report          verify: save the report beside the image, as a dump does\n"
            "  --dat FILE        dump, verify, lists: a known-dump list (XML DAT) to load besides the\n"
            "                    folder's; may be given more than once\n"
            "  -h, --help        this text\n"
            "  --version         the version of the program\n"
            "\n"
            "Output:\n"
            "  stdout carries every log line of the run in order; the separator \"<hr><br>\" prints as a "
            "line\n"
            "  of 40 '-', a line break of its own as an empty line.\n"
            "  A dump ends with \">Success!\" or \">Operation failure.\" and the separator line; a saved\n"
            "  image is followed by its SHA-1, the verdict (\"Verified: \" or \"Not verified: \"), a line "
            "per\n"
            "  header checksum (\"Header checksum: OK\") and any \"Warning: \" before \">Success!\".\n"
            "  verify prints the same lines after \"File CRC: 0x\".\n"
            "  dump prints \"Read N bytes in T s (R MB/s).\" just before its outcome.\n"
            "  A saved image gets a report beside it, its name with \".txt\" appended: one \"Key: value\"\n"
            "  per line (Program, Version, Date, Console, Reader, Firmware, ROM size, Type, File, Size,\n"
            "  CRC-32, MD5, SHA-1, SHA-256, Verdict, Known dump, the header checks, Warning, Header title,\n"
            "  Header code, Header region, Header version, Read time, Rate, Reads, Unstable read). One that\n"
            "  cannot be written is a \"Warning: \" line; the image stays saved.\n"
            "  read-save prints the same lines as dump, without the verdict and header checksums.\n"
            "  An info run ends with \"Settings: type=V rom-size=V ram-type=V ram-size=V\", the values the\n"
            "  settings panel would hold after the run.\n"
            "  A progress bar with the rate and the time left goes to stderr when stderr is a terminal.\n"
            "\n"
            "Exit status:\n"
            "  0  find and info found the device; dump saved the image; read-save saved the save;\n"
            "     verify: the image is verified\n"
            "     and its header checksums agree\n"
            "  1  find and info found no device; dump or read-save failed (no file written, an existing\n"
            "     file kept; read-save also when the two reads differ or the reader cannot reach the save),\n"
            "     or, with --require-verified, saved an image that is not verified; verify: the image\n"
            "     is not verified or a header checksum does not agree\n"
            "  2  usage error; verify: the file cannot be read\n"
            "  130, 143  SIGINT or SIGTERM cancelled the run (no file written, an existing file kept)\n"
            "\n"
            "Values of --rom-size, --type and --ram-size:\n")
            .arg(cli_console_names());
    for (const ConsoleEntry &console : kConsoles) {
        text += wrapped(QStringLiteral("  %1 rom-size: ").arg(QLatin1String(console.cliName), -4),
                        table_values(console_table(console, SettingsList::RomSize), false));
        text += wrapped(QStringLiteral("           type: "),
                        table_values(console_table(console, SettingsList::MmcType), true));
        if (console.options.enabled[static_cast<int>(SettingsList::RamSize)])
            text += wrapped(QStringLiteral("       ram-size: "),
                            table_values(console_table(console, SettingsList::RamSize), false));
        if (console.code == kCodeMd)
            text += wrapped(QStringLiteral(" read-save type: "),
                            table_values(console_table(console, SettingsList::RamType), true));
    }
    return text;
}

} // namespace pantograb::cli
