// The Mega Drive workers against the emulated reader: a synthetic linear cartridge whose
// first 8 KiB are forged to a title-database key.
#include "md/md_workers.h"
#include "sim_platform.h"
#include "worker_harness.h"

#include "commands.h"
#include "device_link.h"
#include "devsim/boards/registry.h"
#include "devsim/checksums.h"
#include "devsim/mkrom/builder.h"
#include "devsim/reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

constexpr std::size_t kLookupBlock = 0x2000;
constexpr std::uint32_t kUnit = 0x20000;

// A Mega Drive image of `size` bytes whose first 8 KiB have the CRC-32 `key`.
std::vector<std::uint8_t> md_image(std::uint64_t size, std::uint32_t key = 0x12345678) {
    std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::MD, size);
    // Past the header, inside the lookup block.
    devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, key);
    return image;
}

QByteArray bytes_of(const std::vector<std::uint8_t> &image) {
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<int>(image.size()));
}

QByteArray file_bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The reader with a cartridge in its slot, behind the client's real device link.
class Bench {
public:
    explicit Bench(const std::vector<std::uint8_t> &image)
        : reader_(devsim::makeCartridge(devsim::Console::MD, devsim::Rom(image), "linear")) {
        reset_device_state();
        sim_.addDrive("/sim/reader", &reader_);
    }
    ~Bench() { reset_device_state(); }

    devsim::Reader &reader() { return reader_; }
    // Uncached reads off the 1024-byte grid or into unaligned memory: real drives refuse them.
    int contractViolations() const { return sim_.contractViolations(); }

private:
    devsim::Reader reader_;
    test::InstalledSimPlatform sim_;
};

} // namespace

class MdWorkersTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;

