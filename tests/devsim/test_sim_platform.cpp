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
        const platform::FileHandle window = platform_.openUncached("/sim/d/DUMP.ROM");
        QCOMPARE(platform_.readAt(window, 0x10, buffer.data(), 1024), -1LL);
        platform_.closeFile(window);
        QCOMPARE(platform_.contractViolations(), 1);
    }

    void unpluggedReaderIsNoDevice() {
        platform_.addDrive("/sim/d", &reader_);
        QCOMPARE(find_device(""), 1);
        reader_.unplugAfter(0);
        QCOMPARE(find_device(device_root()), 0);
    }

    void outsidePathsReachTheFileSystem() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("dump.gba").toStdString();
        const std::uint8_t bytes[3] = {1, 2, 3};
        QCOMPARE(write_whole_file(path, bytes, 3), 3);
        QCOMPARE(QFileInfo(QString::fromStdString(path)).size(), qint64(3));
        platform_.addDrive("/sim/d", &reader_);
        QCOMPARE(write_whole_file("/sim/d/DUMP.ROM", bytes, 3), 0);
        QCOMPARE(write_whole_file("/sim/d/OTHER.TXT", bytes, 3), 0);
    }
};

QTEST_GUILESS_MAIN(SimPlatformTest)
#include "test_sim_platform.moc"
