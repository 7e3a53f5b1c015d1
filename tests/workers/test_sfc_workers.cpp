// The Super Famicom workers against the emulated reader's boards: what Info logs and selects
// from the title database or the header, and dumps equal to the cartridge byte for byte,
// with the bank-register writes each board needs.
#include "emulated_reader.h"
#include "sfc/sfc_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using namespace pantograb;
using devsim::mkrom::SfcMap;

namespace {

constexpr int kSfcCode = 15;
constexpr int M = 0x100000;
constexpr int kMbit = 131072;

struct Cartridge {
    SfcMap map;
    int size;
    int type = 0x00;
    int ramExponent = 0;
    std::string title = "PANTOGRAB TEST";
    int mapMode = -1; // -1: the map's own
};

std::vector<std::uint8_t> sfc_image(const Cartridge &cart) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::SFC;
    wanted.size = std::uint64_t(cart.size);
    wanted.sfcMap = cart.map;
    wanted.sfcType = std::uint8_t(cart.type);
    wanted.sfcRamExponent = std::uint8_t(cart.ramExponent);
    wanted.title = cart.title;
    if (cart.mapMode >= 0)
        wanted.sfcMapMode = std::uint8_t(cart.mapMode);
    return devsim::mkrom::buildImage(wanted);
}

// Where the bytes of the header block (bus 0x00:E000-FFFF) lie in a LoROM image.
constexpr std::size_t kLoRomBlock = 0x6000;

} // namespace

Q_DECLARE_METATYPE(Cartridge)

class SfcWorkersTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

    // Inserts the image on the board its header names (the 48 Mbit board for type 0x45).
    void insert(const std::vector<std::uint8_t> &image, const std::string &board = "") {
        bench_.insert(devsim::Console::SFC, image, board);
    }

    // Log lines after the device lines, and the panel's selections, in the order they
    // happened: "log TEXT" and "select LIST VALUE".
    QStringList identify(ModelHost &host) { return run_info_worker<sfcThreadInfo>(host).mid(4); }

    WorkerTrace dump(int mmcType, int romSize, const QString &fileName) {
        sfcThreadDump worker;
        worker.fileName = fileName;
        worker.romSize = romSize;
        // One read: these tests follow the steps of a single read.
        worker.request.confirm = DumpRequest::Confirm::Never;
        worker.mmcType = mmcType;
        return run_worker(worker);
    }

    // Bus writes as "ADDRESS=VALUE" and the bus address of each window read after its
    // sfc_set_a23, in order.
    QStringList bus_steps() {
        std::vector<std::pair<std::uint64_t, QString>> steps;
        std::uint32_t a23 = 0;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> latches;
        for (const devsim::CommandRecord &c : bench_.reader().commandLog()) {
            if (c.name == "sfc_bus_write")
                steps.emplace_back(c.sequence, QString("%1=%2")
                                                   .arg(c.fields.at(0).second, 6, 16, QChar('0'))
                                                   .arg(c.fields.at(1).second));
            else if (c.name == "sfc_set_a23")
                latches.emplace_back(c.sequence, c.fields.at(0).second);
        }
        for (const devsim::ReadRecord &r : bench_.windowReads()) {
            for (const auto &latch : latches)
                if (latch.first < r.sequence)
                    a23 = latch.second;
            steps.emplace_back(r.sequence, QString("read %1").arg((a23 << 23) | r.offset, 6, 16, QChar('0')));
        }
        std::sort(steps.begin(), steps.end());
        QStringList list;
        for (const auto &step : steps)
            list << step.second;
        return list;
    }

