// pantograb-cli against a drive that changes under it: the emulator's drive detached in the
// middle of a run, another emulator mounted in its place, a drive whose files are links, and
// a drive whose path holds control characters.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QtTest>

#include <memory>

using namespace e2e;

namespace {

const QString kGone = QStringLiteral("The reader stopped answering: was it unplugged?");

int traced_window_reads(const QString &trace) {
    return read_all(trace).count("\"file\":\"DUMP.ROM\"");
}

QStringList entries(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QStringList stdout_lines(QProcess &cli) {
    return QString::fromUtf8(cli.readAllStandardOutput()).split('\n');
}

// A folder that looks like the reader's drive: the device info block and a data window that
// shows a Game Boy header.
bool make_fake_drive(const QString &root) {
    QByteArray driver(0x8000 + 512, '\0');
    driver.replace(0x8000, 15, "GEN_PCB02_FW310");
    QByteArray window(0x8000, '\0');
    window.replace(0x134, 4, "GAME");
    return QDir().mkpath(root) && write_all(root + "/D-DRIVER.DMP", driver) &&
           write_all(root + "/DUMP.ROM", window) && write_all(root + "/CMD.CMD", QByteArray(512, '\0'));
}

} // namespace

class DriveChangesTest : public QObject {
    Q_OBJECT

    QString fuseMissing_ = fuse_missing();

private slots:
    // The drive is detached (as a desktop does when a drive is pulled while a program holds
    // its files) while a dump or an Info runs. The run's open files still reach the detached
    // reader, so the run may end well with the exact image; otherwise it fails, keeps the old
    // file and says that the reader is gone. Never a wrong image called good, and nothing is
    // written into the folder under the mount point. With another emulator mounted in its
    // place the run fails for sure, and not one command reaches the newcomer.
    void aDetachedDriveNeverGivesAWrongResult_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<bool>("replaced");
        const QStringList gba{"--size", "4M", "--game-code", "BPRE"};
        const QStringList gb{"--size", "1M", "--gb-type", "0x1B"};
        const QStringList gbaDump{"dump", "gba", "--rom-size", "4194304"};
        QTest::newRow("gba dump") << "gba" << gba << gbaDump << false;
        QTest::newRow("gb dump") << "gb" << gb
                                 << QStringList{"dump", "gb", "--rom-size", "1048576", "--type", "4"}
                                 << false;
        QTest::newRow("gba info") << "gba" << gba << QStringList{"info", "gba"} << false;
        QTest::newRow("gb info") << "gb" << gb << QStringList{"info", "gb"} << false;
        QTest::newRow("gba dump, another drive mounted in its place") << "gba" << gba << gbaDump << true;
    }

    void aDetachedDriveNeverGivesAWrongResult() {
        if (!fuseMissing_.isEmpty())
            QSKIP(qPrintable(fuseMissing_));
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QStringList, run);
        QFETCH(bool, replaced);
        EmulatedDrive drive;
        const QString cart = drive.file("cart");
        const QByteArray rom = make_image(cart, QStringList{"--console", console} + image);
        QVERIFY(!rom.isEmpty());
        const QString trace = drive.file("trace.jsonl");
        const QString error =
            drive.mount({"--console", console, "--rom", cart, "--latency-us", "5000", "--trace", trace});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const bool dump = run[0] == "dump";
        const QString file = drive.file("saved");
        const QByteArray kept("the dump of last week");
        QVERIFY(write_all(file, kept));
        if (dump)
            run << "--output" << file;

