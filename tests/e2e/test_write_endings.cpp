// write-save on the FUSE-mounted emulator, ended every way a restore can end, at each of its
// stages: one and two stop signals, a reader that freezes, reads that start failing, a reader
// unplugged. Whatever the ending, the program exits 0 only when the RAM holds the file, says
// what the RAM holds, names a backup that equals the old save, and the RAM the emulator keeps at
// unmount is what was said.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QRegularExpression>
#include <QtTest>

#include <csignal>

using namespace e2e;

namespace {

constexpr int kRam = 32 * 1024;
// Every read and write of a device file takes this long, so that each stage lasts long enough
// for a test to reach it: the write's 254 commands about 1.3 s.
const QString kLatencyUs = QStringLiteral("5000");

QByteArray ram_of(int seed) {
    QByteArray bytes(kRam, '\0');
    for (int i = 0; i < kRam; ++i)
        bytes[i] = char(i * seed + i / 251 + seed);
    return bytes;
}

// One traced operation of the emulator: its sequence number, file, length, and for a bus write
// the address.
struct Traced {
    int seq = 0;
    bool read = false;
    bool window = false; // DUMP.ROM
    int length = 0;
};

QList<Traced> traced(const QString &trace) {
    static const QRegularExpression line("\"type\":\"(read|write)\",\"seq\":(\\d+),\"file\":\"([^\"]+)\","
                                         "\"offset\":\\d+,\"length\":(\\d+)");
    QList<Traced> ops;
    for (const QByteArray &text : read_all(trace).split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
        if (m.hasMatch())
            ops.push_back({m.captured(2).toInt(), m.captured(1) == "read", m.captured(3) == "DUMP.ROM",
                           m.captured(4).toInt()});
    }
    return ops;
}

// Where the stages of a whole restore begin, counted in operations (reads and writes of the
// device files, as --unplug-after counts them): the write test's first command, the write's
// first batch, the first read-back; and the window reads before the write test and before the
// read-back.
struct Stages {
    int probe = 0;
    int write = 0;
    int readBack = 0;
    int readsBeforeProbe = 0;
    int readsBeforeReadBack = 0;
};

Stages stages_of(const QList<Traced> &ops) {
    Stages at;
    int lastBatch = 0;
    for (int n = 1; n <= ops.size(); ++n) {
        const Traced &op = ops[n - 1];
        if (!op.read && op.length == 1024 && at.probe == 0)
            at.probe = n;
        if (!op.read && op.length > 1024) {
            at.write = at.write ? at.write : n;
            lastBatch = n;
        }
        if (op.read && op.window && at.probe == 0)
            ++at.readsBeforeProbe;
    }
    for (int n = 1; n <= ops.size(); ++n) {
        const Traced &op = ops[n - 1];
        if (op.read && op.window && n > lastBatch && at.readBack == 0)
            at.readBack = n;
        if (op.read && op.window && at.readBack == 0)
            ++at.readsBeforeReadBack;
    }
    return at;
}

enum class Way { Signal, TwoSignals, Frozen, FailingReads, Unplugged };
enum class Stage { Backup, Probe, Write, ReadBack, PutBack };

// A run of write-save while the test watches its output and the emulator's trace.
class Restore {
public:
    Restore(EmulatedDrive &drive, const QString &input) {
        cli_.setProcessEnvironment(clean_environment());
        cli_.start(QStringLiteral(PANTOGRAB_CLI),
                   {"--device", drive.root(), "write-save", "gb", "--type", "4", "--ram-size",
                    QString::number(kRam), "--input", input});
        cli_.waitForStarted();
    }
    ~Restore() {
        if (cli_.state() != QProcess::NotRunning) {
            cli_.kill();
            cli_.waitForFinished();
        }
    }
    // Waits until stdout holds `text` (true) or the run ended (false).
    bool waitForLine(const QString &text) {
        for (;;) {
            out_ += QString::fromUtf8(cli_.readAllStandardOutput());
            if (out_.contains(text))
                return true;
            if (cli_.state() == QProcess::NotRunning)
                return false;
            cli_.waitForReadyRead(20);
        }
    }
    // Waits until the emulator traced `count` operations; false when the run ended first. The
    // trace is read on from where the last look ended: a write's line holds its data.
    bool waitForOperation(const QString &trace, int count) {
        QFile file(trace);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QByteArray pending;
        int seen = 0;
        for (;;) {
            pending += file.readAll();
            int start = 0;
            for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
                const QByteArray head = pending.mid(start, 16);
                seen += head.startsWith("{\"type\":\"read\"") || head.startsWith("{\"type\":\"write\"");
                start = end + 1;
            }
            pending.remove(0, start);
            if (seen >= count)
                return true;
            if (cli_.state() == QProcess::NotRunning)
                return false;
            QThread::usleep(500);
        }
    }
    void signal(int number) {
        if (cli_.state() == QProcess::Running && cli_.processId() > 0)
            ::kill(static_cast<pid_t>(cli_.processId()), number);
    }
    // The shell's status, stdout and stderr once the run ended.
    int finish() {
        if (!cli_.waitForFinished(60000)) {
            err_ = QString::fromUtf8(cli_.readAllStandardError());
            out_ += QString::fromUtf8(cli_.readAllStandardOutput());
            return -1;
        }
        out_ += QString::fromUtf8(cli_.readAllStandardOutput());
        err_ = QString::fromUtf8(cli_.readAllStandardError());
        return shell_status(cli_);
    }
    const QString &out() const { return out_; }
    const QString &err() const { return err_; }

private:
    QProcess cli_;
    QString out_;
    QString err_;
};

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Stage)

class WriteEndingsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString cart_;
    Stages stages_;
    const QByteArray old_ = ram_of(7);
    const QByteArray new_ = ram_of(3);

    QStringList mountOptions(const QString &ram, const QString &trace, const QStringList &faults) const {
        return QStringList{"--console",       "gb",      "--rom", cart_,          "--save",  ram,
                           "--save-writable", "--trace", trace,   "--latency-us", kLatencyUs} +
               faults;
    }

private slots:
    // A restore without a fault shows where each stage begins.
    void initTestCase() {
        E2E_SKIP_WITHOUT_FUSE();
        QVERIFY(dir_.isValid());
        cart_ = dir_.filePath("cart.gb");
        QVERIFY(
            !make_image(cart_, {"--console", "gb", "--size", "1M", "--gb-type", "0x1B", "--gb-ram-code", "3"})
                 .isEmpty());
        const QString ram = dir_.filePath("whole.ram");
        const QString input = dir_.filePath("whole.sav");
        const QString trace = dir_.filePath("whole.jsonl");
        QVERIFY(write_all(ram, old_) && write_all(input, new_));
        {
            EmulatedDrive drive;
            QVERIFY(drive.mount(mountOptions(ram, trace, {})).isEmpty());
            Restore whole(drive, input);
            QCOMPARE(whole.finish(), 0);
        }
        QCOMPARE(read_all(ram), new_);
        stages_ = stages_of(traced(trace));
        QVERIFY2(stages_.probe > 0 && stages_.write > stages_.probe && stages_.readBack > stages_.write,
                 qPrintable(QString("%1 %2 %3").arg(stages_.probe).arg(stages_.write).arg(stages_.readBack)));
    }

    void everyEndingSaysWhatTheRamHolds_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::newRow("signal, before the write") << Way::Signal << Stage::Backup << SIGINT << 130;
        QTest::newRow("signal, mid-write") << Way::Signal << Stage::Write << SIGINT << 130;
        QTest::newRow("signal, read-back") << Way::Signal << Stage::ReadBack << SIGTERM << 143;
        QTest::newRow("two signals, before the write") << Way::TwoSignals << Stage::Backup << SIGINT << 130;
        QTest::newRow("two signals, mid-write") << Way::TwoSignals << Stage::Write << SIGINT << 130;
        QTest::newRow("two signals, read-back") << Way::TwoSignals << Stage::ReadBack << SIGTERM << 143;
        QTest::newRow("two signals, put-back") << Way::TwoSignals << Stage::PutBack << SIGINT << 130;
        QTest::newRow("frozen reader, mid-write") << Way::Frozen << Stage::Write << SIGINT << 130;
        QTest::newRow("failing reads, write test") << Way::FailingReads << Stage::Probe << 0 << 1;
        QTest::newRow("failing reads, read-back") << Way::FailingReads << Stage::ReadBack << 0 << 1;
        QTest::newRow("unplugged, mid-write") << Way::Unplugged << Stage::Write << 0 << 1;
        QTest::newRow("unplugged, read-back") << Way::Unplugged << Stage::ReadBack << 0 << 1;
    }

    void everyEndingSaysWhatTheRamHolds() {
        QFETCH(Way, way);
        QFETCH(Stage, stage);
        QFETCH(int, signal);
        QFETCH(int, status);
        const QString tag = QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z]+"), "-");
        const QString ram = dir_.filePath(tag + ".ram");
        const QString input = dir_.filePath(tag + ".sav");
        const QString trace = dir_.filePath(tag + ".jsonl");
        QVERIFY(write_all(ram, old_) && write_all(input, new_));
        QStringList faults;
        if (way == Way::FailingReads)
            faults << "--fail-reads-after"
                   << QString::number(stage == Stage::Probe ? stages_.readsBeforeProbe
                                                            : stages_.readsBeforeReadBack);
        if (way == Way::Unplugged)
            faults << "--unplug-after"
                   << QString::number(stage == Stage::Write ? stages_.write + 20 : stages_.readBack + 2);
        int ended = -1;
        QString out, err;
        {
            EmulatedDrive drive;
            QVERIFY(drive.mount(mountOptions(ram, trace, faults)).isEmpty());
            Restore run(drive, input);
            // The emulator holds still while the signals arrive, so that they find the run in
            // the stage: for less than the patience with a reader that does not answer, unless
            // the reader is to freeze.
            const auto pausedSignal = [&drive, &run, signal, way] {
                ::kill(static_cast<pid_t>(drive.processId()), SIGSTOP);
                run.signal(signal);
                if (way == Way::Frozen)
                    QVERIFY(run.waitForLine(
                        "Waiting for the reader to answer... press Ctrl-C again to leave now"));
                else
                    QTest::qWait(200);
            };
            const auto resume = [&drive] { ::kill(static_cast<pid_t>(drive.processId()), SIGCONT); };
            if (signal != 0) {
                if (stage == Stage::Backup)
                    QVERIFY(run.waitForLine("Backup of the save RAM: "));
                if (stage == Stage::Write || stage == Stage::PutBack)
                    QVERIFY(run.waitForOperation(trace, stages_.write + 20));
                if (stage == Stage::ReadBack)
                    QVERIFY(run.waitForOperation(trace, stages_.readBack + 1));
                pausedSignal();
                if (stage == Stage::PutBack) {
                    resume();
                    QVERIFY(
                        run.waitForLine("Putting the old save back on the cartridge... Ctrl-C again leaves "
                                        "the save RAM holding neither."));
                    ::kill(static_cast<pid_t>(drive.processId()), SIGSTOP);
                }
                if (way == Way::TwoSignals || way == Way::Frozen) {
                    run.signal(signal);
                    QTest::qWait(200);
                }
                resume();
            }
            ended = run.finish();
            out = run.out();
            err = run.err();
        }
        const QString words = out + err;
        QVERIFY2(ended == status, qPrintable(QString("status %1\n").arg(ended) + words));
        QVERIFY2(!out.contains(">Success!") && !words.contains("is saved"), qPrintable(words));

        // The backup, once named, is the old save.
        const QRegularExpression named("(?:backup is: |its backup: |Backup of the save RAM: )(\\S+\\.sav)");
        for (auto m = named.globalMatch(words); m.hasNext();)
            QCOMPARE(read_all(m.next().captured(1)), old_);

        const QByteArray left = read_all(ram);
        if (way == Way::TwoSignals || way == Way::Frozen) {
            // Ended at once: stderr alone says what the RAM holds.
            QVERIFY2(err.contains("pantograb-cli: stopped at once: "), qPrintable(words));
            if (err.contains("holds its old save"))
                QCOMPARE(left, old_);
            else if (err.contains("holds the file"))
                QCOMPARE(left, new_);
            else
                QVERIFY2(err.contains("neither the old save nor the file") &&
                             err.contains("the old save is in its backup: "),
                         qPrintable(err));
            if (way == Way::Frozen)
                QVERIFY2(err.contains("the file was being written at offset 0x"), qPrintable(err));
            if (stage == Stage::PutBack)
                QVERIFY2(err.contains("the old save was being put back at offset 0x") ||
                             err.contains("holds its old save again"),
                         qPrintable(err));
            return;
        }
        if (way == Way::Signal) {
            // A cancel puts the old save back and proves it.
            QCOMPARE(left, old_);
            QVERIFY2(words.contains("The save RAM holds its backup again: ") ||
                         words.contains("Write canceled; nothing was written to the cartridge."),
                     qPrintable(words));
            QVERIFY2(!words.contains("Waiting for the reader"), qPrintable(words));
            return;
        }
        // A failure: the log names the backup and says the RAM holds neither, unless the backup
        // was proven back. With reads failing the writes still went through: no byte is left
        // changed.
        if (way == Way::FailingReads)
            QCOMPARE(left, old_);
        QVERIFY2(words.contains(
                     QRegularExpression("The save RAM holds neither the file nor its backup from offset "
                                        "0x[0-9a-f]+; the backup is: ")),
                 qPrintable(words));
    }
};

QTEST_GUILESS_MAIN(WriteEndingsTest)
#include "test_write_endings.moc"