private slots:
    void infoReportsTheFirstRowWithTheKey_data() {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<int>("romSize"); // selected in the panel; 0: the panel keeps its choice

        const QString head = "--MD/GENS Cartridge information--";
        QTest::newRow("row 0") << 0xAC8C113Eu
                               << QStringList{head,
                                              "Title: James Bond 007 - The Duel (Jpn)",
                                              "Year: 1993",
                                              "Publisher: Tengen",
                                              QString::fromUtf8("Alt Title: 007 死闘 JAMES BOND THE DUEL ~ "
                                                                "007 Shitou - The Duel (Box)"),
                                              "Size: 512KB"}
                               << 524288;
        QTest::newRow("row 2, 1 MiB") << 0x9F3374B7u
                                      << QStringList{head,
                                                     "Title: Shi Liu Zhang Ma Jiang (Chi)",
                                                     "Year: 199?",
                                                     "Publisher: City Man",
                                                     QString::fromUtf8("Alt Title: 十六張麻將"),
                                                     "Size: 1024KB"}
                                      << 1048576;
        // Rows 1274 and 1275 share their first 8 KiB: the earlier row answers.
        QTest::newRow("key of row 1275") << 0x9FD07B6Au << QStringList{head,
                                                                       "Title: Sonic & Knuckles (World)",
                                                                       "Year: 19??",
                                                                       "Publisher: ????",
                                                                       "Alt Title: ????",
                                                                       "Size: 2048KB"}
                                         << 2097152;
        // 0x185D0 bytes: the KiB are truncated, and no ROM-size option has that value.
        QTest::newRow("row 500") << 0x0647AFCDu << QStringList{head,          "Title: Frog Dude (Prototype)",
                                                               "Year: 1993",  "Publisher: Twilight",
                                                               "Alt Title: ", "Size: 97KB"}
                                 << 0;
        QTest::newRow("unknown key") << 0x12345678u
                                     << QStringList{"Can not auto detect cartridge information",
                                                    "Please set ROM SIZE by yourself to dump the ROM", "\r\n"}
                                     << 0;
    }

    void infoReportsTheFirstRowWithTheKey() {
        QFETCH(quint32, key);
        QFETCH(QStringList, report);
        QFETCH(int, romSize);

        Bench bench(md_image(0x80000, key));
        ModelHost host;
        host.model.chooseRow(SettingsList::RomSize, 5);
        const int before = host.model.romSizeValue();
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        QCOMPARE(trace.lines.mid(0, 4), (QStringList{"--Device information--", "Driver label: PANTOGRAB",
                                                     "Device firmware: GEN_PCB02_FW310", "\r\n"}));
        QCOMPARE(trace.lines.mid(4), report);
        QCOMPARE(host.model.romSizeValue(), romSize ? romSize : before);
        QVERIFY(trace.progress.isEmpty() && trace.outcomes.isEmpty());

        // One select, then the lookup block from window offset 0.
        const auto commands = bench.reader().commandLog();
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(commands[0].name, std::string("md_select"));
        std::vector<devsim::ReadRecord> window;
        for (const auto &read : bench.reader().readLog())
            if (read.file == devsim::DeviceFile::Window)
                window.push_back(read);
        QCOMPARE(window.size(), std::size_t(1));
        QCOMPARE(window[0].offset, std::uint64_t(0));
        QCOMPARE(window[0].length, kLookupBlock);
        QVERIFY(commands[0].sequence < window[0].sequence);
        QCOMPARE(bench.contractViolations(), 0);
    }

    // A lookup over bytes that never arrived would name some cartridge; the run says
    // where reading stopped and leaves the panel alone.
    void infoThatCannotReadReportsNoCartridge() {
        Bench bench(md_image(0x80000, 0xAC8C113E));
        bench.reader().failReadsAfter(0);
        ModelHost host;
        const int before = host.model.romSizeValue();
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        QCOMPARE(trace.lines.size(), 5);
        QVERIFY2(trace.lines[4].contains("window offset 0x0"), qPrintable(trace.lines[4]));
        QCOMPARE(host.model.romSizeValue(), before);
    }

    void dumpReadsUnitsAndSavesTheImage_data() {
        QTest::addColumn<int>("romSize");
        QTest::newRow("128 KiB, one unit") << 0x20000;
        QTest::newRow("5120 KiB, 40 units") << 0x500000;
    }

    void dumpReadsUnitsAndSavesTheImage() {
        QFETCH(int, romSize);
        const std::vector<std::uint8_t> image = md_image(static_cast<std::uint64_t>(romSize));
        Bench bench(image);
        mdThreadDump dump;
        dump.fileName = out_.filePath(QString("dump-%1.md").arg(romSize));
        dump.romSize = romSize;

        const WorkerTrace trace = run_worker(dump);

        const int units = romSize / static_cast<int>(kUnit);
        QList<QPair<int, int>> progress{{1, romSize}};
        for (int i = 0; i < units; ++i)
            progress << qMakePair(i * static_cast<int>(kUnit), romSize);
        progress << qMakePair(1, 1);
        QCOMPARE(trace.progress, progress);
        QCOMPARE(trace.outcomes, QList<int>{1});
        // The timing line comes just before the outcome.
        QCOMPARE(trace.events.mid(trace.events.size() - 3),
                 (QStringList{"log " + trace.timing, "progress 1/1", "error 1"}));
        QVERIFY2(trace.timing.startsWith(QString("Read %1 bytes in ").arg(romSize)),
                 qPrintable(trace.timing));

        const QString crc = QString::number(devsim::crc32(image.data(), image.size()), 16);
        QCOMPARE(trace.lines, (QStringList{"Save file success." + dump.fileName, "File CRC: 0x" + crc}));
        QVERIFY(file_bytes(dump.fileName) == bytes_of(image));

        QList<QPair<std::uint64_t, std::size_t>> reads;
        for (const auto &read : bench.reader().readLog())
            if (read.file == devsim::DeviceFile::Window)
                reads << qMakePair(read.offset, read.length);
        QCOMPARE(reads.size(), units);
        QCOMPARE(reads.last(), qMakePair(std::uint64_t(romSize) - kUnit, std::size_t(kUnit)));
        QCOMPARE(bench.contractViolations(), 0);
    }

    // After another console's run the reader is in that console's mode; the dump selects
    // the Mega Drive slot itself before its first read.
    void dumpSelectsTheConsoleBeforeReading() {
        const std::vector<std::uint8_t> image = md_image(0x40000);
        Bench bench(image);
        QVERIFY(find_device(""));
        QVERIFY(device_prepare_gb() && gb_select());
        bench.reader().clearLogs();
        mdThreadDump dump;
        dump.fileName = out_.filePath("selected.md");
        dump.romSize = 0x40000;

        const WorkerTrace trace = run_worker(dump);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(dump.fileName) == bytes_of(image));
        const auto commands = bench.reader().commandLog();
        QCOMPARE(commands.size(), std::size_t(1));
        QCOMPARE(commands[0].name, std::string("md_select"));
        for (const auto &read : bench.reader().readLog())
            QVERIFY(read.file != devsim::DeviceFile::Window || read.sequence > commands[0].sequence);
    }

    // A unit that could not be read fails the dump with where it stopped; a file already
    // at the chosen path stays as it was.
    void dumpWithAFailedReadKeepsTheExistingFile() {
        Bench bench(md_image(0x80000));
        bench.reader().failReadsAfter(2);
        mdThreadDump dump;
        dump.fileName = out_.filePath("kept.md");
        {
            QFile existing(dump.fileName);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("an earlier dump");
        }
        dump.romSize = 0x80000;

        const WorkerTrace trace = run_worker(dump);

        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY2(trace.lines.join('\n').contains("window offset 0x40000"),
                 qPrintable(trace.lines.join('\n')));
        QVERIFY(!trace.lines.join('\n').contains("Save file success."));
        QCOMPARE(file_bytes(dump.fileName), QByteArray("an earlier dump"));
    }
};

QTEST_GUILESS_MAIN(MdWorkersTest)
#include "test_md_workers.moc"