        QProcess cli;
        cli.setProcessEnvironment(clean_environment());
        cli.start(QStringLiteral(PANTOGRAB_CLI), QStringList{"--device", drive.root()} + run);
        QVERIFY(cli.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(traced_window_reads(trace) >= 2 || cli.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(QProcess::execute("fusermount3", {"-u", "-z", drive.root()}), 0);
        const QString newcomerTrace = drive.file("newcomer.jsonl");
        QProcess newcomer;
        // Whatever the outcome, the newcomer leaves no mount behind.
        const auto unmount = [&newcomer, &drive](void *) {
            if (newcomer.state() != QProcess::NotRunning)
                QProcess::execute("fusermount3", {"-u", "-z", drive.root()});
        };
        const std::unique_ptr<void, decltype(unmount)> newcomerMount(&newcomer, unmount);
        if (replaced) {
            newcomer.start(QStringLiteral(PANTOGRAB_DEVSIM),
                           {drive.root(), "--console", console, "--rom", cart, "--trace", newcomerTrace});
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(drive.root() + "/D-DRIVER.DMP"), 10000);
        } else {
            QVERIFY2(entries(drive.root()).isEmpty(), qPrintable(entries(drive.root()).join(' ')));
        }
        QVERIFY(cli.state() == QProcess::NotRunning || cli.waitForFinished(60000));
        const QStringList lines = stdout_lines(cli);
        const QString out = lines.join('\n');
        if (replaced) {
            QProcess::execute("fusermount3", {"-u", drive.root()});
            QVERIFY(newcomer.waitForFinished(10000));
            QVERIFY2(!read_all(newcomerTrace).contains("\"type\":\"command\""), qPrintable(out));
            QCOMPARE(cli.exitCode(), 1);
        }

        QVERIFY2(entries(drive.root()).isEmpty(), qPrintable(entries(drive.root()).join(' ')));
        if (cli.exitCode() == 0) {
            QVERIFY2(!lines.contains(kGone), qPrintable(out));
            if (dump)
                QVERIFY2(read_all(file) == rom && lines.contains(">Success!"), qPrintable(out));
            else
                QVERIFY2(!out.contains("Can not"), qPrintable(out));
        } else {
            QCOMPARE(cli.exitCode(), 1);
            QVERIFY2(lines.contains(kGone), qPrintable(out));
            QCOMPARE(read_all(file), kept);
            if (dump)
                QVERIFY2(lines.contains("No file was written.") && lines.contains(">Operation failure."),
                         qPrintable(out));
        }
    }

    // A drive (any file system with links) whose device file is a link: the run refuses it
    // before anything is written, and what the link points at stays as it was, or absent.
    void linkedDeviceFilesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        for (const char *name : {"CMD.CMD", "DUMP.ROM", "D-DRIVER.DMP"}) {
            for (const char *target : {"file", "dangling", "folder"})
                QTest::addRow("%s to a %s", name, target) << name << target;
        }
    }

    void linkedDeviceFilesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString root = dir.filePath("drive");
        QVERIFY(make_fake_drive(root));
        const QString precious = dir.filePath("precious.txt");
        const QByteArray contents("a letter kept for years\n");
        QVERIFY(write_all(precious, contents));
        const QString absent = dir.filePath("autostart/x.desktop");
        QVERIFY(QDir().mkpath(dir.filePath("autostart")));
        const QString folder = dir.filePath("folder");
        QVERIFY(QDir().mkpath(folder));
        const QString pointed = target == "file" ? precious : target == "dangling" ? absent : folder;
        QVERIFY(QFile::remove(root + "/" + name));
        QVERIFY(QFile::link(pointed, root + "/" + name));

        const CliRun info = run_cli({"--device", root, "info", "gb"});
        QCOMPARE(info.exitCode, 1);
        QVERIFY2(info.lines.contains("The reader's files are not what a reader has: " + name +
                                     " is a symbolic link."),
                 qPrintable(info.lines.join('\n')));
        QCOMPARE(read_all(precious), contents);
        QVERIFY(!QFile::exists(absent));
        QVERIFY(entries(folder).isEmpty());
        QCOMPARE(QFileInfo(root + "/" + name).symLinkTarget(), pointed);
    }

    // A mount point is named after the drive's label, which the drive chooses.
    void findShowsTheDrivesPathEscaped() {
        QTemporaryDir dir;
        const QString root = dir.filePath(QString::fromUtf8("LBL\x1b]0;pwn\x07") + QChar(0x202E) + "x");
        QVERIFY(make_fake_drive(root));
        const CliRun find = run_cli({"--device", root, "find"});
        QCOMPARE(find.exitCode, 0);
        QCOMPARE(find.lines, QStringList{dir.path() + "/LBL\\x1b]0;pwn\\x07<U+202E>x"});
    }
};

QTEST_GUILESS_MAIN(DriveChangesTest)
#include "test_drive_changes.moc"
