// The Mega Drive workers against the emulated reader: a synthetic linear cartridge whose
// first 8 KiB are forged to a title-database key.
#include "commands.h"
#include "emulated_reader.h"
#include "md/md_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

// The 8 KiB block whose CRC-32 keys the title table. For a known key, Info reads exactly this
// length from window offset 0 and nothing more.
constexpr std::size_t kLookupBlock = 0x2000;
// Each dump window read covers 128 KiB. A 0x500000 image therefore takes 40 reads, the last at
// 0x4E0000.
constexpr std::uint32_t kUnit = 0x20000;

// A Mega Drive image of `size` bytes whose first 8 KiB have the CRC-32 `key`.
std::vector<std::uint8_t> md_image(std::uint64_t size, std::uint32_t key = 0x12345678) {
    // The default key 0x12345678 is the one the unknown-cartridge tests forge too, so the table
    // answers no row for it.
    std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::MD, size);
    // Past the header, inside the lookup block.
    devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, key);
    return image;
}

} // namespace

// Every slot inserts its own cartridge into bench_ before running a worker. It then checks what
// the emulated reader recorded: the step names, the window reads with offset and length, and the
// contract violations.
class MdWorkersTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;
    // The dumped files land here; names carry the ROM size, so rows do not overwrite each other.
    test::EmulatedReader bench_;

    // Every Mega Drive image goes in on the "linear" board.
    void insert(const std::vector<std::uint8_t> &image) {
        bench_.insert(devsim::Console::MD, image, "linear");
    }

