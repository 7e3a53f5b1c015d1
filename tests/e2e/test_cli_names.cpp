// pantograb-cli naming its files on a slow disk: runs that save into one folder at once, and
// a stop that comes once the image and its report have their names.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QCryptographicHash>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace e2e;

namespace {

// The environment of a pantograb-cli whose fdatasync (the bytes of a file) and fsync (the
// names of a folder) wait that many milliseconds.
QProcessEnvironment slow_disk(int fdatasyncMs, int fsyncMs) {
    QProcessEnvironment env = clean_environment();
    env.insert("LD_PRELOAD", PANTOGRAB_SLOW_SYNC);
    env.insert("PANTOGRAB_TEST_FDATASYNC_MS", QString::number(fdatasyncMs));
    env.insert("PANTOGRAB_TEST_FSYNC_MS", QString::number(fsyncMs));
    // A sanitized build checks that its runtime is the first library loaded.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    return env;
}

QString sha1_of(const QByteArray &bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// The value of `key` in a report.
QString report_value(const QString &report, const QString &key) {
    for (const QString &line : QString::fromUtf8(read_all(report)).split('\n')) {
        if (line.startsWith(key + ": "))
            return line.mid(key.size() + 2);
    }
    return QString();
}

// The path that a run's "Save file success." line names.
QString saved_path(const QStringList &lines) {
    const QStringList saved = lines.filter(QRegularExpression("^Save file success\\."));
    return saved.size() == 1 ? saved[0].mid(QString("Save file success.").size()) : QString();
}

} // namespace

class CliNamesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // Three readers, two cartridges that a list names alike and a copy of one of them, each
    // dumped into one folder at the same time on a disk whose syncs are slow: every run takes
    // a name of its own, by creating it, and each image survives with its report.
    void runsThatSaveTogetherTakeNamesOfTheirOwn() {
        const QStringList codes{"TWNA", "TWNB", "TWNA"};
        std::vector<std::unique_ptr<EmulatedDrive>> drives;
        QList<QByteArray> roms;
        QTemporaryDir work;
        QString games;
        for (int i = 0; i < codes.size(); ++i) {
            drives.push_back(std::make_unique<EmulatedDrive>());
            EmulatedDrive &drive = *drives.back();
            const QByteArray rom = make_image(drive.file("cart.gba"),
                                              {"--console", "gba", "--size", "1M", "--game-code", codes[i]});
            QVERIFY(!rom.isEmpty());
            roms << rom;
            const QString error = drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")});
            QVERIFY2(error.isEmpty(), qPrintable(error));
            if (i < 2) {
                games +=
                    QString("<game name=\"Twin Pack (World)\"><rom name=\"t.gba\" size=\"%1\" crc=\"%2\" "
                            "sha1=\"%3\"/></game>\n")
                        .arg(rom.size())
                        .arg(crc_line(rom).mid(QString("File CRC: 0x").size()).rightJustified(8, '0'))
                        .arg(sha1_of(rom));
            }
        }
        const QString list = work.filePath("twins.dat");
        QVERIFY(
            write_all(list, ("<?xml version=\"1.0\"?>\n<datafile>\n<header><name>Twins</name></header>\n" +
                             games + "</datafile>\n")
                                .toUtf8()));
        const QString folder = work.filePath("dumps");
        QVERIFY(QDir().mkpath(folder));

        std::vector<std::unique_ptr<QProcess>> runs;
        for (const auto &drive : drives) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessEnvironment(slow_disk(400, 0));
            runs.back()->start(QStringLiteral(PANTOGRAB_CLI),
                               {"--device", drive->root(), "dump", "gba", "--rom-size", "1048576", "--output",
                                folder, "--dat", list});
        }
        QStringList taken;
        for (int i = 0; i < int(runs.size()); ++i) {
            QVERIFY(runs[i]->waitForFinished(60000));
            const QStringList lines = QString::fromUtf8(runs[i]->readAllStandardOutput()).split('\n');
            QVERIFY2(runs[i]->exitCode() == 0, qPrintable(lines.join('\n')));
            const QString saved = saved_path(lines);
            QVERIFY2(QFileInfo(saved).fileName().startsWith("Twin Pack (World)"),
                     qPrintable(lines.join('\n')));
            QVERIFY2(read_all(saved) == roms[i], qPrintable(saved));
            QCOMPARE(report_value(saved + ".txt", "SHA-1"), sha1_of(roms[i]));
            QCOMPARE(report_value(saved + ".txt", "File"), QFileInfo(saved).fileName());
            taken << QFileInfo(saved).fileName();
        }
        taken.sort();
        QCOMPARE(taken, QStringList({"Twin Pack (World) (2).gba", "Twin Pack (World) (3).gba",
                                     "Twin Pack (World).gba"}));
        QCOMPARE(files_in(folder).size(), 6);
    }

    // Once the image and its report have their names the dump is saved: a second signal that
    // comes then (here while the folder's new names are synced) ends the run as saved, and
    // says so.
    void aStopAfterTheNamesEndsSaved() {
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart.gba"), {"--console", "gba", "--size", "1M"});
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTemporaryDir out;
        const QString file = out.filePath("game.gba");
        QVERIFY(write_all(file, "last week's dump"));

        QProcess cli;
        cli.setProcessEnvironment(slow_disk(0, 5000));
        cli.start(QStringLiteral(PANTOGRAB_CLI),
                  {"--device", drive.root(), "dump", "gba", "--rom-size", "1048576", "--output", file});
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(read_all(file) == rom, 30000);
        const auto pid = static_cast<pid_t>(cli.processId());
        QCOMPARE(::kill(pid, SIGINT), 0);
        QTest::qWait(200);
        QCOMPARE(::kill(pid, SIGINT), 0);
        // Only a guard against a hang.
        QVERIFY(cli.waitForFinished(20000));
        const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
        QCOMPARE(shell_status(cli), 0);
        QVERIFY2(lines.contains("Stopped after the save: " + file + " is saved."),
                 qPrintable(lines.join('\n')));
        QVERIFY(read_all(file) == rom);
        QCOMPARE(report_value(file + ".txt", "SHA-1"), sha1_of(rom));
        QCOMPARE(files_in(out.path()), QStringList({"game.gba", "game.gba.txt"}));
    }
};

QTEST_GUILESS_MAIN(CliNamesTest)
#include "test_cli_names.moc"
