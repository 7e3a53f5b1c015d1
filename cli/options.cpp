/*
 * Keeps one row per option (name, value placeholder, missing-value wording, help lines) and
 * derives the dashed spellings and the lookup of given values from those rows. Given reads two
 * parsers, one for the arguments before the verb and one for those after, and answers only for
 * options in the verb's list. table_value turns an option's number into a value of one of the
 * console's settings lists, falling back to the list's first row.
 */
#include "options.h"

#include <algorithm>

namespace pantograb::cli {

const std::vector<OptionRow> &option_rows() {
    // Built on the first call and kept for the program's life; the order here is the order of the
    // usage text.
    static const std::vector<OptionRow> rows{
        {Option::Device, "device", "DIR", "a value",
         "the reader's drive; replaces the scan of removable drives and the\n"
         "environment variable PANTOGRAB_DEVICE"},
        {Option::RomSize, "rom-size", "BYTES", "a value",
         "dump: the ROM size in bytes, a value of the console's ROM-size list\n"
         "(default: its first row)"},
        {Option::Type, "type", "VALUE", "a value",
         "dump: the cartridge-type value (MSX mapper, SFC map mode, GB MBC type),\n"
         "a value of the console's cartridge-type list (default: its first row);\n"
         "the md and sms dumps do not use it\n"
         "read-save, write-save: gb the MBC type, sfc the map mode, msx the mapper, md the\n"
         "RAM type (0 SRAM, 1 EEP); as for dump, a value of that list (default: its first row)"},
        {Option::RamSize, "ram-size", "BYTES", "a value",
         "read-save, write-save: the save-RAM size in bytes, a value of the console's\n"
         "RAM-size list (default: its first row, the smallest); for read-save the size\n"
         "the cartridge states, or shows on the bus, wins over a smaller one"},
        {Option::Output, "output", "FILE", "a value",
         "dump, read-save: the image or save file; an existing file is replaced only\n"
         "by a complete one\n"
         "dump: an existing folder takes the image, named after the known dump\n"
         "when verified, else CONSOLE-CRC32 (gba-1a2b3c4d.gba); an existing file\n"
         "of that name is kept and the new one named \" (2)\", \" (3)\", ..."},
        {Option::Input, "input", "FILE", "a value",
         "write-save: the save file written into the cartridge's save RAM: the RAM's\n"
         "size (gb MBC2: 512 bytes; sms: 8, 16 or 32 KiB; msx: the mapper's, the\n"
         "FM-PAC 8190 bytes), or for gb MBC3 that size and the 48-byte clock footer\n"
         "emulators add (its clock, run on to now, set where the header states a clock)"},
        {Option::Backup, "backup", "FILE", "a value",
         "write-save: where the backup of the save RAM is saved before the write; a\n"
         "new file, never one that exists (default: beside the input, as\n"
         "STEM.backup-YYYYMMDDTHHMMSSZ.sav, in UTC)"},
        {Option::RequireVerified, "require-verified", nullptr, nullptr,
         "dump: exit with 1 when the saved image is not verified (the file is kept)"},
        {Option::Confirm, "confirm", "WHEN", "a value",
         "dump: when the cartridge is read a second time and the reads compared:\n"
         "auto (default) when the first read is not verified by its SHA-1, always,\n"
         "or never; a blank image is read once"},
        {Option::NoReport, "no-report", nullptr, nullptr, "dump: no report beside the image"},
        {Option::Report, "report", nullptr, nullptr,
         "verify: save the report beside the image, as a dump does"},
        {Option::Dat, "dat", "FILE", "a file",
         "dump, verify, lists: a known-dump list (XML DAT) to load besides the\n"
         "folder's; may be given more than once"},
        {Option::Record, "record", "FILE", "a file",
         "find, info, dump, read-save, write-save: write a record of the run for a\n"
         "problem report (JSON Lines: the reader, every command and read, the log lines\n"
         "and the result); reads over 2 KiB keep only their CRC-32, so the record holds\n"
         "no game and may be posted; pantograb-devsim --replay serves it again"},
        {Option::RecordData, "record-data", nullptr, nullptr,
         "with --record: keep the bytes of every read as well (zlib, base64): the record\n"
         "then holds the cartridge, for your own use"},
    };
    return rows;
}

const OptionRow &row_of(Option option) {
    const auto &rows = option_rows();
    // Each of the 14 Option values has a row above, so the search finds a match and the end
    // iterator is not dereferenced.
    return *std::find_if(rows.begin(), rows.end(),
                         [option](const OptionRow &row) { return row.option == option; });
}

QString dashed(const QString &name) {
    // Length decides the dashes: "device" becomes "--device", and a one-letter name such as "d"
    // becomes "-d".
    return (name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-")) + name;
}

QString dashed(const OptionRow &row) {
    return dashed(QLatin1String(row.name));
}

QString dashed(Option option) {
    return dashed(row_of(option));
}

bool takes(const std::vector<Option> &options, Option option) {
    return std::find(options.begin(), options.end(), option) != options.end();
}

bool Given::has(Option option) const {
    const QString name = QLatin1String(row_of(option).name);
    // The takes check runs first, so a parser is never asked about an option the verb does not
    // take; the option counts as given when either parser saw it.
    return takes(options_, option) && (before_.isSet(name) || after_.isSet(name));
}

QString Given::value(Option option) const {
    const QStringList all = values(option);
    // The last value wins, and values lists the ones before the verb first, so a repeat after the
    // verb overrides one before it.
    return all.isEmpty() ? QString() : all.last();
}

QStringList Given::values(Option option) const {
    const QString name = QLatin1String(row_of(option).name);
    return has(option) ? before_.values(name) + after_.values(name) : QStringList();
}

namespace {

// What an error calls a value of each settings list, top to bottom.
constexpr const char *kListNames[kSettingsLists] = {"cartridge type", "ROM size", "RAM type", "RAM size"};

} // namespace

bool table_value(const Given &given, Option option, const ConsoleEntry &console, SettingsList list,
                 int &value, QString &error) {
    // The table is chosen by the SettingsList's position, the same index kListNames uses for the
    // error text.
    const OptionEntry *table = console.options.tables[static_cast<int>(list)];
    // The first row is the default, and value keeps it even when the given number turns out
    // invalid.
    value = table[0].value;
    if (!given.has(option))
        return true;
    bool ok = false;
    // Base 10 only: "0x8000" or "32k" fails to convert, ok stays false, the loop is skipped and
    // the error path follows.
    const int wanted = given.value(option).toInt(&ok, 10);
    // A match must be exact: with 8192 in the list, 8192 is accepted and 8000 is not.
    for (int i = 0; ok && i < option_count(table); ++i) {
        if (table[i].value == wanted) {
            value = wanted;
            return true;
        }
    }
    QStringList values;
    for (int i = 0; i < option_count(table); ++i)
        values << QStringLiteral("%1 (%2)").arg(table[i].value).arg(QString::fromUtf8(table[i].text));
    // Reads like "--rom-size 3 is not a ROM size of gb. Valid values: ...", listing each row as
    // "value (row text)" in table order.
    error = QStringLiteral("%1 %2 is not a %3 of %4. Valid values: %5.")
                .arg(dashed(option), given.value(option), QLatin1String(kListNames[static_cast<int>(list)]),
                     QLatin1String(console.cliName), values.join(QStringLiteral(", ")));
    return false;
}

} // namespace pantograb::cli
