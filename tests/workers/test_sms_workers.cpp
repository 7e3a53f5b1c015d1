// The Master System workers against the emulated reader: synthetic cartridges on the Sega
// mapper (or without one, up to 48 KiB), their first 8 KiB forged to a title-database key.
#include "console_table.h"
#include "emulated_reader.h"
#include "sms/sms_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

namespace {

constexpr std::size_t kLookupBlock = 0x2000;
constexpr const char *kFirmware = "GEN_PCB02_FW310";

const QStringList kDeviceLines{"--Device information--", "Driver label: PANTOGRAB",
                               "Device firmware: GEN_PCB02_FW310", "\r\n"};
const QStringList kNotIdentified{"Can not auto detect cartridge information",
                                 "Please set ROM SIZE by yourself to dump the ROM", "\r\n"};

// Select, then slots 0-2 on banks 0-2, as both runs leave the mapper before reading.
const QStringList kInfoSelect{"sms_select", "fffd=00", "fffe=01", "ffff=02"};

// A Master System image of `size` bytes whose first 8 KiB have the CRC-32 `key`.
std::vector<std::uint8_t> sms_image(std::uint64_t size, std::uint32_t key = 0x12345678) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::SMS;
    wanted.size = size;
    wanted.seed = static_cast<std::uint32_t>(size >> 10);
    std::vector<std::uint8_t> image = devsim::mkrom::buildImage(wanted);
    devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, key);
    return image;
}

// The settings panel showing the Master System lists, on "64 Kbytes".
struct SmsPanel : ModelHost {
    SmsPanel() {
        model.setConsole(kCodeSms);
        model.chooseRow(SettingsList::RomSize, 6);
    }
};

} // namespace

class SmsWorkersTest : public QObject {
    Q_OBJECT

    QTemporaryDir out_;
    test::EmulatedReader bench_;

    // Cartridges up to 48 KiB have no mapper; larger ones the Sega mapper.
    const std::vector<std::uint8_t> &insert(std::vector<std::uint8_t> image) {
        const std::string board = image.size() <= 0xC000 ? "rom" : "sega";
        return bench_.insert(devsim::Console::SMS, std::move(image), board);
    }

    WorkerTrace info(SmsPanel &host) {
        smsThreadInfo worker;
        worker.tabGui = &host;
        return run_worker(worker);
    }

    WorkerTrace dump(const QString &path, int romSize) {
        smsThreadDump worker;
        worker.fileName = path;
        worker.romSize = romSize;
        // One read: these tests follow the steps of a single read.
        worker.request.confirm = DumpRequest::Confirm::Never;
        return run_worker(worker);
    }

private slots:
    void init() {
        bench_.reader().setFirmware(kFirmware);
        bench_.reader().unplugAfter(-1);
    }

    // Bytes 0-9 must be "GEN_PCB02_" (10 and 11 are not examined); Info also needs the signed
    // decimal from byte 12 to be at least 310.
    void infoTestsTheFirmwareLabel_data() {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("refusal"); // empty: the cartridge is read

        const QStringList tooOld{"Device only support:GEN_PCB02_FW310 or newer"};
        QTest::newRow("310") << "GEN_PCB02_FW310" << QStringList();
        QTest::newRow("309") << "GEN_PCB02_FW309" << tooOld;
        QTest::newRow("other bytes 10-11, 400") << "GEN_PCB02_xy400" << QStringList();
        QTest::newRow("blanks and a sign") << "GEN_PCB02_  +311" << QStringList();
        QTest::newRow("negative") << "GEN_PCB02_FW-400" << tooOld;
        QTest::newRow("no digits") << "GEN_PCB02_FWx31" << tooOld;
        QTest::newRow("no number at all") << "GEN_PCB02_" << tooOld;
        QTest::newRow("byte 8 is 1") << "GEN_PCB01_FW310"
                                     << QStringList{"Device not support:GEN_PCB01_FW310"};
    }

