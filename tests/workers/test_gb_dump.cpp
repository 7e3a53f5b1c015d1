// The Game Boy Dump worker against the emulated reader's controller models: images equal to
// the cartridge byte for byte, the register writes before each bank, progress, failures.
#include "emulated_reader.h"
#include "gb/gb_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace pantograb;

namespace {

// 16 KiB: one switchable bank, one window read and one step of the dump's progress.
constexpr int kBank = 0x4000;

// board names the emulated controller model, type is the header's cartridge type byte, size is the
// ROM size in bytes.
struct Cartridge {
    const char *board;
    int type;
    int size;
};

std::vector<std::uint8_t> gb_image(const Cartridge &cart, const std::string &title = "") {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::GB;
    wanted.size = std::uint64_t(cart.size);
    wanted.gbType = std::uint8_t(cart.type);
    wanted.title = title;
    return devsim::mkrom::buildImage(wanted);
}

} // namespace

class GbDumpTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

    // The board chooses which controller model the emulated reader places behind the image.
    std::vector<std::uint8_t> insert(const Cartridge &cart, const std::string &title = "") {
        return bench_.insert(devsim::Console::GB, gb_image(cart, title), cart.board);
    }

    // Runs the Game Boy dump worker directly with the given MMC type and size.
    WorkerTrace dump(int mmcType, int romSize, const QString &fileName) {
        gbcThreadDump worker;
        worker.fileName = fileName;
        worker.romSize = romSize;
        // One read: these tests follow the steps of a single read.
        worker.request.confirm = DumpRequest::Confirm::Never;
        worker.mmcType = mmcType;
        return run_worker(worker);
    }

    // The steps from the end of the window read before `bank` up to and including its own read.
    QStringList steps_of_bank(int bank) const {
        const QStringList steps = bench_.steps();
        int reads = 0;
        int from = 0;
        for (int i = 0; i < steps.size(); ++i) {
            if (!steps[i].startsWith("read "))
                continue;
            if (reads++ == bank)
                return steps.mid(from, i + 1 - from);
            from = i + 1;
        }
        return {};
    }

