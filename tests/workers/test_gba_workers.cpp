// The Game Boy Advance workers against the emulated reader: synthetic cartridges with a
// real header and a chosen game code, looked up in the shipped title table, and dumps
// checked command by command and byte by byte.
#include "emulated_reader.h"
#include "gba/gba_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

using namespace pantograb;

namespace {

constexpr std::uint32_t kUnit = 0x8000;

std::vector<std::uint8_t> gba_image(const std::string &gameCode, std::uint64_t size = 0x100000) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::GBA;
    wanted.size = size;
    wanted.gameCode = gameCode;
    return devsim::mkrom::buildImage(wanted);
}

// An Info run on a panel showing the GBA options.
struct InfoRun {
    ModelHost host;
    WorkerTrace trace;

    InfoRun() { host.model.setConsole(3); }
    void run() {
        gbaThreadInfo worker;
        worker.tabGui = &host;
        trace = run_worker(worker);
    }
    // What follows the four device lines.
    QStringList cartridgeLines() const { return trace.lines.mid(4); }
    QList<int> panel() const {
        return {host.model.romSizeValue(), host.model.ramTypeValue(), host.model.ramSizeValue()};
    }
};

WorkerTrace run_dump(const QString &fileName, int romSize) {
    gbaThreadDump worker;
    worker.fileName = fileName;
    worker.romSize = romSize;
    // One read: these tests follow the steps of a single read.
    worker.request.confirm = DumpRequest::Confirm::Never;
    return run_worker(worker);
}

} // namespace

class GbaWorkersTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;

    void insert(std::vector<std::uint8_t> image) { bench_.insert(devsim::Console::GBA, std::move(image)); }

