// pantograb-cli on the FUSE-mounted emulator when something else is going on: a signal in
// the middle of a dump, and device or cartridge text that tries to steer the terminal.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace e2e;

namespace {

// The device reads (of either file) the emulator traced so far.
int traced_reads(const QString &trace) {
    return read_all(trace).count("\"type\":\"read\"");
}

// The data-window reads the emulator traced so far.
int traced_window_reads(const QString &trace) {
    return read_all(trace).count("\"file\":\"DUMP.ROM\"");
}

// Stops the emulator for the life of the object, as a reader that no longer answers.
class Stopped {
public:
    explicit Stopped(qint64 pid)
        : pid_(static_cast<pid_t>(pid)) {
        ::kill(pid_, SIGSTOP);
    }
    ~Stopped() { ::kill(pid_, SIGCONT); }
    Stopped(const Stopped &) = delete;
    Stopped &operator=(const Stopped &) = delete;

private:
    pid_t pid_;
};

} // namespace

class CliSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // The run is cancelled, not killed: no image, no temporary file, the old file as it was,
    // and the status a shell expects of the signal. With the reader stopped the run cannot
    // stop; a second signal ends the program all the same, and leaves the same.
    void aSignalCancelsTheDump_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("readerStopped");
        QTest::newRow("SIGINT") << int(SIGINT) << 130 << false;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143 << false;
        QTest::newRow("SIGINT twice, reader stopped") << int(SIGINT) << 130 << true;
        QTest::newRow("SIGTERM twice, reader stopped") << int(SIGTERM) << 143 << true;
    }

    void aSignalCancelsTheDump() {
        QFETCH(int, signal);
        QFETCH(int, status);
        QFETCH(bool, readerStopped);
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
        const auto pid = static_cast<pid_t>(cli.processId());
        std::optional<Stopped> reader;
        if (readerStopped)
            reader.emplace(drive.processId());
        QCOMPARE(::kill(pid, signal), 0);
        if (readerStopped) {
            // The run asks its worker to stop, which waits in a read the reader never answers;
            // a worker that was between two reads when the reader stopped ends at once instead.
            QTest::qWait(300);
            if (cli.state() == QProcess::Running)
                QCOMPARE(::kill(pid, signal), 0);
        }
        // Only a guard against a hang: the end comes at once.
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(shell_status(cli), status);
        if (!readerStopped) {
            QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
            const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
            QVERIFY2(lines.contains(">Operation failure."), qPrintable(lines.join('\n')));
        }
        QCOMPARE(read_all(file), precious);
        QCOMPARE(files_in(out.path()), QStringList{"game.gba"});
    }

    // Two programs on one reader take turns: each image is exact, or a run refuses; no run
    // calls an image good that another program's commands bent.
    void twoProgramsOnOneReader_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        const QStringList gbImage{"--size", "1M", "--gb-type", "0x1B"};
        QTest::newRow("gb + gb") << "gb" << gbImage
                                 << QStringList{"dump", "gb", "--rom-size", "1048576", "--type", "4"}
                                 << QStringList{"dump", "gb", "--rom-size", "1048576", "--type", "4"};
        QTest::newRow("gba + info") << "gba" << QStringList{"--size", "4M", "--game-code", "BPRE"}
                                    << QStringList{"dump", "gba", "--rom-size", "4194304"}
                                    << QStringList{"info", "gba"};
    }

    void twoProgramsOnOneReader() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart"), QStringList{"--console", console} + image);
        QVERIFY(!rom.isEmpty());
        const QString error =
            drive.mount({"--console", console, "--rom", drive.file("cart"), "--latency-us", "3000"});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The second program runs again and again while the first one runs, as a user who
        // repeats a command would.
        const auto start = [&](QProcess &cli, const QStringList &run, const QString &output) {
            QStringList arguments = QStringList{"--device", drive.root()} + run;
            if (run[0] == "dump")
                arguments << "--output" << output;
            cli.setProcessEnvironment(clean_environment());
            cli.start(QStringLiteral(PANTOGRAB_CLI), arguments);
        };
        const auto check = [&](QProcess &cli, const QStringList &run, const QString &output) {
            QVERIFY(cli.waitForFinished(60000));
            const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
            const QString out = lines.join('\n');
            QVERIFY2(cli.exitCode() == 0, qPrintable(out));
            if (run[0] == "dump") {
                QVERIFY2(read_all(output) == rom, qPrintable(out));
                QVERIFY(lines.contains(crc_line(rom)));
            } else {
                QVERIFY2(out.contains("rom-size=16777216") && !out.contains("Can not detect"),
                         qPrintable(out));
            }
        };
        QProcess firstCli;
        start(firstCli, first, drive.file("first"));
        for (int i = 0; i < 20; ++i) {
            const bool firstRunning = firstCli.state() != QProcess::NotRunning;
            QProcess secondCli;
            const QString output = drive.file(QString("second%1").arg(i));
            start(secondCli, second, output);
            check(secondCli, second, output);
            if (!firstRunning)
                break;
        }
        check(firstCli, first, drive.file("first"));
    }

    // An output that is not a regular file (a folder takes an image named in it), or a folder that
    // takes no file, fails the run
    // before the cartridge is read, says why, and leaves what is there as it was.
    void outputsThatCannotBeSaved_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("character device node") << "chardev";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("read-only folder") << "readonly";
    }

    void outputsThatCannotBeSaved() {
        QFETCH(QString, kind);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gb"), {"--console", "gb", "--size", "64K", "--gb-type", "0x1B"})
                     .isEmpty());
        const QString trace = drive.file("trace.jsonl");
        const QString error =
            drive.mount({"--console", "gb", "--rom", drive.file("cart.gb"), "--trace", trace});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QString output = drive.file("output");
        const QByteArray path = QFile::encodeName(output);
        struct stat before {};
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        } else if (kind == "chardev") {
            if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("no device nodes can be made here");
        } else if (kind == "missing") {
            output = drive.file("missing/output");
        } else {
            // The emulator's drive creates no files: a folder nobody can write to, root included.
            output = drive.root() + "/output";
        }
        ::stat(QFile::encodeName(output).constData(), &before);

        const CliRun dump = run_cli({"--device", drive.root(), "dump", "gb", "--rom-size", "65536", "--type",
                                     "4", "--output", output});
        QCOMPARE(dump.exitCode, 1);
        const int at = dump.lines.indexOf("Save file error." + output);
        QVERIFY2(at >= 0, qPrintable(dump.lines.join('\n')));
        QVERIFY2(!dump.lines.value(at + 1).isEmpty() && !dump.lines.value(at + 1).startsWith('>'),
                 qPrintable(dump.lines.join('\n')));
        QCOMPARE(dump.lines.mid(dump.lines.size() - 2), (QStringList{">Operation failure.", kSeparatorLine}));
        QCOMPARE(traced_window_reads(trace), 0);
        struct stat after {};
        ::stat(QFile::encodeName(output).constData(), &after);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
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