private slots:
    void initTestCase() { QVERIFY(out_.isValid()); }

    void savesTheCartridgeByteForByte_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mmcType");

        QTest::newRow("rom only 32 KiB") << "rom" << 0x00 << 0x8000 << 0;
        QTest::newRow("mbc1 32 KiB") << "mbc1" << 0x01 << 0x8000 << 1;
        QTest::newRow("mbc1 512 KiB") << "mbc1" << 0x01 << 0x80000 << 1;
        QTest::newRow("mbc1 1 MiB") << "mbc1" << 0x03 << 0x100000 << 1;
        QTest::newRow("mbc1 2 MiB") << "mbc1" << 0x03 << 0x200000 << 1;
        QTest::newRow("mbc2 256 KiB") << "mbc2" << 0x06 << 0x40000 << 2;
        // The "read as" rows dump with the other of the mbc2 and mbc3 routines; the image must
        // still come out whole.
        QTest::newRow("mbc2 256 KiB read as mbc3") << "mbc2" << 0x06 << 0x40000 << 3;
        QTest::newRow("mbc3 2 MiB") << "mbc3" << 0x13 << 0x200000 << 3;
        QTest::newRow("mbc3 2 MiB read as mbc2") << "mbc3" << 0x13 << 0x200000 << 2;
        QTest::newRow("mbc5 8 MiB") << "mbc5" << 0x1B << 0x800000 << 4;
    }

    void savesTheCartridgeByteForByte() {
        QFETCH(QString, board);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(int, mmcType);
        const std::string boardName = board.toStdString();
        const std::vector<std::uint8_t> image = insert({boardName.c_str(), type, size});
        const QString path = out_.filePath(QString("%1.gb").arg(QTest::currentDataTag()));

        const WorkerTrace trace = dump(mmcType, size, path);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(trace.lines.mid(0, 2), (QStringList{"Save file success." + path, crc_line(image)}));
        const QByteArray saved = file_bytes(path);
        QCOMPARE(saved.size(), size);
        QVERIFY(std::equal(image.begin(), image.end(), reinterpret_cast<const std::uint8_t *>(saved.data())));

        // Progress starts at (1, size), steps once per 16 KiB bank and ends at (1, 1); a 32 KiB
        // dump gives (1, 32768), (16384, 32768), (32768, 32768), (1, 1).
        QList<QPair<int, int>> progress{{1, size}};
        for (int done = kBank; done <= size; done += kBank)
            progress << qMakePair(done, size);
        progress << qMakePair(1, 1);
        QCOMPARE(trace.progress, progress);
    }

    void writesTheBankRegistersBeforeEachBank_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("mmcType");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("bank 0 after the port select")
            << "mbc1" << 0x100000 << 1 << 0 << QStringList{"device_prepare_gb", "gb_select", "read 0000"};
        QTest::newRow("rom only, no register") << "rom" << 0x8000 << 0 << 1 << QStringList{"read 4000"};
        // MBC1 sets mode 0 at 6000, the low five bits of the bank at 2000 and the upper two at
        // 4000; for bank 1 that is 01 and 00.
        QTest::newRow("mbc1 32 KiB bank 1")
            << "mbc1" << 0x8000 << 1 << 1 << QStringList{"6000=00", "2000=01", "4000=00", "read 4000"};
        // Bank 0x21 is 0b01_00001: 2000 takes 0x01 and 4000 takes 0x01.
        QTest::newRow("mbc1 bank 0x21") << "mbc1" << 0x100000 << 1 << 0x21
                                        << QStringList{"6000=00" /* mode 0 again after bank 0x20 */,
                                                       "6000=00", "2000=01", "4000=01", "read 4000"};
        // Banks 0x20, 0x40, 0x60 show only at 0x0000-0x3FFF, in mode 1.
        QTest::newRow("mbc1 bank 0x20")
            << "mbc1" << 0x100000 << 1 << 0x20 << QStringList{"6000=01", "4000=01", "read 0000"};
        // Bank 0x60 has its low five bits zero, so only 4000 is written (0x60 >> 5 = 3) and the
        // bank is read at 0x0000 in mode 1.
        QTest::newRow("mbc1 bank 0x60")
            << "mbc1" << 0x200000 << 1 << 0x60 << QStringList{"6000=01", "4000=03", "read 0000"};
        QTest::newRow("mbc2 writes at A8 set")
            << "mbc2" << 0x40000 << 2 << 5 << QStringList{"2100=05", "read 4000"};
        QTest::newRow("mbc3 same as mbc2")
            << "mbc3" << 0x200000 << 3 << 0x7F << QStringList{"2100=7f", "read 4000"};
        // MBC5 takes bit 8 of the bank at 3000 and the low eight bits at 2000: bank 0x100 gives 01
        // and 00, bank 0x1FF gives 01 and ff.
        QTest::newRow("mbc5 bank 0x100")
            << "mbc5" << 0x800000 << 4 << 0x100 << QStringList{"3000=01", "2000=00", "read 4000"};
        QTest::newRow("mbc5 bank 0x1ff")
            << "mbc5" << 0x800000 << 4 << 0x1FF << QStringList{"3000=01", "2000=ff", "read 4000"};
    }

    void writesTheBankRegistersBeforeEachBank() {
        QFETCH(QString, board);
        QFETCH(int, size);
        QFETCH(int, mmcType);
        QFETCH(int, bank);
        QFETCH(QStringList, steps);
        const std::string boardName = board.toStdString();
        // The header's type byte is 0 for every row; the routine is chosen only by the mmcType
        // passed to the dump.
        insert({boardName.c_str(), 0x00, size});

        const WorkerTrace trace = dump(mmcType, size, out_.filePath("registers.gb"));

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(steps_of_bank(bank), steps);
    }

    // The two registers of an MBC5 bank switch reach the reader in one write; the port's
    // preparation and select stay one write each.
    void aBankSwitchIsOneWrite() {
        // 0x800000 bytes are 512 banks; the two 512-byte writes are the preparation and the
        // select, and 511 writes of 1024 bytes match one bank switch for each bank after bank 0.
        insert({"mbc5", 0x19, 0x800000});
        dump(4, 0x800000, out_.filePath("one-write.gb"));
        std::map<std::size_t, int> writes;
        for (const devsim::WriteRecord &w : bench_.reader().writeLog())
            ++writes[w.data.size()];
        // No write of any other size may appear.
        QCOMPARE(writes, (std::map<std::size_t, int>{{512, 2}, {1024, 511}}));
    }

    void mbc2AndMbc3SendTheSameSequence() {
        insert({"mbc3", 0x13, 0x40000});
        dump(2, 0x40000, out_.filePath("as2.gb"));
        const QStringList asMbc2 = bench_.steps();
        // The same cartridge is dumped twice, so the steps and the files compare exactly.
        bench_.restart();
        dump(3, 0x40000, out_.filePath("as3.gb"));
        QCOMPARE(bench_.steps(), asMbc2);
        QCOMPARE(file_bytes(out_.filePath("as2.gb")), file_bytes(out_.filePath("as3.gb")));
    }

    void romOnlyReadsAtSixteenBitWindowOffsets() {
        insert({"rom", 0x00, 0x8000});
        // A 32 KiB cartridge dumped as 128 KiB: 0x20000 / 0x4000 = 8 reads, and the window offsets
        // wrap after 0xC000 back to 0x0000.
        const WorkerTrace trace = dump(0, 0x20000, out_.filePath("rom128.gb"));

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(bench_.steps(),
                 (QStringList{"device_prepare_gb", "gb_select", "read 0000", "read 4000", "read 8000",
                              "read c000", "read 0000", "read 4000", "read 8000", "read c000"}));
    }

    void anUnknownMmcTypeFailsWithoutTouchingTheDevice_data() {
        QTest::addColumn<int>("mmcType");
        // Both lie outside the types 0 to 4 that the other tests use.
        QTest::newRow("5") << 5;
        QTest::newRow("-1") << -1;
    }

    void anUnknownMmcTypeFailsWithoutTouchingTheDevice() {
        QFETCH(int, mmcType);
        insert({"mbc5", 0x19, 0x10000});
        const QString path = out_.filePath("unknown.gb");

        const WorkerTrace trace = dump(mmcType, 0x10000, path);

        QCOMPARE(trace.lines,
                 QStringList{QString("Unknown MMC type %1: no read routine for it.").arg(mmcType)});
        // Only the closing progress pair: no bank was counted.
        QCOMPARE(trace.progress, (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY(!QFile::exists(path));
        // The routine is refused before any command reaches the reader.
        QVERIFY(bench_.commandNames().isEmpty());
    }

    // A read that fails on bank 0x20 must not leave the cartridge in mode 1, where the next
    // header read would see bank 0x20 instead of bank 0.
    void aFailedReadSaysWhereAndLeavesBankZeroInPlace() {
        // The title makes bank 0 recognisable in the Info run below.
        insert({"mbc1", 0x03, 0x100000}, "AFTER FAILURE");
        // Reads from index 0x20 on fail, and the read of index 0x20 is bank 0x20, which is read at
        // window offset 0x0000 in mode 1, as the first log line reports.
        bench_.reader().failReadsAfter(0x20);
        const QString path = out_.filePath("failed.gb");

        const WorkerTrace trace = dump(1, 0x100000, path);

        QCOMPARE(trace.lines,
                 (QStringList{"Can not read the cartridge at window offset 0x0 (0 of 16384 bytes).",
                              "No file was written."}));
        QCOMPARE(trace.progress.last(), qMakePair(1, 1));
        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY(!QFile::exists(path));

        bench_.restart();
        // Info is run on the same emulated cartridge; its title line can read "AFTER FAILURE" only
        // if bank 0 sits at 0x0000 again.
        gbcThreadInfo info;
        ModelHost host;
        info.tabGui = &host;
        const WorkerTrace identified = run_worker(info);
        QCOMPARE(identified.lines.mid(4, 2),
                 (QStringList{"--GB/GBC Cartridge information--", "Title: AFTER FAILURE"}));
    }

    // A disk that did not take the written image is a failed save: the old file stays, and
    // no temporary file is left beside it.
    void aFailedSyncIsAFailedSave() {
        insert({"mbc5", 0x1B, 0x20000});
        const QString path = out_.filePath("unsynced.gb");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("the dump of last week") > 0);
        old.close();
        // Syncs fail only for this dump and are allowed again at once, so later tests are not
        // affected.
        bench_.failSyncs(true);
        const WorkerTrace trace = dump(4, 0x20000, path);
        bench_.failSyncs(false);

        QCOMPARE(trace.lines, (QStringList{"Save file error." + path,
                                           "The system could not write the file to its disk."}));
        QCOMPARE(trace.outcomes, QList<int>{0});
        QCOMPARE(file_bytes(path), QByteArray("the dump of last week"));
        // Any temporary file made beside the image would start with the image's name and match
        // this pattern.
        QCOMPARE(QDir(out_.path()).entryList({"unsynced.gb*"}, QDir::Files), QStringList{"unsynced.gb"});
    }

    // The way a user works: Info fills the panel, Dump takes the MMC type and ROM size from it.
    void dumpsWithWhatInfoSelected_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");

        QTest::newRow("mbc5 colour 1 MiB") << "mbc5" << 0x1B << 0x100000;
        QTest::newRow("mbc1 2 MiB") << "mbc1" << 0x03 << 0x200000;
        QTest::newRow("mbc2 128 KiB") << "mbc2" << 0x05 << 0x20000;
    }

    void dumpsWithWhatInfoSelected() {
        QFETCH(QString, board);
        QFETCH(int, type);
        QFETCH(int, size);
        const std::string boardName = board.toStdString();
        const std::vector<std::uint8_t> image = insert({boardName.c_str(), type, size});

        ModelHost host;
        // The panel's model is set to console 2 before Info fills it.
        host.model.setConsole(2);
        gbcThreadInfo info;
        info.tabGui = &host;
        run_worker(info);
        // Info must have chosen the cartridge's real size; the dump below then takes the size and
        // MMC type from the panel.
        QCOMPARE(host.model.romSizeValue(), size);

        bench_.restart();
        const QString path = out_.filePath("chosen.gb");
        const WorkerTrace trace = dump(host.model.mmcTypeValue(), host.model.romSizeValue(), path);
        // The CRC-32 of the dump must match the inserted image, so the MMC type Info chose read
        // every bank correctly.
        QCOMPARE(trace.lines.value(1), crc_line(image));
        QCOMPARE(trace.outcomes, QList<int>{1});
    }
};

QTEST_GUILESS_MAIN(GbDumpTest)
#include "test_gb_dump.moc"
