// The report beside every saved image: its keys in order, its sums against sums taken here,
// and what happens when it cannot be written or the dump fails.
#include "console_table.h"
#include "console_workers.h"
#include "crc32.h"
#include "dump_report.h"
#include "emulated_reader.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pantograb;

namespace {

// Opening with WriteOnly truncates any existing file, and a short write counts as failure as well
// as a failed open.
bool write_file(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The report's lines as (key, value) pairs, in order.
QList<QPair<QString, QString>> report_of(const QString &image) {
    // Reads the report found beside `image` through report_file_name; text that does not end in a
    // newline, including an empty or absent file, gives an empty list, so a cut-off report fails
    // the key comparisons instead of parsing partly.
    QList<QPair<QString, QString>> pairs;
    const QString text = QString::fromUtf8(file_bytes(report_file_name(image)));
    if (!text.endsWith('\n'))
        return pairs;
    // The final newline is dropped before splitting, so no empty last line becomes a pair; each
    // line is split at its first ": ", so a value may itself contain ": ".
    for (const QString &line : text.chopped(1).split('\n')) {
        const int colon = line.indexOf(": ");
        pairs << qMakePair(line.left(colon), line.mid(colon + 2));
    }
    return pairs;
}

// Lower-case hex, the form the report is compared in.
QString hash_of(const QByteArray &bytes, QCryptographicHash::Algorithm algorithm) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// The fifteen keys every report opens with, in this order; after them come the verdict's checks,
// the console's header fields, then Read time, Rate and Reads.
const QStringList kFirstKeys{"Program",  "Version",  "Date",  "Console", "Reader",
                             "Firmware", "ROM size", "Type",  "File",    "Size",
                             "CRC-32",   "MD5",      "SHA-1", "SHA-256", "Verdict"};

} // namespace

// Each test inserts a built cartridge into the emulated reader, runs a dump worker on it and reads
// back the image and its report; out_ is one output folder shared by every test of the class.
class DumpReportTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

    // Builds the dump worker of the console with this code and points it at `name` inside out_;
    // callers may still override fileName or the request afterwards.
    std::unique_ptr<DumpWorker> dumpWorker(int code, int romSize, int mmcType, const QString &name) {
        std::unique_ptr<DumpWorker> worker = console_workers(code)->makeDump();
        worker->fileName = out_.filePath(name);
        worker->romSize = romSize;
        worker->mmcType = mmcType;
        return worker;
    }

    // A Game Boy image gets header type 0x01 so that its header names MBC1, matching the mmcType 1
    // the Game Boy rows dump with; the built bytes are returned for tests that need them.
    std::vector<std::uint8_t> insert(int code, int size) {
        devsim::mkrom::ImageSpec wanted;
        wanted.console = devsim::Console(code);
        wanted.size = std::uint64_t(size);
        if (code == kCodeGb)
            wanted.gbType = 0x01; // MBC1
        std::vector<std::uint8_t> image = devsim::mkrom::buildImage(wanted);
        bench_.insert(wanted.console, image);
        return image;
    }

private slots:
    // romSizeText and typeText are the exact report values, each console wording the size its own
    // way (for example 0x20000 is "131072 (128KB)" for Game Boy but "131072 (128 Kbytes)" for
    // Master System).
    void reportOfEachConsole_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QString>("romSizeText");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QStringList>("headerKeys"); // after the checks

