// A dump that its SHA-1 does not verify reads the cartridge twice: on a banked routine (GB MBC5)
// and an addressed window (GBA), with contacts that read unstably once or every time, a blank
// cartridge, a cancel in the second read and each confirm setting.
#include "console_table.h"
#include "console_workers.h"
#include "emulated_reader.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"
#include "tests/support/known_dump_table.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

// The settings for one console: the worker code, the emulated cartridge, the image size, the size
// of one window read (unit) and the single byte that can be made to read unstably.
struct Target {
    int code;
    devsim::Console console;
    const char *board;
    int mmcType;
    std::uint32_t size;
    std::uint32_t unit;
    std::uint32_t flakyByte;
    const char *unstableUnit; // the range of the unit that holds flakyByte
};

// GB: 0x20000 bytes in 0x4000 units is 8 units, and 0x6123 falls in the second unit; GBA: 0x100000
// bytes in 0x8000 units is 32 units, and 0x9123 also falls in the second unit.
const Target kGb{kCodeGb, devsim::Console::GB, "mbc5", 4, 0x20000, 0x4000, 0x6123, "0x4000-0x7fff"};
const Target kGba{kCodeGba, devsim::Console::GBA, "", 0, 0x100000, 0x8000, 0x9123, "0x8000-0xffff"};

// Builds a generated image of the target's size; only GB sets a cartridge type.
std::vector<std::uint8_t> image_of(const Target &target) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = target.console;
    wanted.size = target.size;
    if (target.console == devsim::Console::GB)
        wanted.gbType = 0x1B; // MBC5
    return devsim::mkrom::buildImage(wanted);
}

// None adds no unstable byte; Once and Always both add one, and they differ only in the flag
// passed to addFlaky.
enum class Flaky { None, Once, Always };

// Written to each output path before a run, so a run that writes no file can be told apart from
// one that does.
const QByteArray kOldFile("the dump before");

} // namespace

Q_DECLARE_METATYPE(DumpRequest::Confirm)
Q_DECLARE_METATYPE(Flaky)

class DumpConfirmTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    // Each row writes its file under its own data tag, so no row reads another row's output.
    QTemporaryDir out_;