private slots:
    // key picks the row. report is the lines after the four device lines. romSize is the ROM-size
    // value the panel must hold afterwards.
    void infoReportsTheFirstRowWithTheKey_data() {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QStringList>("report");
        QTest::addColumn<int>("romSize"); // selected in the panel; 0: the panel keeps its choice

        const QString head = "--MD/GENS Cartridge information--";
        // 0xAC8C113E keys row 0, whose size is 512KB, so the panel's value becomes 512 × 1024 =
        // 524288.
        QTest::newRow("row 0") << 0xAC8C113Eu
                               << QStringList{head,
                                              "Title: James Bond 007 - The Duel (Jpn)",
                                              "Year: 1993",
                                              "Publisher: Tengen",
                                              QString::fromUtf8("Alt Title: 007 死闘 JAMES BOND THE DUEL ~ "
                                                                "007 Shitou - The Duel (Box)"),
                                              "Size: 512KB"}
                               << 524288;
        // The image is still 512 KiB (see the test). The report and the 1 MiB selection come from
        // the row, not from the cartridge.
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
    }

    // Each row's key goes into the same 512 KiB image, so the size can only come from the table
    // row.
    void infoReportsTheFirstRowWithTheKey() {
        QFETCH(quint32, key);
        QFETCH(QStringList, report);
        QFETCH(int, romSize);

        insert(md_image(0x80000, key));
        ModelHost host;
        // Row 5 is chosen first so that `before` is a known value; the row-500 case must leave it
        // untouched.
        host.model.chooseRow(SettingsList::RomSize, 5);
        const int before = host.model.romSizeValue();
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        // The first four lines are the device block; "\r\n" is its blank closing line.
        QCOMPARE(trace.lines.mid(0, 4), (QStringList{"--Device information--", "Driver label: PANTOGRAB",
                                                     "Device firmware: GEN_PCB02_FW310", "\r\n"}));
        QCOMPARE(trace.lines.mid(4), report);
        // romSize 0 marks a size with no matching option, for example 97KB, so the panel keeps
        // `before`.
        QCOMPARE(host.model.romSizeValue(), romSize ? romSize : before);
        // Info reports through lines only: no progress and no outcome.
        QVERIFY(trace.progress.isEmpty() && trace.outcomes.isEmpty());

        // One select, then the lookup block from window offset 0.
        QCOMPARE(bench_.steps(), (QStringList{"md_select", "read 0000"}));
        // A known key needs no size probes, so the only window read is the whole lookup block.
        QCOMPARE(bench_.windowReads().at(0).length, kLookupBlock);
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // A cartridge the table does not know: the header block, and the size the header claims
    // (end + 1) once the bus repeats the start at the next power of two and not at half of it,
    // rounded up to a ROM-size row. Where the bus disagrees, the first repeat from 128 KiB on.
    void infoSizesAnUnknownCartridge_data() {
        QTest::addColumn<int>("size"); // of the image
        QTest::addColumn<QString>("system");
        QTest::addColumn<quint32>("end");        // at 0x1A4
        QTest::addColumn<QStringList>("lines");  // after "Region: JUE"
        QTest::addColumn<int>("selected");       // 0: the panel keeps its row
        QTest::addColumn<QStringList>("probes"); // window reads after the block
        QTest::addColumn<bool>("saveRam");       // the header's "RA" field puts 32 KiB at 0x200001

        // These lines follow the "no ROM size" line when the header gives nothing to size by.
        const QStringList none{"Can not auto detect cartridge information",
                               "Please set ROM SIZE by yourself to dump the ROM", "\r\n"};
        const QString mega = "SEGA MEGA DRIVE";
        // End 0x7FFFF gives 0x80000. The half (0x40000) does not repeat the start and 0x80000
        // does, so two probes confirm it.
        QTest::newRow("512 KiB, confirmed")
            << 0x80000 << mega << 0x7FFFFu
            << QStringList{"The cartridge bus confirms the header's ROM size, 512KB.", "Size: 512KB"}
            << 0x80000 << QStringList{"read 40000", "read 80000"} << false;
        // 0x180000 is not a power of two. The next power is 0x200000 and its half is 0x100000. A
        // repeat at 2 MiB but not at 1 MiB confirms 1536KB, which has a row of its own.
        QTest::newRow("1536 KiB: repeats at 2 MiB")
            << 0x180000 << mega << 0x17FFFFu
            << QStringList{"The cartridge bus confirms the header's ROM size, 1536KB.", "Size: 1536KB"}
            << 0x180000 << QStringList{"read 100000", "read 200000"} << false;
        // 0x185CF + 1 = 0x185D0 = 99792 bytes, truncated to 97KB. The probes sit at 0x10000 and
        // 0x20000, and the size rounds up to the 128 KiB row.
        QTest::newRow("97 KiB: the 128 KiB row")
            << 0x20000 << mega << 0x185CFu
            << QStringList{"The cartridge bus confirms the header's ROM size, 97KB.", "Size: 128KB"}
            << 0x20000 << QStringList{"read 10000", "read 20000"} << false;
        // The half-and-power probes of the 512 KiB header disagree with a 1 MiB bus. The scan then
        // reads 0x20000, 0x40000, 0x80000 and 0x100000, and the first repeat is at 1 MiB.
        QTest::newRow("header says 512 KiB of 1 MiB")
            << 0x100000 << mega << 0x7FFFFu
            << QStringList{"The cartridge bus repeats the ROM after 1024KB, not after the header's 512KB.",
                           "Size: 1024KB"}
            << 0x100000 << QStringList{"read 40000", "read 80000", "read 20000",
                                       "read 40000", "read 80000", "read 100000"}
            << false;
        // The half probe, 0x100000, already repeats the 256 KiB image, so 0x200000 is never read.
        // The scan from 128 KiB finds the repeat at 0x40000.
        QTest::newRow("header says 2 MiB of 256 KiB")
            << 0x40000 << mega << 0x1FFFFFu
            << QStringList{"The cartridge bus repeats the ROM after 256KB, not after the header's 2048KB.",
                           "Size: 256KB"}
            << 0x40000 << QStringList{"read 100000", "read 20000", "read 40000"} << false;
        // End 0 gives no size: no probes follow, and the panel keeps its row 13.
        QTest::newRow("end address 0")
            << 0x80000 << mega << 0u << QStringList{"The header gives no ROM size."} + none << 0
            << QStringList() << false;
        // 0x5FFFFF + 1 is 6 MiB, past 5 MiB, so it is treated like end 0: the header gives no
        // size.
        QTest::newRow("end past 5 MiB")
            << 0x80000 << mega << 0x5FFFFFu << QStringList{"The header gives no ROM size."} + none << 0
            << QStringList() << false;
        // Save RAM answers at 0x200000, where the repeat of a 2 MiB ROM would: the half decides.
        QTest::newRow("2 MiB with save RAM at 0x200000")
            << 0x200000 << mega << 0x1FFFFFu
            << QStringList{"The cartridge bus confirms the header's ROM size, 2048KB.", "Size: 2048KB",
                           "Save RAM: 0x200001-0x20ffff, odd bytes, 32768 bytes."}
            << 0x200000 << QStringList{"read 100000"} << true;
    }

    // Builds the header by hand: the end address, an optional save-RAM field, then the lookup key
    // last.
    void infoSizesAnUnknownCartridge() {
        QFETCH(int, size);
        QFETCH(QString, system);
        QFETCH(quint32, end);
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(QStringList, probes);
        QFETCH(bool, saveRam);
        // The builder's image is edited in place before its key is forged.
        std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::MD, std::uint64_t(size));
        // The end address is stored big-endian at 0x1A4. For example, 0x7FFFF is written as 00 07
        // FF FF.
        for (int i = 0; i < 4; ++i)
            image[0x1A4 + i] = std::uint8_t(end >> (24 - 8 * i));
        // "RA", type 0xF8 (odd bytes), 0x20, start 0x00200001, end 0x0020FFFF: 32 KiB on odd
        // addresses from 0x200000 on.
        const std::uint8_t field[12] = {'R', 'A', 0xF8, 0x20, 0x00, 0x20, 0x00, 0x01, 0x00, 0x20, 0xFF, 0xFF};
        if (saveRam)
            std::copy(std::begin(field), std::end(field), image.begin() + 0x1B0);
        // 0x1A4 and 0x1B0 lie inside the first 8 KiB, so the edits changed its CRC. Forging again
        // keeps the row-less key.
        devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, 0x12345678);
        insert(image);
        // With 0x5A bytes in save RAM, 0x200000 shows RAM rather than a repeat of the ROM start.
        // So only the half, 0x100000, is probed.
        if (saveRam)
            QVERIFY(bench_.loadSave(std::vector<std::uint8_t>(0x8000, 0x5A)));
        ModelHost host;
        // Row 13's value, 5242880, is what rows with selected 0 must still show.
        host.model.chooseRow(SettingsList::RomSize, 13);
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        // The two checksum bytes at 0x18E–0x18F print as four lowercase hex digits, each byte
        // zero-padded.
        const QString checksum = QString("Checksum: 0x%1%2")
                                     .arg(image[0x18E], 2, 16, QChar('0'))
                                     .arg(image[0x18F], 2, 16, QChar('0'));
        QCOMPARE(trace.lines.mid(4, 8),
                 (QStringList{
                     "--MD/GENS Cartridge header--", "System: " + system, "Domestic name: PANTOGRAB TEST",
                     "Overseas name: PANTOGRAB TEST", "Serial: GM 00000000-00", checksum,
                     QString("ROM addresses: 0x000000-0x%1").arg(end, 6, 16, QChar('0')), "Region: JUE"}));
        QCOMPARE(trace.lines.mid(12), lines);
        QCOMPARE(host.model.romSizeValue(), selected ? selected : 5242880);
        // "read 0000" is the lookup block; every size probe comes after it.
        QCOMPARE(bench_.steps(), (QStringList{"md_select", "read 0000"} + probes));
    }

    // The header's extra-memory field ("RA" at 0x1B0) names the save RAM: its addresses, which
    // bytes of each word it takes, and its size in bytes, which the panel selects where it has
    // the row.
    void infoDecodesTheSaveRamField_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("end");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("selected"); // 0: the panel keeps its row

        // Odd bytes from 0x200001 to 0x203FFF: (0x3FFE / 2) + 1 = 0x2000 = 8192 bytes.
        QTest::newRow("odd bytes, 8 KiB") << 0xF8 << 0x200001u << 0x203FFFu
                                          << "Save RAM: 0x200001-0x203fff, odd bytes, 8192 bytes." << 8192;
        // Even bytes from 0x200000 to 0x20FFFE: (0xFFFE / 2) + 1 = 0x8000 = 32768 bytes.
        QTest::newRow("even bytes, 32 KiB")
            << 0xF0 << 0x200000u << 0x20FFFEu << "Save RAM: 0x200000-0x20fffe, even bytes, 32768 bytes."
            << 32768;
        // Both bytes of each word: 0x20FFFF − 0x200000 + 1 = 65536 bytes.
        QTest::newRow("16-bit, 64 KiB")
            << 0xE0 << 0x200000u << 0x20FFFFu
            << "Save RAM: 0x200000-0x20ffff, both bytes of each word, 65536 bytes." << 65536;
        // (0x3FE / 2) + 1 = 512 bytes. The RAM-size list has no 512 row, so the panel keeps 128 K.
        QTest::newRow("odd bytes, 512 bytes: no row")
            << 0xF8 << 0x200001u << 0x2003FFu << "Save RAM: 0x200001-0x2003ff, odd bytes, 512 bytes." << 0;
    }

    void infoDecodesTheSaveRamField() {
        QFETCH(int, type);
        QFETCH(quint32, start);
        QFETCH(quint32, end);
        QFETCH(QString, line);
        QFETCH(int, selected);
        std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::MD, 0x80000);
        // The field as laid out at 0x1B0: "RA", the type byte, 0x20, then the start and end
        // addresses, each big-endian.
        const std::uint8_t field[12] = {'R',
                                        'A',
                                        std::uint8_t(type),
                                        0x20,
                                        std::uint8_t(start >> 24),
                                        std::uint8_t(start >> 16),
                                        std::uint8_t(start >> 8),
                                        std::uint8_t(start),
                                        std::uint8_t(end >> 24),
                                        std::uint8_t(end >> 16),
                                        std::uint8_t(end >> 8),
                                        std::uint8_t(end)};
        std::copy(std::begin(field), std::end(field), image.begin() + 0x1B0);
        // The field lies inside the lookup block, so the key is forged again to stay row-less.
        devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, 0x12345678);
        insert(image);
        ModelHost host;
        host.model.chooseRow(SettingsList::RamSize, 3); // 128 K
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        // The save-RAM line ends the report.
        QCOMPARE(trace.lines.last(), line);
        // 131072 is the 128 K row chosen above, kept when no row matches.
        QCOMPARE(host.model.ramSizeValue(), selected ? selected : 131072);
    }

    // Without "SEGA" at 0x100 the header is not read at all.
    void infoIgnoresAHeaderWithoutSega() {
        std::vector<std::uint8_t> image = md_image(0x80000);
        image[0x100] = 'X';
        devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, 0x12345678);
        insert(image);
        ModelHost host;
        mdThreadInfo info;
        info.tabGui = &host;

        const WorkerTrace trace = run_worker(info);

        QCOMPARE(trace.lines.mid(4),
                 (QStringList{"Can not auto detect cartridge information",
                              "Please set ROM SIZE by yourself to dump the ROM", "\r\n"}));
        // Without "SEGA" there are no probes: only the select and the lookup block.
        QCOMPARE(bench_.steps(), (QStringList{"md_select", "read 0000"}));
    }

    void dumpReadsUnitsAndSavesTheImage_data() {
        QTest::addColumn<int>("romSize");
        QTest::newRow("128 KiB, one unit") << 0x20000;
        // 0x500000 / 0x20000 gives 40 units.
        QTest::newRow("5120 KiB, 40 units") << 0x500000;
    }

    void dumpReadsUnitsAndSavesTheImage() {
        QFETCH(int, romSize);
        const std::vector<std::uint8_t> image = md_image(static_cast<std::uint64_t>(romSize));
        insert(image);
        mdThreadDump dump;
        dump.fileName = out_.filePath(QString("dump-%1.md").arg(romSize));
        // The size is set on the worker directly, not through the panel.
        dump.romSize = romSize;
        // One read: these tests follow the steps of a single read.
        dump.request.confirm = DumpRequest::Confirm::Never;

        const WorkerTrace trace = run_worker(dump);

        // Both rows are whole multiples of kUnit, so the division is exact.
        const int units = romSize / static_cast<int>(kUnit);
        // Progress opens with (1, romSize) and closes with (1, 1). In between comes each unit's
        // offset: for 128 KiB, {1,0x20000}, {0,0x20000}, {1,1}.
        QList<QPair<int, int>> progress{{1, romSize}};
        for (int i = 0; i < units; ++i)
            progress << qMakePair(i * static_cast<int>(kUnit), romSize);
        progress << qMakePair(1, 1);
        QCOMPARE(trace.progress, progress);
        // A single outcome, 1, for the one successful read.
        QCOMPARE(trace.outcomes, QList<int>{1});
        // The timing line ends the log; the run's result (its verdict) comes before the outcome.
        QCOMPARE(trace.events.mid(trace.events.size() - 4, 2),
                 (QStringList{"log " + trace.timing, "progress 1/1"}));
        QVERIFY(trace.events.at(trace.events.size() - 2).startsWith("verification "));
        QCOMPARE(trace.events.last(), QString("error 1"));
        QVERIFY2(trace.timing.startsWith(QString("Read %1 bytes in ").arg(romSize)),
                 qPrintable(trace.timing));

        // The first line joins the success text and the path with no space; the CRC line of the
        // whole image follows.
        QCOMPARE(trace.lines.mid(0, 2), (QStringList{"Save file success." + dump.fileName, crc_line(image)}));
        QVERIFY(file_bytes(dump.fileName) == bytes_of(image));

        const auto reads = bench_.windowReads();
        // One window read per unit. The last one starts one unit before the end and reads a full
        // unit.
        QCOMPARE(int(reads.size()), units);
        QCOMPARE(reads.back().offset, std::uint64_t(romSize) - kUnit);
        QCOMPARE(reads.back().length, std::size_t(kUnit));
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // After another console's run the reader is in that console's mode; the dump selects
    // the Mega Drive slot itself before its first read.
    void dumpSelectsTheConsoleBeforeReading() {
        // A 256 KiB cartridge dumped right after the reader is put in Game Boy mode.
        const std::vector<std::uint8_t> image = md_image(0x40000);
        insert(image);
        QVERIFY(find_device(""));
        // These GB commands leave the reader in another console's mode before the Mega Drive dump
        // runs.
        QVERIFY(send_sector(device_prepare_gb()) && send_sector(gb_select()));
        bench_.restart();
        mdThreadDump dump;
        dump.fileName = out_.filePath("selected.md");
        dump.romSize = 0x40000;
        // One read: these tests follow the steps of a single read.
        dump.request.confirm = DumpRequest::Confirm::Never;

        const WorkerTrace trace = run_worker(dump);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(dump.fileName) == bytes_of(image));
        // The dump's own steps must open with md_select, before any read.
        QCOMPARE(bench_.steps().mid(0, 2), (QStringList{"md_select", "read 0000"}));
    }
};

// A Qt test main without a GUI event loop.
QTEST_GUILESS_MAIN(MdWorkersTest)
#include "test_md_workers.moc"