        // Mega Drive and Game Boy Advance share this list of header fields; MSX rows expect none.
        const QStringList code{"Header title", "Header code", "Header region", "Header version"};
        QTest::newRow("md") << int(kCodeMd) << 0x80000 << 0 << "524288 (512 Kbytes)"
                            << "none" << code;
        QTest::newRow("sms") << int(kCodeSms) << 0x20000 << 0 << "131072 (128 Kbytes)"
                             << "none" << QStringList{"Header code", "Header region", "Header version"};
        QTest::newRow("msx") << int(kCodeMsx) << 0x8000 << 0 << "32768 (32 Kbytes)"
                             << "0 (standard (no mapper))" << QStringList{};
        QTest::newRow("sfc") << int(kCodeSfc) << 0x100000 << 1 << "1048576 (8 Mbit)"
                             << "1 (LOROM)" << QStringList{"Header title", "Header region", "Header version"};
        QTest::newRow("gb") << int(kCodeGb) << 0x20000 << 1 << "131072 (128KB)"
                            << "1 (MBC1)" << QStringList{"Header title", "Header region", "Header version"};
        QTest::newRow("gba") << int(kCodeGba) << 0x100000 << 0 << "1048576 (8Mbit)"
                             << "none" << code;
    }

    // A report is a record that people keep and compare: written in English, whatever the
    // language of the program that wrote it (the window loads the Japanese catalogue on a
    // Japanese desktop). This image has header checks, another size than its header says and
    // repeats, so that the verdict, the checks and the warnings are all written.
    void reportIsTheSameInEveryLanguage() {
        // The cartridge holds 0x20000 bytes but the worker below reads 0x40000, so the image holds
        // the cartridge twice and is twice the size its header gives.
        insert(kCodeGb, 0x20000);
        QTemporaryDir plainFolder, japaneseFolder;
        // Dumps into game.gb of the given folder with one read (Confirm::Never) and returns the
        // report's lines without the lines that change from run to run, so two runs compare line
        // by line.
        const auto dumpInto = [this](const QTemporaryDir &folder, WorkerTrace &trace) {
            std::unique_ptr<DumpWorker> worker = dumpWorker(kCodeGb, 0x40000, 1, "unused.gb");
            worker->fileName = folder.filePath("game.gb");
            worker->request.confirm = DumpRequest::Confirm::Never;
            trace = run_worker(*worker);
            // Splitting keeps an empty last element after the final newline; both runs have it, so
            // the comparison is unaffected.
            QStringList lines = QString::fromUtf8(file_bytes(report_file_name(worker->fileName))).split('\n');
            // What differs from run to run: the date and the time the reads took.
            for (const char *varying : {"Date: ", "Read time: ", "Rate: "})
                lines.erase(
                    std::remove_if(lines.begin(), lines.end(),
                                   [varying](const QString &line) { return line.startsWith(varying); }),
                    lines.end());
            return lines;
        };
        WorkerTrace plainTrace, japaneseTrace;
        const QStringList plain = dumpInto(plainFolder, plainTrace);
        // The catalogue is installed only for the second dump, so the first run is the
        // untranslated reference.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(PANTOGRAB_CATALOGUE)));
        QCoreApplication::installTranslator(&catalogue);
        const QStringList japanese = dumpInto(japaneseFolder, japaneseTrace);
        // Removed again so the tests after this one log in English.
        QCoreApplication::removeTranslator(&catalogue);

        // The log was translated; the report was not.
        QVERIFY(japaneseTrace.lines.join('\n').contains(QString::fromUtf8("警告")));
        QCOMPARE(japanese, plain);
        // The two warnings are the repeat and the size that differs from the header.
        QCOMPARE(plain.filter(QRegularExpression("^Warning: ")).size(), 2);
        QVERIFY(plain.contains("Verdict: Not verified: no known dump has this size and CRC-32."));
        // Exactly one header checksum line, whichever result it gives.
        QVERIFY(plain.filter(QRegularExpression("^Header checksum: (OK|mismatch)")).size() == 1);
    }

    void reportOfEachConsole() {
        QFETCH(int, code);
        QFETCH(int, size);
        QFETCH(int, mmcType);
        QFETCH(QString, romSizeText);
        QFETCH(QString, typeText);
        QFETCH(QStringList, headerKeys);
        insert(code, size);
        const QString name = QString(QTest::currentDataTag()) + ".rom";
        std::unique_ptr<DumpWorker> worker = dumpWorker(code, size, mmcType, name);
        const WorkerTrace trace = run_worker(*worker);
        // A single outcome of 1: the dump succeeded once.
        QCOMPARE(trace.outcomes, QList<int>{1});

        const QByteArray saved = file_bytes(worker->fileName);
        QCOMPARE(saved.size(), size);
        const auto report = report_of(worker->fileName);
        QStringList keys;
        QMap<QString, QString> values;
        for (const auto &[key, value] : report) {
            keys << key;
            values.insert(key, value);
        }
        // Only the opening keys are compared here; the rest follow from the log below.
        QCOMPARE(keys.mid(0, kFirstKeys.size()), kFirstKeys);

        // The verdict and the header checks as the log has them, then the header's fields.
        const int checks = int(worker->result().verification.checks.size());
        QStringList rest;
        for (int i = 0; i < checks; ++i)
            rest << trace.lines[4 + i].section(": ", 0, 0);
        rest << headerKeys << "Read time"
             << "Rate"
             << "Reads";
        // Joined so that a failure prints both key lists in full.
        QCOMPARE(keys.mid(kFirstKeys.size()).join(", "), rest.join(", "));
        QCOMPARE(values["Verdict"], trace.lines[3]);
        for (int i = 0; i < checks; ++i)
            QCOMPARE(values[rest[i]], trace.lines[4 + i].section(": ", 1));

        const ConsoleEntry *console = console_by_code(code);
        QCOMPARE(values["Program"], QString("Pantograb"));
        QVERIFY2(QRegularExpression("^\\d+\\.\\d+").match(values["Version"]).hasMatch(),
                 qPrintable(values["Version"]));
        // The date must be ISO 8601 in UTC (ending in Z) and within a minute of now.
        const QDateTime date = QDateTime::fromString(values["Date"], Qt::ISODate);
        QVERIFY2(values["Date"].endsWith('Z') && qAbs(date.secsTo(QDateTime::currentDateTimeUtc())) < 60,
                 qPrintable(values["Date"]));
        QCOMPARE(values["Console"], QString(console->name));
        QCOMPARE(values["Reader"], worker->result().readerLabel);
        QVERIFY(values["Firmware"] != "none");
        QCOMPARE(values["ROM size"], romSizeText);
        QCOMPARE(values["Type"], typeText);
        QCOMPARE(values["File"], name);
        QCOMPARE(values["Size"], QString::number(size));
        // zlib's crc32 seeded with 0 over the saved bytes, formatted as eight zero-padded
        // lower-case hex digits; a CRC of 0x1a2b must appear as "00001a2b".
        const auto crc = ::crc32(0, reinterpret_cast<const Bytef *>(saved.constData()), uInt(saved.size()));
        QCOMPARE(values["CRC-32"], QString("%1").arg(crc, 8, 16, QChar('0')));
        QCOMPARE(values["MD5"], hash_of(saved, QCryptographicHash::Md5));
        QCOMPARE(values["SHA-1"], hash_of(saved, QCryptographicHash::Sha1));
        QCOMPARE(values["SHA-256"], hash_of(saved, QCryptographicHash::Sha256));
        // Only consoles whose header has a title are checked; the built images' titles start with
        // PANTOGRAB.
        if (headerKeys.contains("Header title"))
            QVERIFY2(values["Header title"].startsWith("PANTOGRAB"), qPrintable(values["Header title"]));
        // Seconds with exactly two decimals, e.g. "1.25 s"; the rate has the same form in MB/s.
        QVERIFY(QRegularExpression("^\\d+\\.\\d\\d s$").match(values["Read time"]).hasMatch());
        QVERIFY(QRegularExpression("^\\d+\\.\\d\\d MB/s$").match(values["Rate"]).hasMatch());
        // None of these images is known, so each was read twice.
        QCOMPARE(values["Reads"], QString("2"));
    }

    // What stands at the report's name is left as it is: a link (to a file outside the output
    // folder), a FIFO or a folder costs a warning, not the image, and verify --report keeps it
    // too. In an output folder a name is free only when the report's name is free as well: the
    // image takes the next number.
    void whatStandsAtTheReportsName_data() {
        // standing names what is placed at the report's name before the dump; an empty warning
        // means none is expected.
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("folderMode");
        QTest::addColumn<QString>("warning");
        const QString cannot = "Warning: the report could not be written: ";
        QTest::newRow("link to an outside file")
            << "link" << false << cannot + "The output is a symbolic link; it is left as it is.";
        QTest::newRow("FIFO") << "fifo" << false
                              << cannot + "The output is not a regular file; it is left as it is.";
        QTest::newRow("folder") << "folder" << false << cannot + "The output is a folder.";
        // In folder mode nothing is warned about: the worker moves to another name rather than
        // meet the file.
        QTest::newRow("a user's file, output folder") << "file" << true << QString();
        QTest::newRow("link, output folder") << "link" << true << QString();
    }

    void whatStandsAtTheReportsName() {
        QFETCH(QString, standing);
        QFETCH(bool, folderMode);
        QFETCH(QString, warning);
        // The built image is needed here, since its CRC-32 decides the name the worker picks in
        // folder mode.
        const std::vector<std::uint8_t> image = insert(kCodeGba, 0x100000);
        QTemporaryDir dir;
        // The link's target lives in "outside", so a write through the link would land outside the
        // output folder.
        QVERIFY(QDir(dir.path()).mkpath("out") && QDir(dir.path()).mkpath("outside"));
        const QString precious = dir.filePath("outside/precious.txt");
        QVERIFY(write_file(precious, "the user's notes"));
        // The name the image would take, and the report's name beside it.
        const QString base = QString("gba-%1").arg(crc32(image.data(), image.size()), 8, 16, QChar('0'));
        // Outside folder mode the image is named game.gba directly, and the report's name is taken
        // from it.
        const QString first = dir.filePath("out/" + (folderMode ? base : QString("game")) + ".gba");
        const QString report = report_file_name(first);
        // Local 8-bit encoding of the path, as the POSIX calls below take it.
        const QByteArray at = QFile::encodeName(report);
        if (standing == "link")
            QCOMPARE(::symlink(QFile::encodeName(precious).constData(), at.constData()), 0);
        else if (standing == "fifo")
            QCOMPARE(::mkfifo(at.constData(), 0644), 0);
        else if (standing == "folder")
            QVERIFY(QDir().mkdir(report));
        else
            QVERIFY(write_file(report, "the user's file"));
        // lstat examines the link itself rather than its target; the inode and mode recorded here
        // prove afterwards that the same object is still there, unchanged in kind.
        struct stat before {};
        QCOMPARE(::lstat(at.constData(), &before), 0);

        std::unique_ptr<DumpWorker> worker = dumpWorker(kCodeGba, 0x100000, 0, "unused");
        // In folder mode the worker is given only the folder and chooses the name itself.
        worker->fileName = folderMode ? dir.filePath("out") : first;
        const WorkerTrace trace = run_worker(*worker);
        QCOMPARE(trace.outcomes, QList<int>{1});
        // The first name is refused because its report's name is taken, so the image becomes
        // "<base> (2).gba" in folder mode.
        const QString saved = folderMode ? dir.filePath("out/" + base + " (2).gba") : first;
        QCOMPARE(worker->result().savedAs, saved);
        QCOMPARE(file_bytes(saved).size(), 0x100000);
        if (folderMode) {
            QVERIFY(!QFile::exists(first));
            // Index 8 of kFirstKeys is "File": the new report names the image it was actually
            // saved as.
            QCOMPARE(report_of(saved).value(8), qMakePair(QString("File"), QFileInfo(saved).fileName()));
        } else {
            // The image is still saved; the warning is the last line of the log.
            QCOMPARE(trace.lines.last(), warning);
            QCOMPARE("Warning: the report could not be written: " + worker->result().reportProblem, warning);
            // Asked again for an image on disk.
            QCOMPARE(write_report(WorkerIo(), worker->result()), worker->result().reportProblem);
        }
        struct stat after {};
        QCOMPARE(::lstat(at.constData(), &after), 0);
        // Same inode and same mode: the object at the report's name was neither replaced nor
        // changed in kind.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        // The file the link points to still holds its text, so nothing was written through the
        // link.
        QCOMPARE(file_bytes(precious), QByteArray("the user's notes"));
    }

    // A failed dump keeps the old report; a dump asked for none writes none.
    void failedOrUnwantedWritesNone() {
        insert(kCodeGba, 0x100000);
        std::unique_ptr<DumpWorker> worker = dumpWorker(kCodeGba, 0x100000, 0, "old.gba");
        const QString old = report_file_name(worker->fileName);
        QFile file(old);
        // An existing report stands beside the image's name before the failing dump.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old report\n") > 0);
        file.close();
        // Reads fail after the third, so the dump fails partway and its outcome is 0.
        bench_.reader().failReadsAfter(3);
        QCOMPARE(run_worker(*worker).outcomes, QList<int>{0});
        QCOMPARE(file_bytes(old), QByteArray("old report\n"));

        // Restarting the emulated reader lets reads succeed again for the second dump.
        bench_.restart();
        worker->fileName = out_.filePath("unwanted.gba");
        // The dump still saves the image, but no report may be created beside it.
        worker->request.report = false;
        QCOMPARE(run_worker(*worker).outcomes, QList<int>{1});
        QVERIFY(QFile::exists(worker->fileName));
        QVERIFY(!QFile::exists(report_file_name(worker->fileName)));
    }
};

// Runs without a GUI; the tests only need the core event loop.
QTEST_GUILESS_MAIN(DumpReportTest)
#include "test_dump_report.moc"