private slots:
    void readsAgainWhereNoListVouches_data() {
        QTest::addColumn<int>("target"); // 0 GB, 1 GBA
        QTest::addColumn<bool>("known"); // the image is in the known-dump table, with its SHA-1
        QTest::addColumn<bool>("blank");
        QTest::addColumn<DumpRequest::Confirm>("confirm");
        QTest::addColumn<Flaky>("flaky");
        QTest::addColumn<int>("extraReads"); // unit reads past the passes
        QTest::addColumn<int>("passes");
        QTest::addColumn<QStringList>("lastLines"); // %1: the unstable unit's range
        QTest::addColumn<bool>("saved");

        const auto Auto = DumpRequest::Confirm::Auto;
        const auto Always = DumpRequest::Confirm::Always;
        const auto Never = DumpRequest::Confirm::Never;
        const QString identical = "Second read: identical.";
        for (int t = 0; t < 2; ++t) {
            const char *name = t == 0 ? "gb mbc5" : "gba";
            // Each row is named "<console>, <case>" and gets the target index as its first column.
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", name, what) << t;
            };
            // A known image with Auto is vouched for by its SHA-1, so it is read once and no
            // second-read line appears.
            row("verified") << true << false << Auto << Flaky::None << 0 << 1 << QStringList{} << true;
            row("verified, always") << true << false << Always << Flaky::None << 0 << 2
                                    << QStringList{identical} << true;
            row("not verified") << false << false << Auto << Flaky::None << 0 << 2 << QStringList{identical}
                                << true;
            row("not verified, never")
                << false << false << Never << Flaky::None << 0 << 1 << QStringList{} << true;
            // A blank cartridge is read once, even with Always.
            row("blank") << false << true << Auto << Flaky::None << 0 << 1 << QStringList{} << true;
            row("blank, always") << false << true << Always << Flaky::None << 0 << 1 << QStringList{} << true;
            row("unstable once") << false << false << Auto << Flaky::Once << 1 << 2
                                 << QStringList{"Warning: 1 unit read differently before it settled: "
                                                "clean the contacts and "
                                                "dump again to be sure."}
                                 << true;
            // The first read's flip keeps a known cartridge from verifying; the settled image does.
            row("known, unstable once") << true << false << Auto << Flaky::Once << 1 << 2
                                        << QStringList{"Warning: 1 unit read differently before it "
                                                       "settled: clean the contacts and "
                                                       "dump again to be sure."}
                                        << true;
            // An unstable byte that never settles costs 3 extra unit reads and ends with no file
            // written.
            row("unstable always")
                << false << false << Auto << Flaky::Always << 3 << 2
                << QStringList{"The cartridge reads differently each time at %1: clean the "
                               "contacts and dump again.",
                               "No file was written."}
                << false;
        }
    }

    void readsAgainWhereNoListVouches() {
        QFETCH(int, target);
        QFETCH(bool, known);
        QFETCH(bool, blank);
        QFETCH(DumpRequest::Confirm, confirm);
        QFETCH(Flaky, flaky);
        QFETCH(int, extraReads);
        QFETCH(int, passes);
        QFETCH(QStringList, lastLines);
        QFETCH(bool, saved);
        const Target &t = target == 0 ? kGb : kGba;
        std::vector<std::uint8_t> cartridge = image_of(t);
        if (blank)
            cartridge.assign(t.size, 0xFF);
        // The image as the reader presents it, not the raw cartridge, is what the table holds and
        // what the written file must equal.
        const std::vector<std::uint8_t> image = bench_.insert(t.console, cartridge, t.board);
        // The unstable range is the one byte flakyByte, start and end alike.
        if (flaky != Flaky::None)
            bench_.reader().addFlaky({t.flakyByte, t.flakyByte, flaky == Flaky::Always});
        test::TestTable table;
        table.add(image, "Confirmed");

        const QString path = out_.filePath(QTest::currentDataTag());
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldFile) == kOldFile.size());
        old.close();
        std::unique_ptr<DumpWorker> worker = console_workers(t.code)->makeDump();
        worker->request = {t.code, int(t.size), t.mmcType, path, confirm};
        // The table is attached only for known rows; otherwise nothing vouches for the image.
        if (known)
            worker->verify.knownDumps = &table.table;
        const WorkerTrace trace = run_worker(*worker);

        // The expected window reads are passes × units + extraReads, e.g. GBA unstable always: 2 ×
        // 32 + 3 = 67.
        const int units = int(t.size / t.unit);
        QCOMPARE(int(bench_.windowReads().size()), passes * units + extraReads);
        QCOMPARE(worker->result().reads, passes);
        QCOMPARE(trace.events.contains("pass 2"), passes == 2);
        if (passes == 2) {
            // The first read's bar ends, the second runs from its start.
            const int pass = int(trace.events.indexOf("pass 2"));
            // The first pass's progress is closed as 0/1 before "pass 2", and the second pass
            // restarts at 1 of the full size.
            QCOMPARE(trace.events.value(pass - 1), QString("progress 0/1"));
            QCOMPARE(trace.events.value(pass + 1), QString("progress 1/%1").arg(t.size));
        }
        QStringList expected;
        // Fills %1 with the range of the unit that holds the unstable byte, e.g. "0x4000-0x7fff"
        // for GB.
        for (const QString &line : lastLines)
            expected << (line.contains("%1") ? line.arg(t.unstableUnit) : line);
        // When nothing is saved, the outcome is 0, the last lines hold the failure, the old file
        // is untouched and no standing is reported.
        if (!saved) {
            QCOMPARE(trace.outcomes, QList<int>{0});
            QCOMPARE(trace.lines.mid(trace.lines.size() - expected.size()), expected);
            QCOMPARE(file_bytes(path), kOldFile);
            QVERIFY(trace.standings.isEmpty());
            return;
        }
        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(path) == bytes_of(image));
        QCOMPARE(worker->result().crc32, test::crc_of(image));
        if (flaky == Flaky::Once) {
            // With Flaky::Once the first line reports the unit that settled; a known image then
            // verifies as Passed, and an unknown one is Suspect.
            QCOMPARE(trace.lines.first(),
                     QString("Unstable read at %1: settled after 3 reads.").arg(t.unstableUnit));
            QCOMPARE(trace.standings, QList<int>{int(known ? Verification::Standing::Passed
                                                           : Verification::Standing::Suspect)});
        }
        // The lines of the second read follow the verification lines and precede the timing line.
        QCOMPARE(trace.lines.mid(trace.lines.size() - expected.size()), expected);
        // When no second-read line is expected, none appears anywhere in the log.
        if (expected.isEmpty())
            QVERIFY(trace.lines.filter("Second read").isEmpty());
        QVERIFY(!trace.timing.isEmpty());
    }

    // Cancel reaches the second read as it does the first: no file, the old one kept.
    void cancelInTheSecondRead() {
        // A GBA image that is not in any table, with Auto, so a second pass is due.
        const std::vector<std::uint8_t> image = bench_.insert(kGba.console, image_of(kGba));
        const QString path = out_.filePath("canceled.gba");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldFile) == kOldFile.size());
        old.close();
        std::unique_ptr<DumpWorker> worker = console_workers(kCodeGba)->makeDump();
        worker->request = {kCodeGba, int(kGba.size), 0, path, DumpRequest::Confirm::Auto};
        const int units = int(kGba.size / kGba.unit);
        int reads = 0;
        // Counts only window reads and cancels at the third unit read of the second pass (units +
        // 3).
        bench_.reader().setListeners(nullptr, [&](const devsim::ReadRecord &read) {
            if (read.file == devsim::DeviceFile::Window && ++reads == units + 3)
                worker->canceled();
        });
        const WorkerTrace trace = run_worker(*worker);
        // Clears the listener so that it cannot cancel workers in later tests.
        bench_.reader().setListeners(nullptr, nullptr);

        QCOMPARE(trace.outcomes, QList<int>{0});
        QCOMPARE(trace.lines.last(), QString("Dump canceled; no file was written."));
        QCOMPARE(worker->result().outcome, DumpResult::Outcome::Canceled);
        // Exactly units + 3 reads show that the cancel stopped reading right away.
        QCOMPARE(int(bench_.windowReads().size()), units + 3);
        QCOMPARE(file_bytes(path), kOldFile);
        QVERIFY(trace.events.contains("pass 2"));
    }
};

QTEST_GUILESS_MAIN(DumpConfirmTest)
#include "test_dump_confirm.moc"
