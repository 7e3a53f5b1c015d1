// Recorded runs: the records of tests/records/ (an Info run and a dump of each console, recorded
// from the emulator) replayed by pantograb-devsim --replay with the current client; a record
// without data that holds no game and replays its sequence; a departure that names its step; a
// bad record refused; and a record made from the window, replayed with the command line.
#include "cli_process.h"
#include "emulated_drive.h"

#include "console_table.h"
#include "device_link.h"
#include "settings.h"
#include "settings_model.h"
#include "tab_gui.h"
#include "worker_base.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

using namespace e2e;

namespace {

// The emulator serving a record, its stderr kept.
class ReplayDrive {
public:
    ReplayDrive(const QString &record) {
        QDir().mkpath(root());
        devsim_.setStandardErrorFile(dir_.filePath("devsim.err"));
        devsim_.start(QStringLiteral(PANTOGRAB_DEVSIM), {root(), "--replay", record});
        for (int i = 0; i < 400 && devsim_.state() != QProcess::NotRunning; ++i) {
            if (QFile::exists(root() + "/D-DRIVER.DMP"))
                return;
            QThread::msleep(25);
        }
    }
    ~ReplayDrive() { stop(); }
    bool mounted() const { return QFile::exists(root() + "/D-DRIVER.DMP"); }
    // Unmounts, and gives what the emulator said.
    QString stop() {
        if (devsim_.state() != QProcess::NotRunning) {
            // Quietly: an emulator that refused its record mounted nothing.
            QProcess unmount;
            unmount.setStandardErrorFile(QProcess::nullDevice());
            unmount.start("fusermount3", {"-u", root()});
            unmount.waitForFinished();
            if (!devsim_.waitForFinished(5000)) {
                devsim_.kill();
                devsim_.waitForFinished();
            }
        }
        return QString::fromUtf8(read_all(dir_.filePath("devsim.err")));
    }
    int exitCode() const { return devsim_.exitCode(); }
    QString root() const { return dir_.filePath("drive"); }

private:
    QTemporaryDir dir_;
    QProcess devsim_;
};

QList<QJsonObject> record_lines(const QString &path) {
    QList<QJsonObject> lines;
    for (const QByteArray &line : read_all(path).split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

QList<QJsonObject> events(const QList<QJsonObject> &lines, const QString &ev) {
    QList<QJsonObject> found;
    for (const QJsonObject &line : lines) {
        if (line.value("ev").toString() == ev)
            found << line;
    }
    return found;
}

// The log's lines, but the one that times the read.
QStringList log_texts(const QList<QJsonObject> &lines) {
    QStringList texts;
    const QRegularExpression timing("^Read \\d+ bytes in ");
    for (const QJsonObject &line : events(lines, "log")) {
        const QString text =
            line.contains("kind") ? "<" + line.value("kind").toString() + ">" : line.value("text").toString();
        if (!timing.match(text).hasMatch())
            texts << text;
    }
    return texts;
}

// The command line that replays a record's run: its verb, console and options, its files in
// `folder`, recorded again into `again`.
QStringList replay_command(const QJsonObject &header, const QString &device, const QString &folder,
                           const QString &again) {
    QStringList arguments{"--device", device, header.value("verb").toString()};
    if (!header.value("console").toString().isEmpty())
        arguments << header.value("console").toString();
    const QJsonObject options = header.value("options").toObject();
    for (auto it = options.begin(); it != options.end(); ++it) {
        if (it.key() == "device" || it.key().startsWith("record"))
            continue;
        const QString value = it.value().toString();
        const bool file = it.key() == "output" || it.key() == "input" || it.key() == "backup";
        arguments << "--" + it.key();
        if (!value.isEmpty() || file)
            arguments << (file ? QDir(folder).filePath(value) : value);
    }
    return arguments + QStringList{"--record", again};
}

QString records_dir() {
    return QStringLiteral(PANTOGRAB_RECORDS);
}

// Replays `record` with the command line; empty when the run gave what the record holds (its
// log lines, its result, every step served), else what differed.
QString replay_mismatch(const QString &record, int status = 0) {
    const QList<QJsonObject> recorded = record_lines(record);
    ReplayDrive drive(record);
    if (!drive.mounted())
        return "the replay did not mount: " + drive.stop();
    QTemporaryDir folder;
    const QString again = folder.filePath("again.jsonl");
    const CliRun run = run_cli(replay_command(recorded.first(), drive.root(), folder.path(), again));
    const QString said = drive.stop();
    const QList<QJsonObject> replayed = record_lines(again);
    if (!said.contains("replay served every one of"))
        return "the emulator said: " + said;
    // Without data the image is a filler: the sequence and the outcome are what it holds.
    if (!recorded.first().value("data").toBool())
        return events(replayed, "result").value(0).value("outcome") ==
                       events(recorded, "result").value(0).value("outcome")
                   ? QString()
                   : "another outcome";
    if (log_texts(replayed) != log_texts(recorded))
        return "log lines:\n" + log_texts(replayed).join('\n') + "\n--- recorded:\n" +
               log_texts(recorded).join('\n');
    if (events(replayed, "result") != events(recorded, "result"))
        return "another result: " +
               QString::fromUtf8(QJsonDocument(events(replayed, "result").value(0)).toJson());
    const QJsonObject result = events(recorded, "result").value(0);
    if (result.contains("file") &&
        crc_line(read_all(folder.filePath(result.value("file").toString()))) !=
            "File CRC: 0x" + QString::number(result.value("crc32").toString().toUInt(nullptr, 16), 16))
        return "the image is not the recorded one";
    return run.exitCode == status ? QString() : "exit status " + QString::number(run.exitCode);
}

// The bytes a record keeps of its reads (hex and zlib fields).
QList<QByteArray> kept_bytes(const QList<QJsonObject> &lines) {
    QList<QByteArray> kept;
    for (const QJsonObject &line : events(lines, "read")) {
        if (line.contains("hex"))
            kept << QByteArray::fromHex(line.value("hex").toString().toLatin1());
        if (line.contains("zlib"))
            kept << QByteArray("zlib");
    }
    return kept;
}

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // Each console's Info run and dump, recorded from the emulator, gives the same log lines,
    // the same image and the same result with the client of today.
    void fixturesReplay_data() {
        QTest::addColumn<QString>("record");
        const QStringList names = QDir(records_dir()).entryList({"*.jsonl"}, QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 12);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << QDir(records_dir()).filePath(name);
    }
    void fixturesReplay() {
        QFETCH(QString, record);
        const QString mismatch = replay_mismatch(record);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A read that fails is recorded with the system's words, and fails again in the replay: the
    // same log lines, the same failed result.
    void failureReplays() {
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "1M"}).isEmpty());
        QVERIFY(drive.mount({"--console", "gba", "--rom", drive.file("cart.gba"), "--fail-reads-after", "4"})
                    .isEmpty());
        const QString record = drive.file("failed.jsonl");
        const CliRun dump = run_cli({"--device", drive.root(), "dump", "gba", "--rom-size", "1048576",
                                     "--output", drive.file("out.gba"), "--record", record, "--record-data"});
        QCOMPARE(dump.exitCode, 1);
        QList<QJsonObject> failed;
        for (const QJsonObject &read : events(record_lines(record), "read")) {
            if (read.value("got").toInt() < 0)
                failed << read;
        }
        QVERIFY(!failed.isEmpty());
        QCOMPARE(failed.first().value("error").toString(), QString::fromLocal8Bit(std::strerror(EIO)));
        QCOMPARE(events(record_lines(record), "result").value(0).value("outcome").toString(),
                 QString("failed"));
        const QString mismatch = replay_mismatch(record, 1);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A record without data keeps the bytes of the small reads only: no 16-byte run of the image
    // beyond its first 2 KiB is in it. Replayed, it gives the same sequence with a filler image.
    void recordWithoutDataHoldsNoGame() {
        EmulatedDrive drive;
        const QByteArray rom =
            make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "1M", "--seed", "5"});
        QVERIFY(!rom.isEmpty());
        QVERIFY(drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")}).isEmpty());
        const QString record = drive.file("dump.jsonl");
        const CliRun dump = run_cli({"--device", drive.root(), "dump", "gba", "--rom-size", "1048576",
                                     "--output", drive.file("out.gba"), "--record", record});
        QCOMPARE(dump.exitCode, 0);
        const QList<QJsonObject> lines = record_lines(record);
        QCOMPARE(lines.first().value("data").toBool(), false);
        QCOMPARE(events(lines, "end").size(), 1);
        QSet<QByteArray> runs;
        for (const QByteArray &kept : kept_bytes(lines)) {
            QVERIFY2(kept != "zlib", "a read kept its bytes compressed");
            for (int i = 0; i + 16 <= kept.size(); ++i)
                runs.insert(kept.mid(i, 16));
        }
        for (int i = 2048; i + 16 <= rom.size(); ++i)
            QVERIFY2(!runs.contains(rom.mid(i, 16)), qPrintable(QString("image bytes at %1").arg(i)));

        ReplayDrive replay(record);
        QVERIFY(replay.mounted());
        const CliRun again = run_cli({"--device", replay.root(), "dump", "gba", "--rom-size", "1048576",
                                      "--output", drive.file("filler.gba")});
        const QString said = replay.stop();
        QCOMPARE(again.exitCode, 0);
        QVERIFY2(said.contains("checks the sequence only") && said.contains("served every one of"),
                 qPrintable(said));
        QVERIFY(read_all(drive.file("filler.gba")) != rom);
    }

