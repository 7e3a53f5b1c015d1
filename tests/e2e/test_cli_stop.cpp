// pantograb-cli stopped from outside: a signal during a slow Info run, and SIGKILL in the
// middle of a save. (Signals during a dump: test_cli_safety.)
#include "cli_process.h"
#include "emulated_drive.h"

#include <QtTest>

#include <csignal>

using namespace e2e;

namespace {

// The device commands, reads and writes the emulator traced so far.
int traced_operations(const QString &trace) {
    return read_all(trace).count('\n');
}

// Process `pid` or its child that has a file in `folder` open, else 0.
qint64 holding_file_in(qint64 pid, const QString &folder) {
    for (const QString &process : process_and_children(pid)) {
        const QString fds = "/proc/" + process + "/fd";
        for (const QString &fd : QDir(fds).entryList(QDir::Files | QDir::System)) {
            if (QFile::symLinkTarget(fds + '/' + fd).startsWith(folder + '/'))
                return process.toLongLong();
        }
    }
    return 0;
}

} // namespace

class CliStopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // Info's probes stop at the next one after a signal, not when the last has run.
    void aSignalEndsASlowInfo_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");
        // Neither is in the tables: the run measures the ROM on the cartridge bus.
        QTest::newRow("sms") << "sms" << QStringList{"--size", "256K"};
        QTest::newRow("gba") << "gba" << QStringList{"--size", "32M", "--game-code", "ZZZZ"};
    }

    void aSignalEndsASlowInfo() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart"), QStringList{"--console", console} + image).isEmpty());
        const QString trace = drive.file("trace.jsonl");
        const QString error = drive.mount(
            {"--console", console, "--rom", drive.file("cart"), "--latency-us", "150000", "--trace", trace});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // How many operations the whole run takes.
        const CliRun whole = run_cli({"--device", drive.root(), "info", console});
        QCOMPARE(whole.exitCode, 0);
        const int wholeRun = traced_operations(trace);
        QVERIFY(wholeRun > 12);

        QProcess cli;
        cli.setProcessEnvironment(clean_environment());
        cli.start(QStringLiteral(PANTOGRAB_CLI), {"--device", drive.root(), "info", console});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(traced_operations(trace) >= wholeRun + 8, 20000);
        QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), SIGINT), 0);
        const int atSignal = traced_operations(trace);
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
        // The operation under way, and at most one that started before the run saw the signal.
        QVERIFY2(
            traced_operations(trace) <= atSignal + 2,
            qPrintable(QString("%1 operations after the signal").arg(traced_operations(trace) - atSignal)));
        QVERIFY(traced_operations(trace) < 2 * wholeRun);
    }

    // Killed while the image is written and synced: the target is the old file or the whole
    // image, and nothing else is beside it.
    void sigkillDuringTheSaveLeavesNoFile() {
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "32M"});
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTemporaryDir out;
        const QString file = out.filePath("game.gba");
        const QByteArray precious("the dump of last week");

        bool caught = false;
        for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
            QVERIFY(write_all(file, precious));
            QProcess cli;
            cli.setProcessEnvironment(clean_environment());
            cli.start(QStringLiteral(PANTOGRAB_CLI),
                      {"--device", drive.root(), "dump", "gba", "--rom-size", "33554432", "--output", file});
            QVERIFY(cli.waitForStarted());
            const qint64 pid = cli.processId();
            // Past the check of the folder at the start, which opens a file there too.
            QTest::qWait(300);
            qint64 saving = 0;
            while (cli.state() == QProcess::Running && (saving = holding_file_in(pid, out.path())) == 0)
                QThread::usleep(100);
            // The process that saves; the program ends with it.
            caught = saving != 0 && ::kill(static_cast<pid_t>(saving), SIGKILL) == 0;
            QVERIFY(cli.waitForFinished(20000));
            if (caught)
                QCOMPARE(shell_status(cli), 128 + SIGKILL);
            const QByteArray left = read_all(file);
            QVERIFY(left == precious || left == rom);
            QCOMPARE(files_in(out.path()), QStringList{"game.gba"});
        }
        if (!caught)
            QSKIP("every save ended before it could be killed");
    }
};

QTEST_GUILESS_MAIN(CliStopTest)
#include "test_cli_stop.moc"
