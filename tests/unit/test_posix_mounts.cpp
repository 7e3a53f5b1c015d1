// Which mounts the client examines for the reader, and in which order.
#include "platform/posix_mounts.h"

#include <QtTest>

#include <set>
#include <sstream>

using namespace pantograb::platform;

class PosixMountsTest : public QObject {
    Q_OBJECT

private slots:
    void candidatesFromTheMountTable() {
        std::istringstream table("/dev/vda1 / ext4 rw 0 0\n"
                                 "proc /proc proc rw 0 0\n"
                                 "/dev/sdc1 /mnt/usb\\040stick vfat rw 0 0\n"
                                 "/dev/sdb1 /run/media/ann/READER vfat rw 0 0\n"
                                 "/dev/sdb1 /run/media/ann/READER vfat rw 0 0\n"
                                 "/dev/sdd1 /media/CARDS vfat rw 0 0\n"
                                 "/dev/sde1 /srv/data ext4 rw 0 0\n");
        const std::vector<Mount> mounts = parse_mount_table(table);
        QCOMPARE(mounts.size(), std::size_t(7));
        QCOMPARE(mounts[2].point, std::string("/mnt/usb stick"));

        // Only /dev/sdc sits on USB here; /media and /run/media count whatever the device.
        const std::set<std::string> removable{"/dev/sdc1"};
        const auto is_removable = [&](const std::string &device) { return removable.count(device) > 0; };
        const std::vector<std::string> expected{"/media/CARDS", "/mnt/usb stick", "/run/media/ann/READER"};
        QCOMPARE(removable_mount_points(mounts, is_removable), expected);
    }

    void labelsAsUdevNamesThem() {
        QCOMPARE(unescape_label("MY\\x20READER"), std::string("MY READER"));
        QCOMPARE(unescape_label("PLAIN"), std::string("PLAIN"));
        QCOMPARE(unescape_label("END\\x2f"), std::string("END/"));
    }
};

QTEST_GUILESS_MAIN(PosixMountsTest)
#include "test_posix_mounts.moc"