    // A client that asks otherwise than the record stops at that step, as on an unplugged reader:
    // a dump where an Info run was recorded, and a dump that goes on past the recorded one.
    void departureNamesTheStep_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("romSize");
        QTest::addColumn<QString>("departure");
        QTest::newRow("another verb")
            << "gba-info.jsonl"
            << "1048576"
            << "replay departs at step \\d+ \\(record line \\d+\\): expected read of "
               "DUMP.ROM at 0x0, \\d+ bytes; received read of DUMP.ROM at 0x0, 32768 bytes";
        QTest::newRow("a larger ROM")
            << "gba-dump.jsonl"
            << "2097152"
            << "replay departs at step 68: expected the end of the record; received "
               "command gba_set_address \\(address=0x100000\\)";
    }
    void departureNamesTheStep() {
        QFETCH(QString, record);
        QFETCH(QString, romSize);
        QFETCH(QString, departure);
        ReplayDrive drive(QDir(records_dir()).filePath(record));
        QVERIFY(drive.mounted());
        QTemporaryDir folder;
        const CliRun run = run_cli({"--device", drive.root(), "dump", "gba", "--rom-size", romSize,
                                    "--confirm", "never", "--output", folder.filePath("x.gba")});
        const QString said = drive.stop();
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(folder.filePath("x.gba")));
        QVERIFY2(QRegularExpression(departure).match(said).hasMatch(), qPrintable(said));
    }

    // A record that is not one is refused with its line, and nothing is mounted.
    void badRecordRefused() {
        QTemporaryDir folder;
        QByteArray text = read_all(QDir(records_dir()).filePath("gb-info.jsonl"));
        text.replace("\"format\":1", "\"format\":2");
        QVERIFY(write_all(folder.filePath("newer.jsonl"), text));
        ReplayDrive drive(folder.filePath("newer.jsonl"));
        const QString said = drive.stop();
        QVERIFY(!drive.mounted());
        QCOMPARE(drive.exitCode(), 2);
        QVERIFY2(said.contains("line 1: format 2 is newer"), qPrintable(said));
    }

    // The window's option records the next dump beside its image; the record replays with the
    // command line to the same result.
    void windowRecordReplays() {
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "1M", "--seed", "9"})
                     .isEmpty());
        QVERIFY(drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")}).isEmpty());
        pantograb::set_device_root(drive.root().toStdString());
        const QString image = drive.file("window.gba");
        {
            TabGui tab;
            tab.setConsole(pantograb::kCodeGba);
            tab.askSaveFileName = [image](QWidget *, const QString &, const QString &, const QString &) {
                return image;
            };
            tab.recordCheck->setChecked(true);
            tab.recordDataCheck->setChecked(true);
            tab.push_read_rom();
            QVERIFY(!tab.recordCheck->isChecked() && !tab.recordDataCheck->isChecked());
            QTRY_VERIFY_WITH_TIMEOUT(tab.dumpButton->isEnabled(), 60000);
            QTRY_VERIFY(!tab.dumpWorker(pantograb::kCodeGba)->isRunning());
        }
        pantograb::set_device_root(std::string());
        const QString record = image + ".record.jsonl";
        const QJsonObject header = record_lines(record).value(0);
        QCOMPARE(header.value("program").toString(), QString("pantograb"));
        QCOMPARE(header.value("verb").toString(), QString("dump"));
        QCOMPARE(header.value("data").toBool(), true);
        QCOMPARE(events(record_lines(record), "result").value(0).value("outcome").toString(),
                 QString("saved"));
        QVERIFY(!QString::fromUtf8(read_all(record)).contains(drive.file(QString())));
        const QString mismatch = replay_mismatch(record);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_MAIN(RecordsTest)
#include "test_records.moc"
