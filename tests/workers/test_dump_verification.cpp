// Every dump verifies the image it saved, through its console's row: the lines after the
// CRC, the verdict signal, and the outcome still last.
#include "console_table.h"
#include "console_workers.h"
#include "crc32.h"
#include "emulated_reader.h"
#include "known_lists.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

// Game Boy images get header type 0x01 so that the header names MBC1, matching the mmcType 1 the
// gb row dumps with.
std::vector<std::uint8_t> image_of(devsim::Console console, std::uint64_t size) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = console;
    wanted.size = size;
    if (console == devsim::Console::GB)
        wanted.gbType = 0x01; // MBC1
    return devsim::mkrom::buildImage(wanted);
}

// The log line the dump writes after its CRC-32 line, with the SHA-1 of the bytes as lower-case
// hex.
QString sha1_line(const QByteArray &bytes) {
    return "SHA-1: " + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// The verdict when no loaded list has a dump of this size and CRC-32.
const QString kUnknown = "Not verified: no known dump has this size and CRC-32.";

} // namespace

// Each row inserts a built cartridge, dumps it through its console's worker and checks the log
// lines from the verdict on, and the single standing the worker signals.
class DumpVerificationTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

private slots:
    void linesFollowTheCrc_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("size");    // of the cartridge
        QTest::addColumn<int>("romSize"); // dumped
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QStringList>("lines"); // after the SHA-1 line
        QTest::addColumn<int>("standing");

        // Standings are carried as ints so they compare with the ints in WorkerTrace::standings.
        const int unverified = int(Verification::Standing::Unverified);
        const int suspect = int(Verification::Standing::Suspect);
        QTest::newRow("md") << int(kCodeMd) << 0x80000 << 0x80000 << 0
                            << QStringList{kUnknown, "Header checksum: OK"} << unverified;
        QTest::newRow("gb") << int(kCodeGb) << 0x20000 << 0x20000 << 1
                            << QStringList{kUnknown, "Header checksum: OK", "Global checksum: OK"}
                            << unverified;
        QTest::newRow("gba") << int(kCodeGba) << 0x100000 << 0x100000 << 0
                             << QStringList{kUnknown, "Header checksum: OK"} << unverified;
        // The cartridge's address lines stop at 512 KiB, so a 1 MiB dump holds it twice.
        QTest::newRow("md read twice over")
            << int(kCodeMd) << 0x80000 << 0x100000 << 0
            << QStringList{kUnknown, "Header checksum: mismatch (header 0x%1, computed 0x%2)",
                           "Warning: the image repeats after 524288 bytes: the cartridge is probably 524288 "
                           "bytes. Dump again with that size.",
                           "Warning: the header says the ROM is 524288 bytes; this image is 1048576 bytes: "
                           "dump "
                           "again with ROM SIZE set to 524288."}
            << suspect;
    }

    void linesFollowTheCrc() {
        QFETCH(int, code);
        QFETCH(int, size);
        QFETCH(int, romSize);
        QFETCH(int, mmcType);
        QFETCH(QStringList, lines);
        QFETCH(int, standing);
        const auto console = devsim::Console(code);
        const std::vector<std::uint8_t> image =
            bench_.insert(console, image_of(console, std::uint64_t(size)));

        std::unique_ptr<DumpWorker> worker = console_workers(code)->makeDump();
        // The row's data tag is used as the file name, so every row saves to its own file.
        worker->fileName = out_.filePath(QTest::currentDataTag());
        worker->romSize = romSize;
        worker->mmcType = mmcType;
        const WorkerTrace trace = run_worker(*worker);

        QCOMPARE(trace.outcomes, QList<int>{1});
        const QByteArray saved = file_bytes(worker->fileName);
        QCOMPARE(saved.size(), romSize);
        QCOMPARE(trace.lines.value(2), sha1_line(saved));
        QStringList expected = lines;
        // Only the read-twice row dumps another size than the cartridge's.
        if (size != romSize) {
            // The MD checksum word sums every word from 0x200, so the second copy adds its
            // own sum again.
            const std::uint32_t stored = (image[0x18E] << 8) | image[0x18F];
            std::uint32_t computed = 0;
            // Big-endian words from 0x200 to the end of the dump: for the 1 MiB dump that is the
            // first copy's sum from 0x200, plus the whole second copy including its first 0x200
            // bytes, which the header's sum did not count.
            for (int i = 0x200; i < romSize; i += 2)
                computed += (std::uint8_t(saved[i]) << 8) | std::uint8_t(saved[i + 1]);
            // Both values are written as four zero-padded lower-case hex digits, the computed one
            // cut to its low 16 bits.
            expected[1] =
                expected[1].arg(stored, 4, 16, QChar('0')).arg(computed & 0xFFFF, 4, 16, QChar('0'));
        }
        // No list knows these images: the second read follows the verification lines.
        expected << "Second read: identical.";
        // From index 3 on: the verdict, the checks and warnings, then the second read.
        QCOMPARE(trace.lines.mid(3), expected);
        QCOMPARE(trace.standings, QList<int>{standing});
        // The outcome event stays last, after the verdict lines and the standing.
        QCOMPARE(trace.events.last(), QString("error 1"));
    }

    // A failed dump saves nothing and so verifies nothing.
    void failedDumpHasNoVerdict() {
        bench_.insert(devsim::Console::GBA, image_of(devsim::Console::GBA, 0x100000));
        // Reads fail after the third, so the dump fails before anything is saved.
        bench_.reader().failReadsAfter(3);
        std::unique_ptr<DumpWorker> worker = console_workers(kCodeGba)->makeDump();
        worker->fileName = out_.filePath("failed.gba");
        worker->romSize = 0x100000;
        const WorkerTrace trace = run_worker(*worker);
        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY(trace.standings.isEmpty());
        // No SHA-1 line, verdict or header check appears in the log at all.
        QVERIFY(trace.lines.filter(QRegularExpression("^(SHA-1|Verified|Not verified|Header)")).isEmpty());
    }

    // A dump worker verifies with the lists the process loaded.
    void loadedListVerifiesTheDump() {
        // Points XDG_DATA_HOME into the test's temporary folder before any list is loaded.
        qputenv("XDG_DATA_HOME", out_.filePath("data").toUtf8());
        const std::vector<std::uint8_t> &rom =
            bench_.insert(devsim::Console::GBA, image_of(devsim::Console::GBA, 0x100000));
        const QByteArray image(reinterpret_cast<const char *>(rom.data()), int(rom.size()));
        const QString dat = out_.filePath("club.dat");
        QFile file(dat);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A one-game list whose entry has the built image's size, its CRC-32 as eight hex digits
        // and its SHA-1, so the dump should match it.
        file.write(
            QString("<datafile><header><name>Club</name><version>7</version></header>"
                    "<game name=\"Cart\"><rom name=\"c.gba\" size=\"%1\" crc=\"%2\" sha1=\"%3\"/></game>"
                    "</datafile>")
                .arg(image.size())
                .arg(crc32(rom.data(), rom.size()), 8, 16, QChar('0'))
                .arg(QString(QCryptographicHash::hash(image, QCryptographicHash::Sha1).toHex()))
                .toUtf8());
        file.close();
        // An empty list back is required before the dump runs.
        QCOMPARE(load_known_lists({dat}), QStringList());

        std::unique_ptr<DumpWorker> worker = console_workers(kCodeGba)->makeDump();
        worker->fileName = out_.filePath("listed.gba");
        worker->romSize = 0x100000;
        const WorkerTrace trace = run_worker(*worker);
        (void)load_known_lists();
        // The verdict names the game and the list with its version.
        QCOMPARE(trace.lines.mid(3, 2), QStringList({"Verified: Cart (Club 7)", "Header checksum: OK"}));
        QCOMPARE(trace.standings, QList<int>{int(Verification::Standing::Passed)});
    }
};

QTEST_GUILESS_MAIN(DumpVerificationTest)
#include "test_dump_verification.moc"
