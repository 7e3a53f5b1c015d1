#include "dump_report.h"

#include "console_table.h"
#include "dump.h"
#include "log_text.h"
#include "safe_save.h"

#include <QFileInfo>

#ifndef PANTOGRAB_VERSION
#error "PANTOGRAB_VERSION is defined by the build"
#endif

namespace pantograb {

namespace {

const QString kNone = QStringLiteral("none");

// A table's row for `value` as "value (text)", or the value alone when no row has it.
QString option_text(const OptionEntry *table, int value) {
    for (int i = 0; table && i < option_count(table); ++i) {
        if (table[i].value == value)
            return QStringLiteral("%1 (%2)").arg(value).arg(QString::fromUtf8(table[i].text));
    }
    return QString::number(value);
}

class ReportLines {
public:
    void add(const char *key, const QString &value) {
        // Every value stays on its line, whatever a cartridge or a drive put in it.
        text_ += QLatin1String(key) + QLatin1String(": ") + shown_line(value) + QLatin1Char('\n');
    }
    void addIf(const char *key, const QString &value) {
        if (!value.isEmpty())
            add(key, value);
    }
    const QString &text() const { return text_; }

private:
    QString text_;
};

} // namespace

QString report_file_name(const QString &imageFile) {
    return imageFile + QStringLiteral(".txt");
}

QString report_text(const DumpResult &result, const QDateTime &when) {
    const DumpRequest &request = result.request;
    const ConsoleEntry *console = console_by_code(request.console);
    const Verification &verification = result.verification;
    // The settings of a dump; an image verified from disk has none.
    const bool dumped = request.romSize > 0;
    ReportLines report;
    report.add("Program", QStringLiteral("Pantograb"));
    report.add("Version", QStringLiteral(PANTOGRAB_VERSION));
    report.add("Date", when.toUTC().toString(Qt::ISODate));
    report.add("Console", console ? QString::fromUtf8(console->name) : QString::number(request.console));
    report.add("Reader", result.readerLabel.isEmpty() ? kNone : result.readerLabel);
    report.add("Firmware", result.firmware.isEmpty() ? kNone : result.firmware);
    const auto table = [console](SettingsList list) {
        return console ? console->options.tables[static_cast<int>(list)] : nullptr;
    };
    report.add("ROM size", dumped ? option_text(table(SettingsList::RomSize), request.romSize) : kNone);
    report.add("Type", dumped && console && console->takesType &&
                               console->options.enabled[static_cast<int>(SettingsList::MmcType)]
                           ? option_text(table(SettingsList::MmcType), request.type)
                           : kNone);
    report.add("File", QFileInfo(result.savedAs).fileName());
    report.add("Size", QString::number(result.size));
    report.add("CRC-32", QStringLiteral("%1").arg(result.crc32, 8, 16, QLatin1Char('0')));
    report.add("MD5", QString::fromLatin1(result.md5.toHex()));
    report.add("SHA-1", QString::fromLatin1(result.sha1.toHex()));
    report.add("SHA-256", QString::fromLatin1(result.sha256.toHex()));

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
    if (result.goesOn)
        report.add("Warning", goes_on_text(result));

    const HeaderFields &header = verification.header;
    report.addIf("Header title", header.title);
    report.addIf("Header code", header.code);
    report.addIf("Header region", header.region);
    report.addIf("Header version", header.version);
    report.add("Read time",
               result.readNs > 0 ? QStringLiteral("%1 s").arg(result.readSeconds(), 0, 'f', 2) : kNone);
    report.add("Rate",
               result.readNs > 0 ? QStringLiteral("%1 MB/s").arg(result.rate() / 1e6, 0, 'f', 2) : kNone);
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

QString write_report(const WorkerIo &io, const DumpResult &result) {
    const QByteArray bytes = report_text(result, QDateTime::currentDateTimeUtc()).toUtf8();
    WorkerIo uncancelled = io;
    uncancelled.cancel = nullptr;
    QString reason;
    const SaveResult saved = save_image(uncancelled, report_file_name(result.savedAs),
                                        reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size()), reason);
    return saved == SaveResult::Saved ? QString() : reason;
}

} // namespace pantograb
