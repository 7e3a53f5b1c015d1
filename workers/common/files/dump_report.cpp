/*
 * Builds a plain-text report of "Key: value" lines for a dumped image or a read save, and saves it
 * beside the image file. report_text and save_report_text build the text from a DumpResult or a
 * ReadSaveResult at a given time. Both share the opening, file and read-time lines. write_report
 * and write_save_report stamp the current UTC time and pass the text to write_text. write_text
 * saves it through save_image and returns an empty string on success, or the save's reason.
 */
#include "dump_report.h"

#include "console_table.h"
#include "log_text.h"
#include "safe_save.h"

#include <QFileInfo>

#ifndef PANTOGRAB_VERSION
#error "PANTOGRAB_VERSION is defined by the build"
#endif

namespace pantograb {

namespace {

// Written where a value is absent, so that each key still gets its line.
const QString kNone = QStringLiteral("none");

// A table's row for `value` as "value (text)", or the value alone when no row has it.
QString option_text(const OptionEntry *table, int value) {
    // A null table gives the number alone, and the first row with the value wins. For example, 8
    // with a row text "8 KB" gives "8 (8 KB)".
    for (int i = 0; table && i < option_count(table); ++i) {
        if (table[i].value == value)
            return QStringLiteral("%1 (%2)").arg(value).arg(QString::fromUtf8(table[i].text));
    }
    return QString::number(value);
}

// Collects the report in the order of the add calls, one line per call, each ended by '\n'.
class ReportLines {
public:
    void add(const char *key, const QString &value) {
        // Every value stays on its line, whatever a cartridge or a drive put in it.
        text_ += QLatin1String(key) + QLatin1String(": ") + shown_line(value) + QLatin1Char('\n');
    }
    // Leaves out empty values, so a header field the cartridge did not give adds no line.
    void addIf(const char *key, const QString &value) {
        if (!value.isEmpty())
            add(key, value);
    }
    const QString &text() const { return text_; }

private:
    QString text_;
};

// The lines every report opens with: the program, the date, the console and the reader.
void add_opening(ReportLines &report, int code, const RunResult &result, const QDateTime &when) {
    const ConsoleEntry *console = console_by_code(code);
    report.add("Program", QStringLiteral("Pantograb"));
    report.add("Version", QStringLiteral(PANTOGRAB_VERSION));
    // Written in UTC in ISO form, so the line does not depend on the local time zone.
    report.add("Date", when.toUTC().toString(Qt::ISODate));
    // A code with no console entry is written as its number.
    report.add("Console", console ? QString::fromUtf8(console->name) : QString::number(code));
    // The reader and firmware come from the run's result and read "none" when the run did not
    // record them.
    report.add("Reader", result.readerLabel.isEmpty() ? kNone : result.readerLabel);
    report.add("Firmware", result.firmware.isEmpty() ? kNone : result.firmware);
}

// The file's name, size and sums, as far as the result has them.
void add_file(ReportLines &report, const RunResult &result) {
    report.add("File", QFileInfo(result.savedAs).fileName());
    report.add("Size", QString::number(result.size));
    // Eight lowercase hex digits padded with zeros: a CRC of 0x1A2B gives "00001a2b".
    report.add("CRC-32", QStringLiteral("%1").arg(result.crc32, 8, 16, QLatin1Char('0')));
    // MD5 and SHA-256 appear only when the result holds them, while the SHA-1 line is always
    // written.
    if (!result.md5.isEmpty())
        report.add("MD5", QString::fromLatin1(result.md5.toHex()));
    report.add("SHA-1", QString::fromLatin1(result.sha1.toHex()));
    if (!result.sha256.isEmpty())
        report.add("SHA-256", QString::fromLatin1(result.sha256.toHex()));
}

void add_read_time(ReportLines &report, const RunResult &result) {
    // A read time of zero or less means the run has no timing, and both lines then read "none".
    // The rate is given in MB/s as bytes per second divided by 1e6, with two decimals.
    report.add("Read time",
               result.readNs > 0 ? QStringLiteral("%1 s").arg(result.readSeconds(), 0, 'f', 2) : kNone);
    report.add("Rate",
               result.readNs > 0 ? QStringLiteral("%1 MB/s").arg(result.rate() / 1e6, 0, 'f', 2) : kNone);
}

// Source::None, and any value outside the listed cases, gives "none".
const char *source_text(SaveSize::Source source) {
    switch (source) {
    case SaveSize::Source::Header:
        return "cartridge header";
    case SaveSize::Source::Controller:
        return "built into the controller";
    case SaveSize::Source::Mapper:
        return "the mapper's board";
    case SaveSize::Source::Bus:
        return "cartridge bus (where the RAM repeats)";
    case SaveSize::Source::Request:
        return "request";
    case SaveSize::Source::None:
        break;
    }
    return "none";
}

// Saves `text` as the report beside the result's file.
QString write_text(const WorkerIo &io, const RunResult &result, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    // A copy of io without its cancel, so that a cancel request during the report's save cannot
    // make save_image drop the report.
    WorkerIo uncancelled = io;
    uncancelled.cancel = nullptr;
    // A link at the report's name is left alone, never followed.
    const SaveTarget target(report_file_name(result.savedAs), false);
    QString reason;
    const SaveResult saved =
        save_image(uncancelled, target, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size()), reason);
    // Any other outcome returns the reason that save_image filled in.
    return saved == SaveResult::Saved ? QString() : reason;
}

} // namespace