    void infoTestsTheFirmwareLabel() {
        QFETCH(QString, firmware);
        QFETCH(QStringList, refusal);
        insert(sms_image(0x40000, 0x31FE5DBB));
        bench_.reader().setFirmware(firmware.toStdString());
        SmsPanel host;

        const WorkerTrace trace = info(host);

        QCOMPARE(trace.lines.value(2), "Device firmware: " + firmware);
        if (refusal.isEmpty()) {
            QCOMPARE(trace.lines.value(4), QString("Find game: 20 em 1 (Brazil)"));
            QCOMPARE(bench_.steps(), kInfoSelect + QStringList{"read 0000"});
        } else {
            QCOMPARE(trace.lines.mid(4), refusal);
            QVERIFY(bench_.commandNames().isEmpty());
            QVERIFY(bench_.windowReads().empty());
        }
    }

    // The first row with the key answers: later rows that share it never do.
    void infoReportsTheFirstRowWithTheKey_data() {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("romSize");

        QTest::newRow("20 em 1") << 0x31FE5DBBu << "20 em 1 (Brazil)" << 262144;
        QTest::newRow("8 in 1, three rows")
            << 0xC2D1A562u << "8 in 1 - The Best Game Collection (A) (Korea) (Unl)" << 262144;
        QTest::newRow("Phantasy Star, three rows") << 0x0FFAFC90u << "Phantasy Star (Brazil)" << 524288;
        QTest::newRow("E-SWAT beta before the release")
            << 0x79AA39DAu << "E-SWAT (USA, Europe, Brazil) (Beta 3)" << 262144;
        QTest::newRow("BIOS, 8 KiB") << 0x0072ED54u << "[BIOS] Sega Master System (USA, Europe) (v1.3)"
                                     << 8192;
    }

    void infoReportsTheFirstRowWithTheKey() {
        QFETCH(quint32, key);
        QFETCH(QString, name);
        QFETCH(int, romSize);
        insert(sms_image(0x40000, key));
        SmsPanel host;

        const WorkerTrace trace = info(host);

        QCOMPARE(trace.lines.mid(0, 4), kDeviceLines);
        QCOMPARE(trace.lines.mid(4),
                 (QStringList{"Find game: " + name, QString("Please set ROM SIZE to %1 Kbytes "
                                                            "to dump ROM.")
                                                        .arg(romSize / 1024)}));
        QCOMPARE(host.model.romSizeValue(), romSize);
        QVERIFY(trace.progress.isEmpty() && trace.outcomes.isEmpty());

        QCOMPARE(bench_.steps(), kInfoSelect + QStringList{"read 0000"});
        QCOMPARE(bench_.windowReads().at(0).length, kLookupBlock);
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // A cartridge the table does not know: its "TMR SEGA" header, and the size at which the
    // Sega mapper's slot 2 shows bank 0 again, which is selected whatever the header's code says.
    void infoMeasuresAnUnknownCartridge_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("code"); // ROM-size code in the header; -1: no header
        QTest::addColumn<QString>("codeLine");
        QTest::addColumn<int>("banks"); // where slot 2 shows bank 0 again
        QTest::newRow("32 KiB without a mapper") << 0x8000 << 0xC << "ROM size code: 0xc (32 Kbytes)" << 1;
        QTest::newRow("128 KiB") << 0x20000 << 0xF << "ROM size code: 0xf (128 Kbytes)" << 8;
        QTest::newRow("256 KiB, code says 512") << 0x40000 << 0x1 << "ROM size code: 0x1 (512 Kbytes)" << 16;
        QTest::newRow("512 KiB, code says 256") << 0x80000 << 0x0 << "ROM size code: 0x0 (256 Kbytes)" << 32;
        QTest::newRow("1 MiB: the register wraps")
            << 0x100000 << 0x2 << "ROM size code: 0x2 (1024 Kbytes)" << 64;
        QTest::newRow("code naming no size") << 0x20000 << 0x5 << "ROM size code: 0x5" << 8;
        QTest::newRow("no header") << 0x20000 << -1 << QString() << 8;
    }

