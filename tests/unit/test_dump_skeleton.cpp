// The dump skeleton that every Dump worker runs, against a directory that stands in
// for the reader's drive: outcomes, the file it leaves, and the signals it sends.
#include "commands.h"
#include "crc32.h"
#include "device_link.h"
#include "dump.h"
#include "safe_save.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <sys/stat.h>

using namespace pantograb;

namespace {

struct Recorder {
    QStringList lines;
    QList<QPair<int, int>> progress;
    DumpResult result; // of the last run()
    std::atomic<int> cancel{0};

    WorkerIo io() {
        WorkerIo io;
        io.context = "mdThreadDump";
        io.event = [this](const LogEvent &event) { lines << event.signalText(); };
        io.progress = [this](int ile, int max) { progress << qMakePair(ile, max); };
        io.cancel = &cancel;
        return io;
    }
};

// A linear cartridge: image offset = window offset.
DumpPlan linear_plan(std::uint32_t unit) {
    DumpPlan plan;
    plan.unit = unit;
    plan.select = [](CartridgeLink &link) { return link.send(md_select()); };
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *dst, std::uint32_t offset, std::uint32_t length) {
        return link.read(offset, dst, length);
    };
    return plan;
}

QByteArray file_bytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put_file(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class DumpSkeletonTest : public QObject {
    Q_OBJECT

    QTemporaryDir drive_;
    QTemporaryDir out_;
    QByteArray window_;

private slots:
    void init() {
        window_ = QByteArray(0x40000, '\0');
        for (int i = 0; i < window_.size(); ++i)
            window_[i] = static_cast<char>((i >> 10) ^ i);
        QByteArray info(0x8000 + 2048, '\0');
        info.replace(0x8000, 15, "GEN_PCB02_FW310");
        put_file(drive_.filePath("D-DRIVER.DMP"), info);
        put_file(drive_.filePath("DUMP.ROM"), window_);
        set_device_root(drive_.path().toStdString());
    }

    void cleanupTestCase() { set_device_root(""); }

    void savesTheImageAndItsCrc() {
        Recorder r;
        const QString target = out_.filePath("whole.md");
        r.result = run_dump(r.io(), DumpRequest{0, 0x40000, 0, target}, linear_plan(0x20000));
        QCOMPARE(file_bytes(target), window_);
        QVERIFY(r.result.saved());
        QCOMPARE(r.lines.at(0), "Save file success." + target);
        const auto crc = crc32(reinterpret_cast<const std::uint8_t *>(window_.constData()), window_.size());
        QCOMPARE(r.lines.at(1), "File CRC: 0x" + QString::number(crc, 16));
        // The verification lines (SHA-1, verdict) come between the CRC and the read time; no
        // list verifies the image, so the second read's line follows them.
        QCOMPARE(r.lines.size(), 6);
        QVERIFY(r.lines.at(2).startsWith("SHA-1: "));
        QCOMPARE(r.lines.at(4), QString("Second read: identical."));
        QVERIFY2(QRegularExpression("^Read 262144 bytes in \\d+\\.\\d\\d s \\(\\d+\\.\\d\\d MB/s\\)\\.$")
                     .match(r.lines.at(5))
                     .hasMatch(),
                 qPrintable(r.lines.at(5)));
        QCOMPARE(r.progress.first(), qMakePair(1, 0x40000));
        QCOMPARE(r.progress.last(), qMakePair(1, 1));
        QCOMPARE(file_bytes(drive_.filePath("CMD.CMD")).left(3), QByteArray("\x5A\x13\x01", 3));
    }

    // What the run learned, field by field, against sums taken here.
    void resultHoldsWhatTheRunLearned() {
        Recorder r;
        const QString target = out_.filePath("result.md");
        const DumpRequest request{19, 0x40000, 3, target};
        const DumpResult result = run_dump(r.io(), request, linear_plan(0x20000));
        QVERIFY(result.saved());
        QVERIFY(result.reason.isEmpty());
        QCOMPARE(result.request.console, 19);
        QCOMPARE(result.request.romSize, 0x40000);
        QCOMPARE(result.request.type, 3);
        QCOMPARE(result.request.output, target);
        QCOMPARE(result.size, 0x40000u);
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(window_.constData());
        QCOMPARE(result.crc32, crc32(bytes, window_.size()));
        QCOMPARE(result.sha1, QCryptographicHash::hash(window_, QCryptographicHash::Sha1));
        QCOMPARE(result.verification.sha1, result.sha1);
        QCOMPARE(result.verification.verdict, Verification::Verdict::Unknown);
        QCOMPARE(result.firmware, QString("GEN_PCB02_FW310"));
        QVERIFY(result.readNs > 0);
        QVERIFY(result.rate() > 0);
        // The log is made from the result.
        QCOMPARE(r.lines.mid(0, 2), saved_lines(r.io(), result).mid(0, 2));
    }

    // The warning after a second read: its count and noun agree.
    void unstableUnitsWarning_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("warning");
        QTest::newRow("one")
            << 1
            << "Warning: 1 unit read differently before it settled: clean the contacts and dump "
               "again to be sure.";
        QTest::newRow("three")
            << 3
            << "Warning: 3 units read differently before they settled: clean the contacts and "
               "dump again to be sure.";
    }

    void unstableUnitsWarning() {
        QFETCH(int, units);
        QFETCH(QString, warning);
        DumpResult result;
        result.reads = 2;
        result.unstable.resize(std::size_t(units));
        Recorder r;
        const QStringList lines = saved_lines(r.io(), result);
        QVERIFY2(lines.contains(warning), qPrintable(lines.join('\n')));
    }

    void failedRunSaysWhyInItsResult() {
        Recorder r;
        const QString target = out_.filePath("short.md");
        const DumpResult result = run_dump(r.io(), DumpRequest{19, 0x80000, 0, target}, linear_plan(0x20000));
        QVERIFY(!result.saved());
        QCOMPARE(result.outcome, DumpResult::Outcome::Failed);
        QCOMPARE(result.reason.last(), QString("No file was written."));
        QCOMPARE(r.lines.mid(r.lines.size() - result.reason.size()), result.reason);
        QVERIFY(!QFile::exists(target));
    }

    void noDeviceWritesNothing() {
        QTemporaryDir empty;
        set_device_root(empty.path().toStdString());
        Recorder r;
        const QString target = out_.filePath("none.md");
        r.result = run_dump(r.io(), DumpRequest{0, 0x20000, 0, target}, linear_plan(0x20000));
        QCOMPARE(r.lines.value(0), QString("Can not open dump device."));
        QVERIFY(r.lines.value(1).startsWith("No reader was found: connect it"));
        QCOMPARE(r.lines.size(), 2);
        QCOMPARE(r.progress, (QList<QPair<int, int>>{{1, 1}}));
        QVERIFY(!r.result.saved());
        QVERIFY(!QFile::exists(target));
    }

    // A bad contact or a pulled drive must never be saved as a good dump, and must not
    // cost the collector the file they already had.
    void failuresKeepAnExistingFile_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("window shorter than the image") << "short window";
        QTest::newRow("command file cannot be written") << "no command file";
        QTest::newRow("cancel after the first unit") << "cancel";
        QTest::newRow("save into a missing directory") << "missing directory";
    }

    void failuresKeepAnExistingFile() {
        QFETCH(QString, failure);
        QString target = out_.filePath("kept.md");
        put_file(target, "an earlier dump");
        Recorder r;
        DumpPlan plan = linear_plan(0x20000);
        if (failure == "short window") {
            put_file(drive_.filePath("DUMP.ROM"), window_.left(0x30000));
        } else if (failure == "no command file") {
            QFile::remove(drive_.filePath("CMD.CMD"));
            QVERIFY(QDir(drive_.path()).mkdir("CMD.CMD"));
        } else if (failure == "cancel") {
            auto read = plan.readUnit;
            plan.readUnit = [read, &r](CartridgeLink &link, std::uint8_t *dst, std::uint32_t offset,
                                       std::uint32_t length) {
                r.cancel = 1;
                return read(link, dst, offset, length);
            };
        } else {
            target = out_.filePath("missing/kept.md");
        }
        r.result = run_dump(r.io(), DumpRequest{0, 0x40000, 0, target}, plan);
        QDir(drive_.path()).rmdir("CMD.CMD");

        QVERIFY(!r.result.saved());
        QCOMPARE(r.progress.last(), qMakePair(1, 1));
        QVERIFY(!r.lines.join('\n').contains("File CRC"));
        if (failure == "missing directory") {
            // Found before the cartridge is read, and said why on a line of its own.
            QCOMPARE(r.lines.size(), 2);
            QCOMPARE(r.lines.first(), "Save file error." + target);
            QVERIFY2(r.lines.last().contains("No such file or directory"), qPrintable(r.lines.last()));
        } else {
            QCOMPARE(file_bytes(target), QByteArray("an earlier dump"));
            QVERIFY(!r.lines.isEmpty());
        }
        if (failure == "short window")
            QVERIFY2(r.lines.first().contains("0x20000"), qPrintable(r.lines.first()));
        // No temporary file is left beside the target.
        QCOMPARE(QDir(out_.path()).entryList({"kept.md*"}, QDir::Files), QStringList{"kept.md"});
    }

    // A FIFO, a socket or a device node is never replaced by the image (a folder takes an
    // image named in it); the run fails before it takes the device, and says why.
    void outputsThatAreNoFilesAreLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
    }

    void outputsThatAreNoFilesAreLeftAlone() {
        QFETCH(QString, kind);
        const QString target = out_.filePath(kind);
        QFile::remove(drive_.filePath("CMD.CMD"));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        else
            QVERIFY(QDir().mkdir(target));
        Recorder r;
        r.result = run_dump(r.io(), DumpRequest{0, 0x20000, 0, target}, linear_plan(0x20000));
        QCOMPARE(r.lines.size(), 2);
        QCOMPARE(r.lines.first(), "Save file error." + target);
        QVERIFY(!r.result.saved());
        QVERIFY(!QFile::exists(drive_.filePath("CMD.CMD")));
        const QFileInfo after(target);
        QVERIFY(kind == "fifo" ? !after.isFile() && !after.isDir() : after.isDir());
        QCOMPARE(QDir(out_.path()).entryList({kind + "*"}, QDir::AllEntries | QDir::System),
                 QStringList{kind});
    }

    // A cancel that arrives while the image is written still keeps the old file: the rename
    // is the last step, and it is not taken. Nor is it when the written copy is dropped without
    // a name (the image is read a second time, and written again).
    void aCancelBeforeTheRenameKeepsTheOldFile_data() {
        QTest::addColumn<bool>("cancel"); // else the written copy is dropped unnamed
        QTest::newRow("cancel") << true;
        QTest::newRow("dropped unnamed") << false;
    }

    void aCancelBeforeTheRenameKeepsTheOldFile() {
        QFETCH(bool, cancel);
        const QString target = out_.filePath("late.md");
        put_file(target, "an earlier dump");
        Recorder r;
        r.cancel = cancel ? 1 : 0;
        QString reason;
        const QByteArray image(0x1000, 'x');
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.constData());
        const auto size = static_cast<std::size_t>(image.size());
        if (cancel) {
            QCOMPARE(save_image(r.io(), SaveTarget{target}, bytes, size, reason), SaveResult::Canceled);
        } else {
            const WrittenSave written = write_save(r.io(), SaveTarget{target}, bytes, size);
            QVERIFY(written.ready());
        }
        QCOMPARE(file_bytes(target), QByteArray("an earlier dump"));
        QCOMPARE(QDir(out_.path()).entryList({"late.md*"}, QDir::Files), QStringList{"late.md"});
    }

    // An output that is a symbolic link is the user's: the image goes where it points, also
    // where nothing is yet, and the link stays; a link into a missing folder fails as that
    // folder does.
    void anOutputLinkIsFollowed_data() {
        QTest::addColumn<QString>("pointsTo"); // relative to the output folder
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<bool>("saved");
        QTest::newRow("to a file") << "dumps/old.md" << true << true;
        QTest::newRow("to a free name") << "dumps/new.md" << false << true;
        QTest::newRow("through a second link") << "second-link" << false << true;
        QTest::newRow("into a missing folder") << "missing/new.md" << false << false;
    }

    void anOutputLinkIsFollowed() {
        QFETCH(QString, pointsTo);
        QFETCH(bool, targetExists);
        QFETCH(bool, saved);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("dumps"));
        const QString link = out.filePath("link.md");
        QVERIFY(QFile::link(pointsTo, link));
        if (pointsTo == "second-link")
            QVERIFY(QFile::link("dumps/chained.md", out.filePath("second-link")));
        const QString target = out.filePath(pointsTo == "second-link" ? "dumps/chained.md" : pointsTo);
        if (targetExists)
            put_file(target, "last week's dump");

        Recorder r;
        r.result = run_dump(r.io(), DumpRequest{0, 0x20000, 0, link}, linear_plan(0x20000));
        QCOMPARE(r.result.saved(), saved);
        QVERIFY(QFileInfo(link).isSymLink());
        if (saved) {
            QCOMPARE(file_bytes(target), window_.left(0x20000));
            QCOMPARE(r.lines.first(), "Save file success." + link);
        } else {
            QCOMPARE(r.lines, QStringList({"Save file error." + link,
                                           "The folder cannot take the file: No such file or directory"}));
        }
        QCOMPARE(QDir(out.path() + "/dumps").entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
                 saved || targetExists ? 1 : 0);
    }

    void unknownCartridgeTypeFails() {
        Recorder r;
        DumpPlan plan;
        plan.unit = 0x4000;
        plan.unknownType = "Unknow mapper.";
        r.result = run_dump(r.io(), DumpRequest{0, 0x8000, 0, out_.filePath("x.rom")}, plan);
        QCOMPARE(r.lines, QStringList{"Unknow mapper."});
        QVERIFY(!r.result.saved());
        QVERIFY(!QFile::exists(out_.filePath("x.rom")));
    }
};

QTEST_GUILESS_MAIN(DumpSkeletonTest)
#include "test_dump_skeleton.moc"