QString report_file_name(const QString &imageFile) {
    // The image's whole name with ".txt" added: "game.gb" gives "game.gb.txt".
    return imageFile + QStringLiteral(".txt");
}

QString report_text(const DumpResult &result, const QDateTime &when) {
    const DumpRequest &request = result.request;
    const ConsoleEntry *console = console_by_code(request.console);
    const Verification &verification = result.verification;
    // The settings of a dump; an image verified from disk has none.
    const bool dumped = request.romSize > 0;
    ReportLines report;
    add_opening(report, request.console, result, when);
    const auto table = [console](SettingsList list) {
        return console ? console->options.tables[static_cast<int>(list)] : nullptr;
    };
    report.add("ROM size", dumped ? option_text(table(SettingsList::RomSize), request.romSize) : kNone);
    // A type is shown only for a dump on a known console that takes a type and has its type list
    // enabled. In every other case the line reads "none".
    report.add("Type", dumped && console && console->takesType &&
                               console->options.enabled[static_cast<int>(SettingsList::MmcType)]
                           ? option_text(table(SettingsList::MmcType), request.type)
                           : kNone);
    add_file(report, result);

    // In English whatever the language of the program, so that two records of one cartridge
    // compare equal.
    for (const QString &verdict : verification_verdicts(verification, Words::English))
        report.add("Verdict", verdict);
    for (const QString &known : known_dump_texts(verification))
        report.add("Known dump", known);
    for (const HeaderCheck &check : verification.checks)
        report.add(check.name, check_outcome(check));
    for (const ImageWarning &warning : verification.warnings)
        report.add("Warning", warning_text(verification, warning));
    // A result marked goesOn gets one more Warning line, with the text from goes_on_text.
    if (result.goesOn)
        report.add("Warning", goes_on_text(result));

    const HeaderFields &header = verification.header;
    report.addIf("Header title", header.title);
    report.addIf("Header code", header.code);
    report.addIf("Header region", header.region);
    report.addIf("Header version", header.version);
    add_read_time(report, result);
    // How often the cartridge was read, and each range whose reads disagreed before they settled.
    report.add("Reads", result.reads > 0 ? QString::number(result.reads) : kNone);
    for (const UnstableRange &range : result.unstable) {
        report.add("Unstable read", QStringLiteral("0x%1-0x%2, settled after %3 reads")
                                        .arg(range.first, 0, 16)
                                        .arg(range.last, 0, 16)
                                        .arg(range.reads));
    }
    return report.text();
}

QByteArray report_bytes(const DumpResult &result) {
    // Like write_report, but returns the report as UTF-8 bytes stamped with the current UTC time
    // instead of saving it.
    return report_text(result, QDateTime::currentDateTimeUtc()).toUtf8();
}