    void infoMeasuresAnUnknownCartridge() {
        QFETCH(int, size);
        QFETCH(int, code);
        QFETCH(QString, codeLine);
        QFETCH(int, banks);
        std::vector<std::uint8_t> image = sms_image(static_cast<std::uint64_t>(size));
        if (code < 0)
            image[0x7FF0] = 'X';
        else
            image[0x7FFF] = static_cast<std::uint8_t>(0x40 | code);
        devsim::mkrom::forgeCrc32(image.data(), kLookupBlock, 0x1000, 0x12345678);
        insert(std::move(image));
        SmsPanel host;

        const WorkerTrace trace = info(host);

        const QString kbytes = QString::number(size / 1024) + " Kbytes";
        QStringList lines = code < 0 ? QStringList{"No TMR SEGA header."}
                                     : QStringList{"--SMS Cartridge header--", "Header at: 0x7ff0",
                                                   "Product code: 7026",       "Version: 0",
                                                   "Region: SMS Export",       codeLine};
        lines << "The cartridge bus repeats the ROM after " + kbytes + "."
              << "Please set ROM SIZE to " + kbytes + " to dump ROM.";
        QCOMPARE(trace.lines.mid(4), lines);
        QCOMPARE(host.model.romSizeValue(), size);

        // The block, the header (0x3FF0 too when 0x7FF0 has none; short reads start on the 1 KiB grid), bank
        // 0 whole, then slot 2 on banks 1, 2, 4, ... and back on bank 2; a ROM without a mapper shows slot 1
        // too.
        QStringList steps = kInfoSelect + QStringList{"read 0000", "read 7c00"};
        if (code < 0)
            steps << "read 3c00";
        steps << "read 0000";
        for (int bank = 1; bank <= banks; bank <<= 1)
            steps << QString("ffff=%1").arg(bank, 2, 16, QChar('0')) << "read 8000";
        steps << "ffff=02";
        if (banks == 1)
            steps << "read 4000";
        QCOMPARE(bench_.steps(), steps);
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // A failed probe read ends the run where it failed: no size from missing bytes.
    void infoStopsAtAFailedProbe() {
        insert(sms_image(0x40000));
        bench_.reader().failReadsAfter(2);
        SmsPanel host;

        const WorkerTrace trace = info(host);

        QCOMPARE(trace.lines.last(),
                 QString("Can not read the cartridge at window offset 0x0 (0 of 16384 bytes)."));
        QCOMPARE(host.model.romSizeValue(), 65536);
    }

    void infoWithoutADevice() {
        insert(sms_image(0x40000));
        bench_.unplug();
        SmsPanel host;

        const WorkerTrace trace = info(host);

        QCOMPARE(trace.lines.value(0), QString("Can not open dump device."));
        QVERIFY(trace.lines.value(1).startsWith("No reader was found: connect it"));
        QCOMPARE(trace.lines.size(), 2);
        QVERIFY(bench_.commandNames().isEmpty());
        bench_.plugIn();
    }

    // Up to 48 KiB the three slots are read as they are; above, bank pairs in slots 1 and 2,
    // one 32 KiB read each, with progress at the pair's first byte.
    void dumpReadsThroughTheSlots_data() {
        QTest::addColumn<int>("romSize");
        QTest::addColumn<int>("pairs"); // 0: the three slots
        QTest::newRow("32 KiB") << 0x8000 << 0;
        QTest::newRow("48 KiB") << 0xC000 << 0;
        QTest::newRow("64 KiB") << 0x10000 << 2;
        QTest::newRow("256 KiB") << 0x40000 << 8;
        QTest::newRow("432 KiB reads 448") << 0x6C000 << 14;
        QTest::newRow("800 KiB") << 0xC8000 << 25;
    }

    void dumpReadsThroughTheSlots() {
        QFETCH(int, romSize);
        QFETCH(int, pairs);
        const std::vector<std::uint8_t> image = insert(sms_image(static_cast<std::uint64_t>(romSize)));
        const QString path = out_.filePath(QString("dump-%1.sms").arg(romSize));

        const WorkerTrace trace = dump(path, romSize);

        QVERIFY(trace.lines.contains("Save file success." + path));
        QVERIFY(trace.lines.contains(crc_line(image)));
        QCOMPARE(trace.outcomes, QList<int>{1});
        QVERIFY(file_bytes(path) == bytes_of(image));

        QStringList steps{"sms_select", "fffc=00", "fffd=00", "fffe=01", "ffff=02"};
        QList<QPair<int, int>> progress{{1, romSize}};
        if (pairs == 0) {
            steps << "read 0000"
                  << "read 4000"
                  << "read 8000";
            progress << qMakePair(0x4000, romSize) << qMakePair(0x8000, romSize)
                     << qMakePair(0xC000, romSize);
        }
        for (int b = 0; b < 2 * pairs; b += 2) {
            steps << QString("fffe=%1").arg(b, 2, 16, QChar('0'))
                  << QString("ffff=%1").arg(b + 1, 2, 16, QChar('0')) << "read 4000";
            progress << qMakePair(b * 0x4000, romSize);
        }
        progress << qMakePair(1, 1);
        QCOMPARE(bench_.steps(), steps);
        QCOMPARE(trace.progress, progress);
        for (const devsim::ReadRecord &r : bench_.windowReads())
            QCOMPARE(r.length, std::size_t(pairs ? 0x8000 : 0x4000));
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // Firmware 309 and older serve the Master System slot on md_select; the test of bytes
    // 0-9 still applies. What a run chose is gone by the next run.
    void olderFirmwareDumpsThroughMdSelect() {
        const std::vector<std::uint8_t> image = insert(sms_image(0x20000));
        bench_.reader().setFirmware("GEN_PCB02_FW309");
        const QString path = out_.filePath("older.sms");

        const WorkerTrace trace = dump(path, 0x20000);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(bench_.commandNames().value(0), QString("md_select"));
        QVERIFY(!bench_.commandNames().contains("sms_select"));
        QVERIFY(file_bytes(path) == bytes_of(image));

        bench_.restart();
        bench_.reader().setFirmware(kFirmware);
        SmsPanel host;
        info(host);
        QCOMPARE(bench_.steps().mid(0, 5), kInfoSelect + QStringList{"read 0000"});
    }

    void dumpRefusesAnotherDevice() {
        insert(sms_image(0x40000));
        bench_.reader().setFirmware("GEN_PCB03_FW400");
        const QString path = out_.filePath("refused.sms");

        const WorkerTrace trace = dump(path, 0x40000);

        QCOMPARE(trace.events,
                 (QStringList{"log Device not support:GEN_PCB03_FW400", "progress 1/1", "error 0"}));
        QVERIFY(bench_.commandNames().isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    // A read that fails, or a drive pulled part-way, ends the run with nothing saved and the
    // file that was there kept.
    void faultsFailTheDump_data() {
        QTest::addColumn<bool>("unplug");
        QTest::addColumn<int>("after");
        QTest::newRow("read fails, small ROM") << false << 1;
        QTest::newRow("read fails, bank pairs") << false << 3;
        QTest::newRow("drive pulled") << true << 12;
    }

    void faultsFailTheDump() {
        QFETCH(bool, unplug);
        QFETCH(int, after);
        insert(sms_image(after == 1 ? 0x8000 : 0x40000));
        if (unplug)
            bench_.reader().unplugAfter(after);
        else
            bench_.reader().failReadsAfter(after);
        const QString path = out_.filePath("kept.sms");
        const QByteArray precious("the dump of last week");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(precious) == precious.size());
        }

        const WorkerTrace trace = dump(path, after == 1 ? 0x8000 : 0x40000);

        QCOMPARE(trace.outcomes, QList<int>{0});
        QCOMPARE(trace.progress.last(), qMakePair(1, 1));
        const QString said = unplug ? "The reader stopped answering: was it unplugged?" : "Can not ";
        QVERIFY2(trace.lines.value(0).startsWith(said), qPrintable(trace.lines.join('\n')));
        QVERIFY(trace.lines.filter("File CRC").isEmpty());
        QCOMPARE(file_bytes(path), precious);
    }
};

QTEST_GUILESS_MAIN(SmsWorkersTest)
#include "test_sms_workers.moc"
