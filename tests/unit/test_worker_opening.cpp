// What every run begins with: the device lines, and one run at a time on the device.
#include "device_link.h"
#include "device_run.h"
#include "info.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace pantograb;

class WorkerOpeningTest : public QObject {
    Q_OBJECT

    QTemporaryDir drive_;

private slots:
    void initTestCase() {
        QFile info(drive_.filePath("D-DRIVER.DMP"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        QByteArray bytes(0x8000 + 2048, '\0');
        bytes.replace(0x8000, 16, "GEN_PCB02_FW3101");
        info.write(bytes);
    }

    void cleanupTestCase() { set_device_root(""); }

    void infoOpeningLogsTheDeviceLines() {
        set_device_root(drive_.path().toStdString());
        QStringList lines;
        WorkerIo io;
        io.log = [&lines](const QString &text) { lines << text; };
        QVERIFY(open_info(io));
        const QString label = QDir(drive_.path()).dirName();
        // The block is 16 bytes with no NUL of its own: the text stops after 16 characters.
        QCOMPARE(lines, (QStringList{"--Device information--", "Driver label: " + label,
                                     "Device firmware: GEN_PCB02_FW3101", "\r\n"}));

        QTemporaryDir empty;
        set_device_root(empty.path().toStdString());
        lines.clear();
        QVERIFY(!open_info(io));
        QCOMPARE(lines, QStringList{"Can not open dump device."});
    }

    void aSecondRunWaitsForTheFirst() {
        std::atomic<int> firstCancel{1}, secondCancel{1};
        std::atomic<bool> secondHasDevice{false};
        std::thread second;
        {
            DeviceRun first(&firstCancel);
            QCOMPARE(firstCancel.load(), 0);
            second = std::thread([&] {
                DeviceRun run(&secondCancel);
                secondHasDevice = true;
            });
            QTest::qWait(50);
            QVERIFY(!secondHasDevice);
        }
        second.join();
        QVERIFY(secondHasDevice);
        QCOMPARE(secondCancel.load(), 0);
    }
};

QTEST_GUILESS_MAIN(WorkerOpeningTest)
#include "test_worker_opening.moc"
