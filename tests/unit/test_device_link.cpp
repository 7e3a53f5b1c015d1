// The device link against real files: a directory stands in for the reader's drive.
#include "commands.h"
#include "crc32.h"
#include "device_link.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pantograb;

namespace {

QByteArray pattern(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + (i >> 8)) & 0xFF);
    return bytes;
}

void write_file(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray read_file(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class DeviceLinkTest : public QObject {
    Q_OBJECT

    QTemporaryDir drive_;
    QByteArray window_ = pattern(0x20000);

private slots:
    void init() {
        QVERIFY(drive_.isValid());
        // Plain files again, whatever a test left there.
        for (const char *name : {"D-DRIVER.DMP", "DUMP.ROM", "CMD.CMD"})
            QFile::remove(drive_.filePath(name));
        QByteArray info(0x8000 + 2048, '\0');
        info.replace(0x8000, 15, "GEN_PCB02_FW310");
        write_file(drive_.filePath("D-DRIVER.DMP"), info);
        write_file(drive_.filePath("DUMP.ROM"), window_);
        set_device_root(drive_.path().toStdString());
    }

    void cleanupTestCase() { set_device_root(""); }

    void findsExplicitRootAndReadsInfoBlock() {
        QCOMPARE(find_device(""), 1);
        QCOMPARE(QString::fromStdString(device_info()), QString("GEN_PCB02_FW310"));
        QCOMPARE(QString::fromStdString(device_root()), drive_.path());
        QVERIFY(!volume_label().empty());
    }

    void windowReads_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::newRow("short read inside a sector") << 0x8010 << 16;
        QTest::newRow("bounce buffer, unaligned, 1023 bytes") << 0x1234 << 1023;
        QTest::newRow("straight read of a 16 KiB unit") << 0x4000 << 0x4000;
        QTest::newRow("one byte at the last address") << 0x1FFFF << 1;
        QTest::newRow("unaligned long read") << 0x10 << 0x1000;
    }

    void windowReads() {
        QFETCH(int, offset);
        QFETCH(int, length);
        QCOMPARE(find_device(""), 1);
        AlignedBuffer buffer(static_cast<std::size_t>(length));
        QCOMPARE(read_window(offset, buffer.data(), length), length);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), length),
                 window_.mid(offset, length));
    }

    void readPastTheEndDeliversWhatExists() {
        QCOMPARE(find_device(""), 1);
        AlignedBuffer buffer(4096);
        QCOMPARE(read_window(0x1F000, buffer.data(), 4096), 4096);
        QCOMPARE(read_window(0x1FC00, buffer.data(), 2048), 1024);
        QCOMPARE(read_window(0x20000, buffer.data(), 16), 0);
    }

    void vanishedRememberedDriveFailsAtOnce() {
        QCOMPARE(find_device(""), 1);
        const std::string remembered = device_root();
        QVERIFY(QFile::remove(drive_.filePath("D-DRIVER.DMP")));
        QCOMPARE(find_device(remembered), 0);
        QCOMPARE(device_root(), remembered);
        std::uint8_t byte = 0;
        QCOMPARE(read_device_info(0x8000, &byte, 1), 0);

        // The next run looks for the reader again instead of staying on a dead drive.
        QCOMPARE(remembered_device(), std::string());
        write_file(drive_.filePath("D-DRIVER.DMP"), QByteArray(0x8000 + 16, 'x'));
        QCOMPARE(find_device(remembered_device()), 1);
        QCOMPARE(remembered_device(), remembered);
    }

    void commandSectorsAreFramedAndWrittenWhole() {
        QCOMPARE(find_device(""), 1);
        const QString cmd = drive_.filePath("CMD.CMD");
        QCOMPARE(send_sector(md_select()), 512);
        QByteArray sector = read_file(cmd);
        QCOMPARE(sector.size(), 512);
        QCOMPARE(sector.left(3), QByteArray("\x5A\x13\x01", 3));
        QCOMPARE(sector.mid(3, 507), QByteArray(507, '\0'));
        QCOMPARE(sector.right(2), QByteArray("\x1A\xB6", 2));

        QCOMPARE(send_sector(sfc_bus_write(0x7F52, 1)), 512);
        sector = read_file(cmd);
        QCOMPARE(sector.mid(1, 7), QByteArray("\x0F\x03\x52\x7F\x00\x00\x01", 7));
        QCOMPARE(send_sector(gba_set_address(0x8000)), 512);
        sector = read_file(cmd);
        QCOMPARE(sector.mid(1, 7), QByteArray("\x03\x06\x00\x00\x80\x00\x00", 7));
        QCOMPARE(send_sector(gb_bus_write(0x2100, 0x05)), 512);
        QCOMPARE(read_file(cmd).mid(1, 5), QByteArray("\x02\x0D\x00\x21\x05", 5));
        QCOMPARE(send_sector(msx_bus_write(0x6000, 0x07)), 512);
        sector = read_file(cmd);
        QCOMPARE(sector.mid(1, 5), QByteArray("\x14\x03\x00\x00\x60", 5));
        QCOMPARE(int(quint8(sector[12])), 7);
        QCOMPARE(send_sector(sms_bus_write(0xFFFF, 0x02)), 512);
        sector = read_file(cmd);
        QCOMPARE(sector.mid(1, 8), QByteArray("\x12\x03\x00\xFF\xFF\x00\x00\x01", 8));
        QCOMPARE(int(quint8(sector[12])), 2);

        // Every sector carries the CRC of its own bytes 0-509.
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(sector.constData());
        const std::uint16_t crc = crc16_xmodem(bytes, 510);
        QCOMPARE(int(quint8(sector[510])), crc >> 8);
        QCOMPARE(int(quint8(sector[511])), crc & 0xFF);
    }

    void twoSectorsInOneWrite() {
        QCOMPARE(find_device(""), 1);
        QCOMPARE(send_sectors({md_select(), sms_select()}), 1024);
        const QByteArray written = read_file(drive_.filePath("CMD.CMD"));
        QCOMPARE(written.size(), 1024);
        const Sector first = md_select(), second = sms_select();
        QCOMPARE(written.left(512), QByteArray(reinterpret_cast<const char *>(first.data()), 512));
        QCOMPARE(written.mid(512), QByteArray(reinterpret_cast<const char *>(second.data()), 512));
        QCOMPARE(send_sectors({}), 0);
        QCOMPARE(read_file(drive_.filePath("CMD.CMD")), written);
    }

    // A large buffer whose pages come as it is written starts zero-filled, and having its pages
    // beside the writes changes none of the bytes already written.
    void pagesHadBesideTheWrites() {
        constexpr std::size_t kSize = 4 << 20;
        AlignedBuffer buffer(kSize, 0x4000, AlignedBuffer::Pages::AsWritten);
        QVERIFY(buffer);
        QCOMPARE(buffer.size(), kSize);
        for (std::size_t at = kSize / 2; at < kSize; ++at)
            buffer.data()[at] = static_cast<std::uint8_t>(at * 7 + 1);
        prefault_pages(buffer);
        for (std::size_t at = 0; at < kSize; ++at) {
            const auto expected = at < kSize / 2 ? std::uint8_t(0) : static_cast<std::uint8_t>(at * 7 + 1);
            if (buffer.data()[at] != expected)
                QFAIL(qPrintable(QString("byte 0x%1 changed").arg(at, 0, 16)));
        }
    }

    void checkValues() {
        const auto *digits = reinterpret_cast<const std::uint8_t *>("123456789");
        QCOMPARE(crc16_xmodem(digits, 9), std::uint16_t(0x31C3));
        // Eight bytes at a time and the rest one by one, continued from any register: the same
        // as the shift register bit by bit.
        std::uint8_t bytes[40];
        for (int i = 0; i < 40; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 37 + 200);
        for (std::size_t length = 0; length <= sizeof bytes; ++length) {
            std::uint16_t bitwise = 0xB00F;
            for (std::size_t i = 0; i < length; ++i) {
                bitwise ^= static_cast<std::uint16_t>(bytes[i] << 8);
                for (int bit = 0; bit < 8; ++bit)
                    bitwise =
                        static_cast<std::uint16_t>(bitwise & 0x8000 ? (bitwise << 1) ^ 0x1021 : bitwise << 1);
            }
            QCOMPARE(crc16_xmodem(bytes, length, 0xB00F), bitwise);
        }
        QCOMPARE(crc32(digits, 9), std::uint32_t(0xCBF43926));
        QCOMPARE(crc32(digits, 0), std::uint32_t(0));
    }

    // A FIFO in the drive's root would block an open for good, and a link to a device node
    // would read as endless zeros or swallow commands: neither is the reader.
    // Either is refused by what it is, and the link is not followed. A file with a second
    // name (a hard link) is another file too, which a command would cut to one sector.
    void deviceFilesThatAreNotRegularFilesAreNoDevice_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("found");
        for (const char *name : {"D-DRIVER.DMP", "DUMP.ROM", "CMD.CMD"}) {
            QTest::addRow("%s as a FIFO", name) << name << "fifo" << int(platform::FileKind::Fifo);
            QTest::addRow("%s as /dev/zero", name) << name << "/dev/zero" << int(platform::FileKind::Link);
            QTest::addRow("%s with a second name", name)
                << name << "hard link" << int(platform::FileKind::Linked);
        }
    }

    void deviceFilesThatAreNotRegularFilesAreNoDevice() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, found);
        const QByteArray path = QFile::encodeName(drive_.filePath(name));
        // The other name holds what the reader's file held, so that only the second name is amiss.
        QByteArray kept = read_file(drive_.filePath(name));
        if (kept.isEmpty())
            kept = "a file of the user's";
        const QString other = drive_.filePath("other.bin");
        QFile::remove(drive_.filePath(name));
        if (kind == "fifo") {
            QCOMPARE(mkfifo(path.constData(), 0644), 0);
        } else if (kind == "hard link") {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
            file.close();
            QCOMPARE(::link(QFile::encodeName(other).constData(), path.constData()), 0);
        } else {
            QCOMPARE(symlink(QFile::encodeName(kind).constData(), path.constData()), 0);
        }

        AlignedBuffer buffer(0x4000);
        if (name == "D-DRIVER.DMP") {
            QCOMPARE(find_device(""), 0);
        } else if (name == "DUMP.ROM") {
            QCOMPARE(find_device(""), 1);
            QCOMPARE(read_window(0, buffer.data(), 0x4000), 0);
            QCOMPARE(claim_window(), WindowClaim::NoWindow);
        } else {
            QCOMPARE(find_device(""), 1);
            QCOMPARE(send_sector(md_select()), 0);
        }
        const DeviceProblem problem = device_problem();
        QCOMPARE(int(problem.trouble), int(DeviceProblem::Trouble::NotAFile));
        QCOMPARE(QString::fromStdString(problem.name), name);
        QCOMPARE(int(problem.found), found);
        if (kind == "hard link") {
            QCOMPARE(read_file(other), kept);
            QFile::remove(other);
        }
        QFile::remove(drive_.filePath(name));
    }

    // A run reads through one handle it keeps, and that handle holds the reader against
    // every other program until the run gives it back.
    void aClaimedWindowIsKeptOpenAndLocked() {
        QCOMPARE(find_device(""), 1);
        QCOMPARE(claim_window(), WindowClaim::Claimed);
        QCOMPARE(claim_window(), WindowClaim::Claimed);
        const QByteArray path = QFile::encodeName(drive_.filePath("DUMP.ROM"));
        const int other = ::open(path.constData(), O_RDONLY);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), -1);

        // Still the same file once its name is gone: no read opens it anew.
        QVERIFY(QFile::remove(drive_.filePath("DUMP.ROM")));
        AlignedBuffer buffer(0x4000);
        QCOMPARE(read_window(0x4000, buffer.data(), 0x4000), 0x4000);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(buffer.data()), 0x4000),
                 window_.mid(0x4000, 0x4000));

        release_window();
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        ::close(other);
        QCOMPARE(read_window(0x4000, buffer.data(), 0x4000), 0);
    }

    void aReaderClaimedByAnotherProgramIsInUse() {
        QCOMPARE(find_device(""), 1);
        const QByteArray path = QFile::encodeName(drive_.filePath("DUMP.ROM"));
        const int other = ::open(path.constData(), O_RDONLY);
        QVERIFY(other >= 0);
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
        QCOMPARE(claim_window(), WindowClaim::InUse);
        QCOMPARE(claim_window(), WindowClaim::InUse);
        ::close(other);
        QCOMPARE(claim_window(), WindowClaim::Claimed);
        release_window();
    }

    // The drive's path leads to another folder between two commands (as when another drive is
    // mounted there): the next command goes nowhere, and the run learns that the reader is gone.
    void aReplacedDriveTakesNoCommand() {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        const QString root = other.filePath("drive");
        QVERIFY(QFile::link(drive_.path(), root));
        set_device_root(root.toStdString());
        QCOMPARE(find_device(""), 1);
        QCOMPARE(claim_window(), WindowClaim::Claimed);
        QCOMPARE(send_sector(md_select()), 512);
        QCOMPARE(int(device_problem().trouble), int(DeviceProblem::Trouble::None));

        const QString stranger = other.filePath("stranger");
        QVERIFY(QDir().mkdir(stranger));
        QVERIFY(QFile::remove(root));
        QVERIFY(QFile::link(stranger, root));
        QCOMPARE(send_sector(sms_select()), 0);
        QCOMPARE(int(device_problem().trouble), int(DeviceProblem::Trouble::Gone));
        QVERIFY(QDir(stranger).isEmpty());
        QCOMPARE(read_file(drive_.filePath("CMD.CMD")).mid(1, 2), QByteArray("\x13\x01", 2));

        // Gone altogether: no folder at the path.
        QVERIFY(QFile::remove(root));
        QCOMPARE(send_sector(sms_select()), 0);
        release_window();
        set_device_root(drive_.path().toStdString());
    }

    // A data window that vanished from the drive is the reader gone, not a cartridge fault.
    void aVanishedWindowIsTheReaderGone() {
        QCOMPARE(find_device(""), 1);
        QCOMPARE(claim_window(), WindowClaim::Claimed);
        release_window();
        QCOMPARE(find_device(""), 1);
        QVERIFY(QFile::remove(drive_.filePath("DUMP.ROM")));
        AlignedBuffer buffer(0x4000);
        QCOMPARE(read_window(0, buffer.data(), 0x4000), 0);
        QCOMPARE(int(device_problem().trouble), int(DeviceProblem::Trouble::Gone));
    }
};

QTEST_GUILESS_MAIN(DeviceLinkTest)
#include "test_device_link.moc"
