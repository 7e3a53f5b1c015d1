// The in-process reader behind the real device link: discovery across fake drives, the
// client's command sectors as the emulator judges them, and the uncached-read contract.
#include "commands.h"
#include "device_link.h"
#include "devsim/boards/registry.h"
#include "devsim/mkrom/builder.h"
#include "sim_platform.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;

class SimPlatformTest : public QObject {
    Q_OBJECT

    test::InstalledSimPlatform platform_;
    devsim::Reader plain_;
    devsim::Reader reader_;
    std::vector<std::uint8_t> image_ = devsim::mkrom::buildImage(devsim::Console::GBA, 0x400000);

private slots:
    void init() {
        reset_device_state();
        set_device_root("");
        for (const char *root : {"/sim/a", "/sim/b", "/sim/c", "/sim/d"})
            platform_.removeDrive(root);
        reader_.insert(devsim::makeCartridge(devsim::Console::GBA, devsim::Rom(image_), ""));
        reader_.unplugAfter(-1);
        reader_.clearLogs();
    }

    void scanSkipsDrivesThatAreNotTheReader() {
        platform_.addDrive("/sim/a", nullptr);                          // no device files
        platform_.addDrive("/sim/b", &plain_, {false, true, "FIXED"});  // not removable
        platform_.addDrive("/sim/c", &plain_, {true, false, "NOINFO"}); // no D-DRIVER.DMP
        platform_.addDrive("/sim/d", &reader_, {true, true, "READER"});
        QCOMPARE(find_device(""), 1);
        QCOMPARE(QString::fromStdString(device_root()), QString("/sim/d"));
        QCOMPARE(QString::fromStdString(volume_label()), QString("READER"));
        QCOMPARE(QString::fromStdString(device_info()), QString("GEN_PCB02_FW310"));
        QCOMPARE(plain_.readLog().size(), std::size_t(0));
    }

    void clientSectorsAreAccepted() {
        platform_.addDrive("/sim/d", &reader_);
        QCOMPARE(find_device(""), 1);
        send_sector(device_prepare_gba());
        send_sector(gba_select());
        send_sector(gba_set_address(0x8000));
        send_sector(md_select());
        send_sector(msx_bus_write(0x6000, 1));
        send_sector(sms_bus_write(0xFFFF, 2));
        send_sector(sfc_bus_write(0x7F52, 1));
        send_sector(sfc_set_a23(1));
        send_sector(gb_bus_write(0x2000, 3));
        const auto log = reader_.commandLog();
        QCOMPARE(log.size(), std::size_t(9));
        for (const devsim::CommandRecord &record : log) {
            QVERIFY2(record.valid, record.remark.c_str());
            QVERIFY2(record.name != "" && record.remark.find("payload") == std::string::npos,
                     record.remark.c_str());
        }
        QCOMPARE(reader_.badSectors(), 0);
        QCOMPARE(log[2].fields.at(0).second, 0x8000u);
    }

    void windowReadsKeepTheUncachedContract() {
        platform_.addDrive("/sim/d", &reader_);
        QCOMPARE(find_device(""), 1);
        send_sector(device_prepare_gba());
        send_sector(gba_select());
        send_sector(gba_set_address(0x100));
        AlignedBuffer buffer(0x8000);
        QCOMPARE(read_window(0x10, buffer.data(), 16), 16);
        QVERIFY(std::equal(buffer.data(), buffer.data() + 16, image_.begin() + 0x110));
        QCOMPARE(read_window(0, buffer.data(), 0x8000), 0x8000);
        QVERIFY(std::equal(buffer.data(), buffer.data() + 0x8000, image_.begin() + 0x100));
        QCOMPARE(platform_.contractViolations(), 0);
        const auto reads = reader_.readLog();
        QCOMPARE(reads.back().length, std::size_t(0x8000));

        // A read that breaks the contract fails as direct I/O would.
        platform::FileKind found;
        const platform::FileHandle folder = platform_.openFolder("/sim/d");
        const platform::FileHandle window = platform_.openUncached(folder, "DUMP.ROM", found);
        QCOMPARE(platform_.readAt(window, 0x10, buffer.data(), 1024), -1LL);
        platform_.closeFile(window);
        platform_.closeFile(folder);
        QCOMPARE(platform_.contractViolations(), 1);
    }

    void unpluggedReaderIsNoDevice() {
        platform_.addDrive("/sim/d", &reader_);
        QCOMPARE(find_device(""), 1);
        reader_.unplugAfter(0);
        QCOMPARE(find_device(device_root()), 0);
    }

    // Folders outside every emulated drive are the system's; an emulated drive takes writes
    // to its command file alone.
    void outsideFoldersReachTheFileSystem() {
        QTemporaryDir dir;
        const std::uint8_t bytes[3] = {1, 2, 3};
        platform::FileKind found;
        const platform::FileHandle outside = platform_.openFolder(dir.path().toStdString());
        QCOMPARE(platform_.writeWholeFile(outside, "CMD.CMD", bytes, 3, found), 3LL);
        platform_.closeFile(outside);
        QCOMPARE(QFileInfo(dir.filePath("CMD.CMD")).size(), qint64(3));
        platform_.addDrive("/sim/d", &reader_);
        const platform::FileHandle folder = platform_.openFolder("/sim/d");
        QCOMPARE(platform_.writeWholeFile(folder, "DUMP.ROM", bytes, 3, found), -1LL);
        QCOMPARE(platform_.writeWholeFile(folder, "OTHER.TXT", bytes, 3, found), -1LL);
        platform_.closeFile(folder);
    }
};

QTEST_GUILESS_MAIN(SimPlatformTest)
#include "test_sim_platform.moc"
