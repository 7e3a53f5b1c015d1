// What every run begins with: the device lines, and one run at a time on the device.
#include "device_link.h"
#include "device_run.h"
#include "info.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using namespace pantograb;

class WorkerOpeningTest : public QObject {
    Q_OBJECT

    QTemporaryDir drive_;

private slots:
    void initTestCase() {
        // D-DRIVER.DMP gets 0x8000 zero bytes, then the 16-byte firmware text at 0x8000, then
        // zeros up to 2048 bytes past that offset, so the device line read back can only come from
        // offset 0x8000.
        QFile info(drive_.filePath("D-DRIVER.DMP"));
        QVERIFY(info.open(QIODevice::WriteOnly));
        QByteArray bytes(0x8000 + 2048, '\0');
        bytes.replace(0x8000, 16, "GEN_PCB02_FW3101");
        info.write(bytes);
        // DUMP.ROM is 32 KiB of 0xFF; the wait test takes an exclusive lock on this file to stand
        // for another program's run.
        QFile window(drive_.filePath("DUMP.ROM"));
        QVERIFY(window.open(QIODevice::WriteOnly));
        window.write(QByteArray(0x8000, '\xFF'));
    }

    // Runs after every test function, so whatever window state one case leaves behind does not
    // carry into the next.
    void cleanup() { release_window(); }

    void cleanupTestCase() { set_device_root(""); }

    void infoOpeningLogsTheDeviceLines() {
        set_device_root(drive_.path().toStdString());
        QStringList lines;
        WorkerIo io;
        io.event = [&lines](const LogEvent &event) { lines << event.signalText(); };
        QVERIFY(open_info(io));
        // The driver label expected here is the temporary folder's own name, as the folder is
        // given as the device root.
        const QString label = QDir(drive_.path()).dirName();
        // The block is 16 bytes with no NUL of its own: the text stops after 16 characters.
        QCOMPARE(lines, (QStringList{"--Device information--", "Driver label: " + label,
                                     "Device firmware: GEN_PCB02_FW3101", "\r\n"}));

        // A folder without D-DRIVER.DMP makes open_info fail and log exactly the two lines checked
        // below.
        QTemporaryDir empty;
        set_device_root(empty.path().toStdString());
        lines.clear();
        QVERIFY(!open_info(io));
        QCOMPARE(lines, (QStringList{"Can not open dump device.",
                                     "No reader was found: connect it and wait until its drive appears, or "
                                     "name the drive with --device (PANTOGRAB_DEVICE in the window)."}));
    }

    // Another program's run holds the reader (the test's own lock on the data window stands
    // for it): the run says so once, then waits until that run ends, or until it is
    // cancelled or its wait limit passes.
    void aReaderInUseElsewhereIsWaitedFor_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("line");
        QTest::newRow("the other run ends") << "released"
                                            << "--Device information--";
        QTest::newRow("canceled") << "canceled"
                                  << "Canceled while waiting for the reader.";
        QTest::newRow("wait limit") << "limit"
                                    << "The reader is still in use by another program; giving up.";
    }

    void aReaderInUseElsewhereIsWaitedFor() {
        QFETCH(QString, ending);
        QFETCH(QString, line);
        set_device_root(drive_.path().toStdString());
        // Only the "limit" row uses 300 ms; the 60 s limit of the other rows is long enough that
        // only the release or the cancel ends the wait.
        set_reader_wait_limit(std::chrono::milliseconds(ending == "limit" ? 300 : 60000));
        const int other = ::open(QFile::encodeName(drive_.filePath("DUMP.ROM")).constData(), O_RDONLY);
        QVERIFY(other >= 0);
        // LOCK_NB makes the test fail at once, instead of hanging, if the window is already
        // locked.
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

        std::atomic<int> cancel{0};
        QStringList lines;
        WorkerIo io;
        io.event = [&lines](const LogEvent &event) { lines << event.signalText(); };
        io.cancel = &cancel;
        // After 300 ms the thread unlocks, sets the cancel flag, or, in the "limit" row, does
        // nothing, so the wait limit ends the wait.
        std::thread otherProgram([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (ending == "released")
                ::flock(other, LOCK_UN);
            else if (ending == "canceled")
                cancel = 1;
        });
        const bool opened = open_info(io);
        otherProgram.join();
        ::close(other);
        // The wait limit is shared state, so it is set back before the checks; otherwise a failing
        // check would leave later tests with 300 ms.
        set_reader_wait_limit(std::chrono::minutes(10));

        QCOMPARE(opened, ending == "released");
        // The waiting notice is logged first, and only once; the second line depends on how the
        // wait ended.
        QCOMPARE(lines.value(0), QString("The reader is in use by another program; waiting."));
        QCOMPARE(lines.value(1), line);
    }

    void aSecondRunWaitsForTheFirst() {
        // Both cancel flags start at 1, so the later checks for 0 show that taking the device
        // clears the flag given to DeviceRun.
        std::atomic<int> firstCancel{1}, secondCancel{1};
        std::atomic<bool> secondHasDevice{false};
        std::thread second;
        {
            DeviceRun first(&firstCancel);
            QCOMPARE(firstCancel.load(), 0);
            // The second run must block in its constructor while the first DeviceRun is still
            // alive in this scope.
            second = std::thread([&] {
                DeviceRun run(&secondCancel);
                secondHasDevice = true;
            });
            QTest::qWait(50);
            QVERIFY(!secondHasDevice);
        }
        // Joined only after the first run's scope has closed, which is what lets the second run
        // take the device.
        second.join();
        QVERIFY(secondHasDevice);
        QCOMPARE(secondCancel.load(), 0);
    }
};

QTEST_GUILESS_MAIN(WorkerOpeningTest)
#include "test_worker_opening.moc"
