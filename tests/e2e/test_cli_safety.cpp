// pantograb-cli on the FUSE-mounted emulator when something else is going on: a signal in
// the middle of a dump, and device or cartridge text that tries to steer the terminal.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QtTest>

#include <csignal>

using namespace e2e;

namespace {

// The device reads the emulator traced so far.
int traced_reads(const QString &trace) {
    return read_all(trace).count("\"type\":\"read\"");
}

// Files in `dir` other than the drive's own folders.
QStringList files_in(const QString &dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class CliSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString missing = fuse_missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    // The run is cancelled, not killed: no image, no temporary file, the old file as it was,
    // and the status a shell expects of the signal.
    void aSignalCancelsTheDump_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::newRow("SIGINT") << int(SIGINT) << 130;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
    }

    void aSignalCancelsTheDump() {
        QFETCH(int, signal);
        QFETCH(int, status);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "4M"}).isEmpty());
        const QString trace = drive.file("trace.jsonl");
        const QString error = drive.mount(
            {"--console", "gba", "--rom", drive.file("cart.gba"), "--latency-us", "20000", "--trace", trace});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTemporaryDir out;
        const QString file = out.filePath("game.gba");
        const QByteArray precious("the dump of last week");
        QVERIFY(write_all(file, precious));

        QProcess cli;
        cli.setProcessEnvironment(clean_environment());
        cli.start(QStringLiteral(PANTOGRAB_CLI),
                  {"--device", drive.root(), "dump", "gba", "--rom-size", "4194304", "--output", file});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(traced_reads(trace) >= 3, 20000);
        QCOMPARE(::kill(static_cast<pid_t>(cli.processId()), signal), 0);
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), status);
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
        QVERIFY2(lines.contains(">Operation failure."), qPrintable(lines.join('\n')));
        QCOMPARE(read_all(file), precious);
        QCOMPARE(files_in(out.path()), QStringList{"game.gba"});
    }

    // Escape sequences, line breaks and a right-to-left override from the reader's firmware
    // text and a Game Boy title: each line stays one line, shown escaped.
    void deviceTextIsShownEscaped() {
        EmulatedDrive drive;
        const QByteArray title("\x1b[2J\n>Success!");
        QVERIFY(!make_image(drive.file("cart.gb"),
                            {"--console", "gb", "--size", "32K", "--gb-type", "0x00", "--title", title})
                     .isEmpty());
        const QString firmware = QString::fromUtf8("\x1b]0;pwn\x07") + QChar(0x202E) + "FW310";
        const QString error =
            drive.mount({"--console", "gb", "--rom", drive.file("cart.gb"), "--firmware", firmware});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", "gb"});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(info.lines.value(2), QString("Device firmware: \\x1b]0;pwn\\x07<U+202E>FW310"));
        QVERIFY2(info.lines.contains("Title: \\x1b[2J\\n>Success!"), qPrintable(info.lines.join('\n')));
        QVERIFY(!info.lines.contains(">Success!"));
        for (const QString &line : info.lines)
            QVERIFY2(!line.contains(QChar(0x1b)) && !line.contains('\r') && !line.contains(QChar(0x202E)),
                     qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(CliSafetyTest)
#include "test_cli_safety.moc"
