// pantograb-cli on the FUSE-mounted emulator when something else is going on: a signal in
// the middle of a dump, and device or cartridge text that tries to steer the terminal.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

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

// pantograb-cli on a pseudo-terminal of its own, as a user runs it: Ctrl-C typed there reaches
// the program as the terminal sends it, and what the terminal shows is collected.
class Terminal {
public:
    explicit Terminal(const QStringList &arguments) {
        std::vector<QByteArray> texts{QByteArray(PANTOGRAB_CLI)};
        for (const QString &argument : arguments)
            texts.push_back(QFile::encodeName(argument));
        std::vector<QByteArray> environment;
        for (const QString &variable : clean_environment().toStringList())
            environment.push_back(variable.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (QByteArray &variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }
    ~Terminal() {
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0)
            ::close(master_);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool started() const { return pid_ > 0; }
    qint64 processId() const { return pid_; }
    const QByteArray &shown() const { return shown_; }

    void type(const QByteArray &keys) {
        QVERIFY(::write(master_, keys.constData(), size_t(keys.size())) > 0);
    }

    // Collects what the terminal shows until `wanted` is among it, the program ends or `ms`
    // pass; whether `wanted` came.
    bool waitFor(const QByteArray &wanted, int ms) {
        QDeadlineTimer deadline(ms);
        while (!shown_.contains(wanted) && !deadline.hasExpired() && (collect(50) || !ended()))
            ;
        return shown_.contains(wanted);
    }

    // Collects for `ms` whatever comes.
    void watch(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            collect(50);
    }

    // The program's end as a shell reports it, or -1 when it has not ended within `ms`.
    int finish(int ms) {
        QDeadlineTimer deadline(ms);
        while (!ended() && !deadline.hasExpired())
            collect(50);
        // What the program wrote just before it ended.
        while (collect(100))
            ;
        if (status_ < 0)
            return -1;
        return WIFSIGNALED(status_) ? 128 + WTERMSIG(status_) : WEXITSTATUS(status_);
    }

private:
    // Reads what came within `ms`; false when nothing did.
    bool collect(int ms) {
        pollfd poll{master_, POLLIN, 0};
        if (::poll(&poll, 1, ms) <= 0 || !(poll.revents & POLLIN))
            return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        shown_.append(buffer, int(n));
        return true;
    }

    bool ended() {
        if (status_ < 0 && ::waitpid(pid_, &status_, WNOHANG) != pid_)
            status_ = -1;
        return status_ >= 0;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int status_ = -1;
    QByteArray shown_;
};

// Whether a thread of process `pid` or of one of its children waits in a system call on
// `folder` or a file in it: a read, a command write or an open that the reader has not answered.
bool waits_on_file_in(qint64 pid, const QString &folder) {
    for (const QString &process : process_and_children(pid)) {
        const QString tasks = "/proc/" + process + "/task";
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // "NUMBER ARG1 ...": the system call and its arguments, the first a descriptor here.
            const QList<QByteArray> call = read_all(tasks + '/' + task + "/syscall").split(' ');
            bool isNumber = false;
            const int descriptor = call.value(1).toInt(&isNumber, 0); // "0x6"
            if (call.size() < 2 || call.value(0).startsWith('-') || call.value(0).startsWith('r') ||
                !isNumber)
                continue;
            // readlink alone: QFile::symLinkTarget would stat the file, and wait for the reader too.
            const QByteArray link =
                QFile::encodeName(QStringLiteral("/proc/%1/fd/%2").arg(process).arg(descriptor));
            char target[4096];
            const ssize_t length = ::readlink(link.constData(), target, sizeof target);
            const QString file = QFile::decodeName(QByteArray(target, qMax<int>(0, int(length))));
            if (file == folder || file.startsWith(folder + '/'))
                return true;
        }
    }
    return false;
}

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

    // The reader stops answering in the middle of a dump started on a terminal. The first
    // Ctrl-C takes the bar away and, since the run cannot end while its read goes unanswered,
    // says so and how to leave; the second leaves at once and says what it left: no image, and
    // the old file as it was.
    void ctrlCTwiceOnATerminal() {
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "4M"}).isEmpty());
        const QString error =
            drive.mount({"--console", "gba", "--rom", drive.file("cart.gba"), "--latency-us", "20000"});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTemporaryDir out;
        const QString file = out.filePath("game.gba");
        const QByteArray precious("the dump of last week");
        QVERIFY(write_all(file, precious));

        Terminal terminal(
            {"--device", drive.root(), "dump", "gba", "--rom-size", "4194304", "--output", file});
        QVERIFY(terminal.started());
        QVERIFY2(terminal.waitFor(" 1 %", 20000), terminal.shown().constData());
        const Stopped reader(drive.processId());
        QTRY_VERIFY_WITH_TIMEOUT(waits_on_file_in(terminal.processId(), drive.root()), 10000);
        terminal.type("\x03");
        const QByteArray waiting("Waiting for the reader to answer... press Ctrl-C again to leave now\r\n");
        QVERIFY2(terminal.waitFor(waiting, 10000), terminal.shown().constData());
        // Long enough for the bar to be drawn again, as it is twice a second while it stands.
        terminal.watch(1200);
        const QByteArray afterCtrlC = terminal.shown().mid(terminal.shown().lastIndexOf("^C"));
        QVERIFY2(!QString::fromUtf8(afterCtrlC).contains(QRegularExpression("\\[[#-]+\\]")),
                 afterCtrlC.constData());
        terminal.type("\x03");
        QCOMPARE(terminal.finish(10000), 130);
        const QByteArray last = terminal.shown().mid(terminal.shown().indexOf(waiting) + waiting.size());
        QCOMPARE(last,
                 "^C" + QFile::encodeName(
                            QString("Stopped at once: no file was written; %1 is as it was.\r\n").arg(file)));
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