private slots:
    void infoReportsOneRow() {
        insert(gba_image("ALXP", 0x400000));
        InfoRun info;
        info.run();

        QCOMPARE(info.trace.lines.value(0), QString("--Device information--"));
        QCOMPARE(info.cartridgeLines(),
                 QStringList({"--GBA Cartridge information--", "Title: Ace Lightning (Europe)",
                              "Company: BBC Worldwide", "Year: 2002", "ROM SIZE: 32Mbit",
                              "RAM SIZE: 512Bytes", "<hr><br>"}));
        QCOMPARE(info.panel(), QList<int>({4194304, 3, 512}));
        // The title the save dialog proposes.
        QCOMPARE(info.host.model.cartridgeTitle(), QString("Ace Lightning (Europe)"));
        QCOMPARE(bench_.commandNames().mid(0, 2), QStringList({"device_prepare_gba", "gba_select"}));
        // The header, then the size probes up to the open bus past the 4 MiB ROM.
        QCOMPARE(bench_.fieldValues("gba_set_address"),
                 (QList<std::uint32_t>{0, 0x100000, 0x200000, 0x400000}));
        for (const devsim::ReadRecord &r : bench_.windowReads())
            QCOMPARE(r.offset, std::uint64_t(0));
        QVERIFY(info.trace.progress.isEmpty() && info.trace.outcomes.isEmpty());
    }

    // Two rows carry BTJE: both blocks in table order, and the panel keeps the second's values.
    void infoReportsEveryRow() {
        insert(gba_image("BTJE", 0x400000));
        InfoRun info;
        info.run();

        QCOMPARE(info.cartridgeLines(),
                 QStringList({"--GBA Cartridge information--", "Title: Tom and Jerry Tales (USA)",
                              "Company: Warner Bros. Interactive", "Year: 2006", "ROM SIZE: 64Mbit",
                              "RAM SIZE: 0Bytes", "<hr><br>", "--GBA Cartridge information--",
                              "Title: Tringo (USA)", "Company: Crave Entertainment", "Year: 2006",
                              "ROM SIZE: 32Mbit", "RAM SIZE: 512Bytes", "<hr><br>"}));
        QCOMPARE(info.panel(), QList<int>({4194304, 3, 512}));
        QCOMPARE(info.host.model.cartridgeTitle(), QString("Tringo (USA)"));
    }

    // Each way of writing the save size; what the save-type texts stand for is tested with the
    // title table.
    void infoSaveTypes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("romLine");
        QTest::addColumn<QString>("ramLine");
        QTest::addColumn<QList<int>>("panel"); // the first value is also the image's size
        QTest::newRow("gba_sram") << "BVDJ"
                                  << "ROM SIZE: 32Mbit"
                                  << "RAM SIZE: 32Kbytes" << QList<int>{4194304, 1, 32768};
        QTest::newRow("gba_flash_1m") << "BIXJ"
                                      << "ROM SIZE: 64Mbit"
                                      << "RAM SIZE: 128Kbytes" << QList<int>{8388608, 2, 131072};
        QTest::newRow("none") << "BQJE"
                              << "ROM SIZE: 128Mbit"
                              << "RAM SIZE: 0Bytes" << QList<int>{16777216, 0, 0};
    }
    void infoSaveTypes() {
        QFETCH(QString, code);
        QFETCH(QString, romLine);
        QFETCH(QString, ramLine);
        QFETCH(QList<int>, panel);
        insert(gba_image(code.toStdString(), static_cast<std::uint64_t>(panel.value(0))));
        InfoRun info;
        info.run();
        const QStringList lines = info.cartridgeLines();
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines.at(4), romLine);
        QCOMPARE(lines.at(5), ramLine);
        QCOMPARE(info.panel(), panel);
    }

    // Past its end the ROM reads as the open-bus ramp (and at 32 MiB the address wraps to the
    // start): without a row that size is selected; a row whose size differs gets a warning.
    void infoMeasuresTheSize_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("lines"); // after the rows' blocks
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("probes");
        // Without a row, what the header says comes first.
        const auto measured = [](const char *mbit, const char *code = "ZZZZ") {
            return QStringList{"--GBA Cartridge header--", "Title: PANTOGRAB TE",
                               QString("Game code: ") + code,
                               QString("The cartridge bus ends the ROM at %1Mbit.").arg(mbit),
                               QString("ROM SIZE: %1Mbit").arg(mbit)};
        };
        QTest::newRow("no row, 1 MiB") << "ZZZZ" << 0x100000 << measured("8") << 0x100000 << 1;
        QTest::newRow("no row, 4 MiB") << "ZZZZ" << 0x400000 << measured("32") << 0x400000 << 3;
        QTest::newRow("no code, 8 MiB") << "" << 0x800000 << measured("64", "") << 0x800000 << 4;
        QTest::newRow("no row, 16 MiB") << "ZZZZ" << 0x1000000 << measured("128") << 0x1000000 << 5;
        QTest::newRow("no row, 32 MiB: the wrap") << "ZZZZ" << 0x2000000 << measured("256") << 0x2000000 << 6;
        QTest::newRow("row of 128Mbit, 16 MiB") << "BQJE" << 0x1000000 << QStringList() << 0x1000000 << 5;
        QTest::newRow("row of 32Mbit, 8 MiB") << "ALXP" << 0x800000
                                              << QStringList{"Warning: the cartridge bus ends the ROM at "
                                                             "64Mbit, not at the 32Mbit of the database."}
                                              << 0x400000 << 4;
    }
    void infoMeasuresTheSize() {
        QFETCH(QString, code);
        QFETCH(int, size);
        QFETCH(QStringList, lines);
        QFETCH(int, selected);
        QFETCH(int, probes);
        insert(gba_image(code.toStdString(), static_cast<std::uint64_t>(size)));
        InfoRun info;
        info.host.model.chooseRow(SettingsList::RomSize, 6);
        info.run();

        const QStringList cartridge = info.cartridgeLines();
        QCOMPARE(cartridge.mid(cartridge.lastIndexOf("<hr><br>") + 1), lines);
        QCOMPARE(info.host.model.romSizeValue(), selected);
        // Without a row, the header's title names the cartridge.
        if (code == "ZZZZ")
            QCOMPARE(info.host.model.cartridgeTitle(), QString("PANTOGRAB TE"));
        QList<std::uint32_t> addresses{0};
        for (int p = 0; p < probes; ++p)
            addresses << (0x100000u << p);
        QCOMPARE(bench_.fieldValues("gba_set_address"), addresses);
    }

    // A probe read that fails ends the run where it failed: no size from missing bytes.
    void infoStopsAtAFailedProbe() {
        insert(gba_image("ZZZZ", 0x400000));
        bench_.reader().failReadsAfter(2);
        InfoRun info;
        const QList<int> before = info.panel();
        info.run();
        QCOMPARE(info.cartridgeLines(),
                 QStringList({"--GBA Cartridge header--", "Title: PANTOGRAB TE", "Game code: ZZZZ",
                              "Can not read the cartridge at address 0x200000 (0 of 32 bytes)."}));
        QCOMPARE(info.panel(), before);
    }

    // A wrong logo only warns; the code is still looked up.
    void infoWarnsAboutTheLogo() {
        std::vector<std::uint8_t> image = gba_image("AWRP");
        image[0x04 + 100] ^= 0x01;
        insert(std::move(image));
        InfoRun info;
        info.run();
        const QStringList lines = info.cartridgeLines();
        QCOMPARE(lines.mid(0, 3), QStringList({"Can not detect gameboy advance logo.",
                                               "Maybe it's not a standard cartridge.", "\r\n"}));
        QCOMPARE(lines.value(4), QString("Title: Advance Wars (Europe)"));
        QCOMPARE(info.panel(), QList<int>({8388608, 2, 65536}));
    }

    // A header that cannot be read is not looked up: no code from stale bytes.
    void infoStopsWhenTheHeaderIsUnreadable() {
        insert(gba_image("AWRP"));
        bench_.reader().failReadsAfter(0);
        InfoRun info;
        const QList<int> before = info.panel();
        info.run();
        QCOMPARE(info.cartridgeLines(),
                 QStringList({"Can not read the cartridge at address 0x0 (0 of 1024 bytes)."}));
        QCOMPARE(info.panel(), before);
    }

    void dumpReadsEveryBlockOnce() {
        const std::vector<std::uint8_t> image = gba_image("ALXP", 0x400000);
        insert(image);
        QTemporaryDir dir;
        const QString path = dir.filePath("ace.gba");
        const WorkerTrace trace = run_dump(path, 0x400000);

        QList<std::uint32_t> expected;
        for (std::uint32_t a = 0; a < 0x400000; a += kUnit)
            expected << a;
        QCOMPARE(bench_.fieldValues("gba_set_address"), expected);
        QCOMPARE(bench_.commandNames().mid(0, 2), QStringList({"device_prepare_gba", "gba_select"}));
        for (const devsim::ReadRecord &r : bench_.windowReads())
            QVERIFY(r.offset == 0 && r.length == kUnit);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size())));

        QList<QPair<int, int>> progress{{1, 0x400000}};
        for (int done = kUnit; done <= 0x400000; done += kUnit)
            progress << qMakePair(done, 0x400000);
        progress << qMakePair(1, 1);
        QCOMPARE(trace.progress, progress);
        QCOMPARE(trace.lines.mid(0, 2), QStringList({"Save file success." + path, crc_line(image)}));
        QCOMPARE(trace.outcomes, QList<int>{1});
    }

    // The largest ROM-size option. The cartridge bus reaches 32 MiB, so a 32 MiB cartridge
    // shows up twice in a 64 MiB image.
    void dumpLargestImage() {
        const std::vector<std::uint8_t> image = gba_image("BQJE", 0x2000000);
        insert(image);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.gba");
        const WorkerTrace trace = run_dump(path, 0x4000000);

        QCOMPARE(trace.outcomes, QList<int>{1});
        const QList<std::uint32_t> addresses = bench_.fieldValues("gba_set_address");
        QCOMPARE(addresses.size(), 0x4000000 / int(kUnit));
        QCOMPARE(addresses.back(), std::uint32_t(0x4000000 - kUnit));
        QCOMPARE(trace.progress.value(trace.progress.size() - 2), qMakePair(0x4000000, 0x4000000));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.size(), qint64(0x4000000));
        const QByteArray half(reinterpret_cast<const char *>(image.data()), int(image.size()));
        QVERIFY(file.read(half.size()) == half);
        QVERIFY(file.read(half.size()) == half);
        std::vector<std::uint8_t> twice = image;
        twice.insert(twice.end(), image.begin(), image.end());
        QCOMPARE(trace.lines.value(1), crc_line(twice));
    }

    // A read that fails part-way ends the run, naming the ROM address, and saves nothing.
    void dumpStopsAtAFailedRead() {
        insert(gba_image("ALXP", 0x400000));
        bench_.reader().failReadsAfter(5);
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.gba");
        const WorkerTrace trace = run_dump(path, 0x400000);

        QCOMPARE(trace.lines,
                 QStringList({"Can not read the cartridge at address 0x28000 (0 of 32768 bytes).",
                              "No file was written."}));
        QCOMPARE(trace.progress.back(), qMakePair(1, 1));
        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(GbaWorkersTest)
#include "test_gba_workers.moc"