QString write_report(const WorkerIo &io, const DumpResult &result) {
    return write_text(io, result, report_text(result, QDateTime::currentDateTimeUtc()));
}

QString save_report_text(const ReadSaveResult &result, const QDateTime &when) {
    const ReadSaveRequest &request = result.request;
    const ConsoleEntry *console = console_by_code(request.console);
    const SaveSize &size = result.saveSize;
    ReportLines report;
    add_opening(report, request.console, result, when);
    report.add("Contents", QStringLiteral("save RAM"));
    // The list that names the board: the cartridge type, or the Mega Drive's RAM type.
    const SettingsList boardList = request.console == kCodeMd ? SettingsList::RamType : SettingsList::MmcType;
    const bool named = console && console->options.enabled[static_cast<int>(boardList)];
    const int boardValue = boardList == SettingsList::RamType ? request.ramType : request.type;
    report.add("Board",
               named ? option_text(console->options.tables[static_cast<int>(boardList)], boardValue) : kNone);
    report.add("Save RAM size", QString::number(size.saved));
    // The saved size is followed by where it came from, then the cartridge and requested sizes,
    // each "none" when zero.
    report.add("Size source", QString::fromLatin1(source_text(size.source)));
    report.add("Cartridge size", size.cartridge > 0 ? QString::number(size.cartridge) : kNone);
    report.add("Requested size", size.requested > 0 ? QString::number(size.requested) : kNone);
    // Added only when the result found the save RAM repeating, with the byte count where the
    // repeat starts.
    if (size.repeatsAfter > 0)
        report.add("Warning", QStringLiteral("the save RAM repeats after %1 bytes").arg(size.repeatsAfter));
    // A backup is saved only when its two reads agree byte for byte.
    report.add("Reads", QStringLiteral("2, identical"));
    add_file(report, result);
    // A negative blankByte means the bytes differ. Otherwise the byte is shown as two uppercase
    // hex digits: 10 gives "0x0A".
    if (result.blankByte >= 0)
        report.add("Warning",
                   QStringLiteral("every byte of the save is 0x%1")
                       .arg(QString::number(result.blankByte, 16).toUpper().rightJustified(2, '0')));
    // With a clock, its registers are followed by the moment they were latched, taken from the
    // stamp in seconds since the epoch and shown in UTC ISO form.
    report.add("Clock",
               result.clock
                   ? clock_text(*result.clock, Words::English) + QStringLiteral(", latched ") +
                         QDateTime::fromSecsSinceEpoch(result.clock->stamp, Qt::UTC).toString(Qt::ISODate)
                   : kNone);
    add_read_time(report, result);
    return report.text();
}

QString write_save_report(const WorkerIo &io, const ReadSaveResult &result) {
    return write_text(io, result, save_report_text(result, QDateTime::currentDateTimeUtc()));
}

QString clock_text(const SaveClock &clock, Words words) {
    // Read as r[0] seconds, r[1] minutes, r[2] hours, r[3] the day counter's low eight bits and
    // r[4] the day high register.
    const std::uint8_t *r = clock.registers;
    // Day high: bit 0 the day counter's ninth bit, bit 6 halt, bit 7 the counter's carry.
    const int day = r[3] | (r[4] & 0x01) << 8;
    QString text = worded(QT_TR_NOOP("day %1, %2:%3:%4, registers %5"), words)
                       .arg(day)
                       .arg(r[2], 2, 10, QLatin1Char('0'))
                       .arg(r[1], 2, 10, QLatin1Char('0'))
                       .arg(r[0], 2, 10, QLatin1Char('0'))
                       .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(r), 5).toHex(' ')));
    // The halt and overflow flags each append their words only when their bit in r[4] is set.
    if (r[4] & 0x40)
        text += worded(QT_TR_NOOP(", halted"), words);
    if (r[4] & 0x80)
        text += worded(QT_TR_NOOP(", day counter overflowed"), words);
    return text;
}

} // namespace pantograb