private slots:
    void initTestCase() { QVERIFY(out_.isValid()); }

    // Cartridges the database does not know: the header decides, and every list of the
    // panel starts on another row so that each selection shows.
    void infoDecodesTheHeader_data() {
        QTest::addColumn<Cartridge>("cart");
        QTest::addColumn<QStringList>("expected");
        const QString head = "log --SFC/SNES Cartridge information--";
        const QString rule = "log <hr><br>";

        QTest::newRow("LoROM") << Cartridge{SfcMap::LoRom, 4 * kMbit, 0x02, 3}
                               << QStringList{head,
                                              "log Title: PANTOGRAB TEST       ",
                                              "log ROM SIZE: 4Mbit",
                                              "log RAM SIZE: 8Kbytes",
                                              rule,
                                              "select 1 524288",
                                              "select 3 8192",
                                              "select 0 1"};
        QTest::newRow("HiROM") << Cartridge{SfcMap::HiRom, 32 * kMbit, 0x02, 5, "HIROM GAME"}
                               << QStringList{head,
                                              "log Title: HIROM GAME           ",
                                              "log ROM SIZE: 32Mbit",
                                              "log RAM SIZE: 32Kbytes",
                                              rule,
                                              "select 1 4194304",
                                              "select 3 32768",
                                              "select 0 2"};
        // The 48 Mbit board answers only in its LoROM area below bank 0x40, and its header
        // says HiROM-ish things; it is read through its page registers, so LOROM.
        QTest::newRow("48 Mbit board") << Cartridge{SfcMap::LoRom, 6 * M, 0x45, 3, "STAR OCEAN", 0x31}
                                       << QStringList{head,
                                                      "log Title: STAR OCEAN           ",
                                                      "log ROM SIZE: 48Mbit",
                                                      "log RAM SIZE: 8Kbytes",
                                                      rule,
                                                      "select 1 6291456",
                                                      "select 3 8192",
                                                      "select 0 1"};
        // Super FX without the extended header: the LoROM copy of the developer byte is not 0x33.
        QTest::newRow("Super FX") << Cartridge{SfcMap::LoRom, 8 * kMbit, 0x13, 0, "STARFOX2"}
                                  << QStringList{head,
                                                 "log Title: STARFOX2             ",
                                                 "log ROM SIZE: 8Mbit",
                                                 "log RAM SIZE: 64Kbytes",
                                                 rule,
                                                 "select 1 1048576",
                                                 "select 3 65536",
                                                 "select 0 1"};
        QTest::newRow("size unknown") << Cartridge{SfcMap::LoRom, 12 * kMbit, 0xF3, 0, "ROCKMAN XX"}
                                      << QStringList{head,
                                                     "log Title: ROCKMAN XX           ",
                                                     "log ROM SIZE: 0Mbit",
                                                     "log RAM SIZE: 0Kbytes",
                                                     rule,
                                                     "log Can not auto detect cartridge information",
                                                     "log Please set ROM SIZE by yourself to dump the ROM",
                                                     "log \r\n",
                                                     "select 3 0",
                                                     "select 0 1"};
    }

    void infoDecodesTheHeader() {
        QFETCH(Cartridge, cart);
        QFETCH(QStringList, expected);
        insert(sfc_image(cart));
        ModelHost host;
        host.model.setConsole(kSfcCode);
        host.model.selectByValue(SettingsList::MmcType, 4);
        host.model.selectByValue(SettingsList::RomSize, 96 * kMbit);
        host.model.selectByValue(SettingsList::RamSize, 131072);

        QStringList order = identify(host);
        // Selections arrive after the lines that precede them; compare each kind in order.
        QCOMPARE(order.filter(QRegularExpression("^log ")), expected.filter(QRegularExpression("^log ")));
        QCOMPARE(order.filter(QRegularExpression("^select ")),
                 expected.filter(QRegularExpression("^select ")));
    }

    // A key found in the database: the row's names and sizes, then a dump with what Info
    // selected saves the 48 Mbit cartridge byte for byte.
    void databaseHitThenDump() {
        std::vector<std::uint8_t> image = sfc_image({SfcMap::LoRom, 6 * M, 0x45, 3, "STAR OCEAN", 0x32});
        devsim::mkrom::forgeCrc32(image.data() + kLoRomBlock, 0x2000, 0x100, 0x74D8DFAB);
        insert(image);
        ModelHost host;
        host.model.setConsole(kSfcCode);

        const QStringList order = identify(host);
        QCOMPARE(order.filter(QRegularExpression("^log ")),
                 (QStringList{"log --SFC/SNES Cartridge information--", "log Title: Star Ocean (Jpn)",
                              "log Company: Enix", "log Year: 1996",
                              "log Alt name: " + QString::fromUtf8("スターオーシャン"),
                              "log ROM SIZE: 48Mbit", "log RAM SIZE: 8Kbytes", "log <hr><br>"}));
        QCOMPARE(host.model.romSizeValue(), 6 * M);
        QCOMPARE(host.model.ramSizeValue(), 8192);
        QCOMPARE(host.model.mmcTypeValue(), 1);

        const QString file = out_.filePath("star-ocean.sfc");
        const WorkerTrace trace = dump(host.model.mmcTypeValue(), host.model.romSizeValue(), file);
        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(trace.lines.contains(crc_line(image)));
        QVERIFY(file_bytes(file) == bytes_of(image));
    }

    // A row without a ROM size names the cartridge; its header then gives the sizes.
    void aRowWithoutSizeLeavesTheSizesToTheHeader() {
        std::vector<std::uint8_t> image = sfc_image({SfcMap::HiRom, 16 * kMbit, 0x02, 1, "NAMED ONLY"});
        insert(image);
        const std::uint32_t key = ::crc32(0L, image.data() + 0xE000, 0x2000);
        const char16_t texts[] = u"\0Named Only (Jpn)\0"
                                 u"1994\0"
                                 u"Maker";
        const SfcTitleRecord rows[] = {
            {WideText{1}, WideText{18}, WideText{23}, WideText{}, 0, 0x8000, 1, 0, key},
        };
        ModelHost host;
        host.model.setConsole(kSfcCode);
        QStringList lines;
        WorkerIo io;
        io.context = "sfcThreadInfo";
        io.event = [&lines](const LogEvent &event) { lines << event.signalText(); };
        QVERIFY(find_device("")); // the header's single bytes are read from the reader

        InfoFindings found;
        found.onSelect = [&host](const Selection &chosen) {
            request_selection(&host, chosen.list, chosen.value);
        };
        sfc::report_cartridge(io, found, image.data() + 0xE000,
                              DataTable<SfcTitleRecord>{rows, 1, "", texts});
        QCoreApplication::sendPostedEvents();

        QCOMPARE(lines, (QStringList{"--SFC/SNES Cartridge information--", "Title: Named Only (Jpn)",
                                     "Company: Maker", "Year: 1994", "Alt name: ", "ROM SIZE: 0Mbit",
                                     "RAM SIZE: 32Kbytes", "<hr><br>", "--SFC/SNES Cartridge information--",
                                     "Title: NAMED ONLY           ", "ROM SIZE: 16Mbit", "RAM SIZE: 2Kbytes",
                                     "<hr><br>"}));
        QCOMPARE(host.model.romSizeValue(), 2 * M);
        QCOMPARE(host.model.ramSizeValue(), 2048);
        QCOMPARE(host.model.mmcTypeValue(), 2);
    }

    void aFailedReadLeavesThePanel() {
        insert(sfc_image({SfcMap::LoRom, 4 * kMbit, 0x02, 3}));
        bench_.reader().failReadsAfter(1); // the header block arrives, the RAM-size byte does not
        ModelHost host;
        host.model.setConsole(kSfcCode);
        host.model.selectByValue(SettingsList::RamSize, 131072);

        const QStringList order = identify(host);
        QCOMPARE(order.size(), 1);
        QVERIFY2(order[0].startsWith("log Can not read the cartridge at window offset 0xffd8"),
                 qPrintable(order[0]));
        QCOMPARE(host.model.ramSizeValue(), 131072);
    }

    void dumpsByteForByte_data() {
        QTest::addColumn<Cartridge>("cart");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<int>("saveRam"); // bytes of save RAM on the board
        QTest::newRow("LoROM 8 Mbit") << Cartridge{SfcMap::LoRom, 1 * M} << "" << 1 << 0;
        QTest::newRow("LoROM 32 Mbit") << Cartridge{SfcMap::LoRom, 4 * M} << "" << 1 << 0;
        // Banks 0x70-0x7D show the RAM in their lower half and the ROM in their upper half.
        QTest::newRow("LoROM 32 Mbit, 32 KiB save RAM")
            << Cartridge{SfcMap::LoRom, 4 * M} << "" << 1 << 0x8000;
        QTest::newRow("HiROM 32 Mbit") << Cartridge{SfcMap::HiRom, 4 * M} << "" << 2 << 0;
        QTest::newRow("ExHiROM 48 Mbit") << Cartridge{SfcMap::ExHiRom, 6 * M} << "" << 3 << 0;
        QTest::newRow("ExHiROM read as HIROM") << Cartridge{SfcMap::ExHiRom, 6 * M} << "" << 2 << 0;
        QTest::newRow("48 Mbit board") << Cartridge{SfcMap::LoRom, 6 * M, 0x45} << "sdd1" << 1 << 0;
    }

    void dumpsByteForByte() {
        QFETCH(Cartridge, cart);
        QFETCH(QString, board);
        QFETCH(int, mmcType);
        QFETCH(int, saveRam);
        const std::vector<std::uint8_t> image = sfc_image(cart);
        insert(image, board.toStdString());
        if (saveRam > 0)
            QVERIFY(bench_.loadSave(std::vector<std::uint8_t>(std::size_t(saveRam), 0xA5)));
        const QString file = out_.filePath(QString("%1.sfc").arg(QTest::currentDataTag()));

        const WorkerTrace trace = dump(mmcType, cart.size, file);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(trace.lines.mid(0, 2), (QStringList{"Save file success." + file, crc_line(image)}));
        QVERIFY(file_bytes(file) == bytes_of(image));
        QCOMPARE(trace.progress.first(), qMakePair(1, cart.size));
        for (int i = 1; i < trace.progress.size() - 1; ++i)
            QCOMPARE(trace.progress[i], qMakePair(i * 0x8000, cart.size));
        QCOMPARE(trace.progress.size(), cart.size / 0x8000 + 2);
        QCOMPARE(trace.progress.last(), qMakePair(1, 1));
    }

    // Which bus addresses each reader reads, and the register writes before them.
    void readersAddressTheBus_data() {
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<int>("romSize");
        QTest::addColumn<QStringList>("expected"); // the steps around the named blocks
        QTest::addColumn<QList<int>>("blocks");

        // LoROM: bank n at 0x8000, where save RAM never answers; 0x007F52 cleared and set once,
        // before the block at 2 MiB.
        QTest::newRow("LoROM 16 Mbit")
            << 1 << 2 * M << QStringList{"read 008000", "read 018000", "read 3f8000"} << QList<int>{0, 1, 63};
        QTest::newRow("LoROM 24 Mbit")
            << 1 << 3 * M << QStringList{"read 3f8000", "007f52=0", "007f52=1", "read 408000", "read 5f8000"}
            << QList<int>{63, 64, 95};
        QTest::newRow("LoROM 64 Mbit, A23 past 4 MiB")
            << 1 << 8 * M << QStringList{"read 7f8000", "read 808000", "read ff8000"}
            << QList<int>{127, 128, 255};
        // HiROM and ExHiROM: banks 0xC0-0xFF, then 0x40-0x7F.
        QTest::newRow("HiROM 48 Mbit")
            << 2 << 6 * M << QStringList{"read c00000", "read ff8000", "read 400000"}
            << QList<int>{0, 127, 128};
        QTest::newRow("ExHiROM 48 Mbit")
            << 3 << 6 * M << QStringList{"read c00000", "read ff8000", "read 400000"}
            << QList<int>{0, 127, 128};
        // 48 Mbit board: 0x004804 pages 1 MiB into banks 0xC0-0xCF, values 0 to 5.
        QTest::newRow("48 Mbit board")
            << 1 << 6 * M << QStringList{"004804=0",    "read c00000", "read cf8000", "004804=1",
                                         "read c00000", "004804=5",    "read c00000", "read cf8000"}
            << QList<int>{0, 31, 32, 160, 191};
    }

    void readersAddressTheBus() {
        QFETCH(int, mmcType);
        QFETCH(int, romSize);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, blocks);
        insert(sfc_image({SfcMap::LoRom, romSize}));

        const WorkerTrace trace = dump(mmcType, romSize, out_.filePath("bus.sfc"));
        QCOMPARE(trace.outcomes, QList<int>{1});

        const QStringList steps = bus_steps();
        QCOMPARE(steps.filter("read").size(), romSize / 0x8000);
        const QStringList writes = steps.filter("=");
        // Each named block with the writes just before it.
        QStringList seen;
        int block = -1;
        for (int i = 0; i < steps.size(); ++i) {
            if (!steps[i].startsWith("read"))
                continue;
            ++block;
            if (!blocks.contains(block))
                continue;
            int from = i;
            while (from > 0 && !steps[from - 1].startsWith("read"))
                --from;
            seen += steps.mid(from, i + 1 - from);
        }
        QCOMPARE(seen, expected);
        if (mmcType == 1 && romSize == 6 * M)
            QCOMPARE(writes,
                     (QStringList{"004804=0", "004804=1", "004804=2", "004804=3", "004804=4", "004804=5"}));
        else if (mmcType == 1 && romSize > 2 * M)
            QCOMPARE(writes, (QStringList{"007f52=0", "007f52=1"}));
        else
            QCOMPARE(writes, QStringList());
    }

    // Map types without a reader end before reading, with the failure outcome and no file.
    void mapTypesWithoutReaderWriteNothing_data() {
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<QString>("line");
        QTest::newRow("96M ROM")
            << 4 << "The 96M ROM board cannot be read: this client has no read routine for it.";
        QTest::newRow("homebrew") << 0 << "Unknow mapper:0";
        QTest::newRow("other") << 7 << "Unknow mapper:7";
    }

    void mapTypesWithoutReaderWriteNothing() {
        QFETCH(int, mmcType);
        QFETCH(QString, line);
        insert(sfc_image({SfcMap::LoRom, 1 * M}));
        const QString file = out_.filePath("refused.sfc");

        const WorkerTrace trace = dump(mmcType, 96 * kMbit, file);

        QCOMPARE(trace.events, (QStringList{"log " + line, "progress 1/1", "error 0"}));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(bus_steps().filter("read").size(), 0);
    }
};

QTEST_MAIN(SfcWorkersTest)
#include "test_sfc_workers.moc"
