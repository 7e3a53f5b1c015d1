// pantograb-cli verify: an image on disk against its console's known dumps and header
// checksums, with the exit status scripts rely on.
#include "cli_process.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace e2e;

// Every slot writes its images and lists into the one temporary folder dir_, which lasts as long
// as the test object.
class VerifyCliTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // `expected` follows the "File CRC" and SHA-1 lines; a line ending in "..." is a prefix.
    void verdictAndExitStatus_data() {
        QTest::addColumn<QStringList>("image"); // pantograb-mkrom options
        // Lines expected after the CRC and SHA-1 lines, in order; their count is checked too, so a
        // missing or extra line fails the row.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("exitCode");

        // These sizes and CRC-32s are entries of the lists without a SHA-1.
        QTest::newRow("msx, known, no checksum")
            << QStringList{"--console", "msx", "--size", "256K", "--image-crc", "0x10621440"}
            << QStringList{"Verified: Sangokushi (Japan, alt) (Koei, 1986), by size and CRC-32 only: the "
                           "known "
                           "dump has no SHA-1."}
            << 0;
        QTest::newRow("gba, known") << QStringList{"--console", "gba",         "--size",
                                                   "8M",        "--image-crc", "0x8CC3C550"}
                                    << QStringList{"Verified: Farbe (Germany) (Nintendo?, 200?), by size and "
                                                   "CRC-32 only: the known dump "
                                                   "has no SHA-1.",
                                                   "Header checksum: OK"}
                                    << 0;
        // Forging the CRC-32 changed bytes that the global checksum adds up.
        QTest::newRow("gb, known, global checksum wrong")
            << QStringList{"--console", "gb", "--size", "8M", "--image-crc", "0xB72603FC"}
            << QStringList{"Verified: Densha de Go! 2 (Japan) (CyberFront, 2000), by size and CRC-32 only: "
                           "the "
                           "known dump has no SHA-1.",
                           "Header checksum: OK", "Global checksum: mismatch (header 0x..."}
            << 1;
        // Rows whose image matches no list entry share this verdict; they exit 1 even when every
        // header check passes, as does a known dump with a checksum mismatch.
        const QString unknown = "Not verified: no known dump has this size and CRC-32.";
        QTest::newRow("md") << QStringList{"--console", "md", "--size", "512K"}
                            << QStringList{unknown, "Header checksum: OK"} << 1;
        QTest::newRow("sms") << QStringList{"--console", "sms", "--size", "128K"}
                             << QStringList{unknown, "Header checksum: OK"} << 1;
        QTest::newRow("sfc") << QStringList{"--console", "sfc", "--size", "1M"}
                             << QStringList{unknown, "Header checksum: OK", "Checksum complement: OK"} << 1;
    }

    void verdictAndExitStatus() {
        QFETCH(QStringList, image);
        QFETCH(QStringList, expected);
        QFETCH(int, exitCode);
        // The image is named by the data tag, so the report's File field can be compared with the
        // tag.
        const QString path = dir_.filePath(QTest::currentDataTag());
        const QByteArray rom = make_image(path, image);
        QVERIFY(!rom.isEmpty());

        // image[1] is the console, since every row's options start with --console and its name.
        const CliRun run = run_cli({"verify", image[1], path, "--report"});
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lines.value(0), crc_line(rom));
        QCOMPARE(run.lines.value(1),
                 "SHA-1: " +
                     QString::fromLatin1(QCryptographicHash::hash(rom, QCryptographicHash::Sha1).toHex()));
        // Two fixed lines (CRC and SHA-1) come before the expected ones.
        QCOMPARE(run.lines.size(), expected.size() + 2);
        for (int i = 0; i < expected.size(); ++i) {
            const QString &want = expected[i];
            const QString got = run.lines[i + 2];
            // A trailing "..." is cut off and the rest must start the line, e.g. "Global checksum:
            // mismatch (header 0x" matches whatever header value is printed.
            QVERIFY2(want.endsWith("...") ? got.startsWith(want.chopped(3)) : got == want, qPrintable(got));
        }
        QVERIFY(run.err.isEmpty());

        // The report of a dump, without a reader, settings or reads.
        QMap<QString, QString> report;
        // Each report line splits at its first ": " into key and value, the value keeping any
        // later ": "; a repeated key keeps only its last value, which is enough for the single
        // verdict here.
        for (const QString &line : QString::fromUtf8(read_all(path + ".txt")).split('\n', Qt::SkipEmptyParts))
            report.insert(line.section(": ", 0, 0), line.section(": ", 1));
        // These fields describe a read from a reader, so verifying a file on disk reports each of
        // them as none.
        for (const char *key : {"Reader", "Firmware", "ROM size", "Type", "Read time", "Rate", "Reads"})
            QCOMPARE(report.value(key), QString("none"));
        QCOMPARE(report.value("File"), QString(QTest::currentDataTag()));
        QCOMPARE(report.value("SHA-256"),
                 QString::fromLatin1(QCryptographicHash::hash(rom, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(report.value("Verdict"), run.lines[2]);
        // A Known dump line appears exactly when the verdict is Verified.
        QCOMPARE(report.contains("Known dump"), run.lines[2].startsWith("Verified"));
    }

    // Without --report nothing is written beside the image.
    void noReportUnlessAsked() {
        const QString path = dir_.filePath("plain.gba");
        QVERIFY(!make_image(path, {"--console", "gba", "--size", "1M"}).isEmpty());
        // A plain generated image matches no known dump, so verify exits 1, and without --report
        // it writes no .txt file.
        QCOMPARE(run_cli({"verify", "gba", path}).exitCode, 1);
        QVERIFY(!QFile::exists(path + ".txt"));
    }

    // The lists of the data folder and those named with --dat verify the image, a broken one is
    // skipped with its warning first, and `lists` shows what loaded.
    void collectorsLists() {
        const QString path = dir_.filePath("listed.gb");
        const QByteArray rom = make_image(path, {"--console", "gb", "--size", "32K"});
        QVERIFY(!rom.isEmpty());
        // The list's crc must be 8 hex digits, but crc_line prints the number without leading
        // zeros, so it is padded: a CRC printed as ab12cd becomes 00ab12cd.
        const QString sha1 = QString(QCryptographicHash::hash(rom, QCryptographicHash::Sha1).toHex());
        const QString crc = crc_line(rom).mid(QString("File CRC: 0x").size()).rightJustified(8, '0');
        // Builds a one-game list named `name` whose rom entry has the image's size (32768 for the
        // 32K image) and CRC-32, plus the attributes in `extra`.
        const auto dat = [&](const QString &name, const QString &extra) {
            return QString(
                       "<?xml version=\"1.0\"?>\n<datafile>\n<header><name>%1</name><version>1.0</version>"
                       "</header>\n<game name=\"Test Cart\"><rom name=\"t.gb\" size=\"32768\" crc=\"%2\"%3/>"
                       "</game>\n</datafile>\n")
                .arg(name, crc, extra)
                .toUtf8();
        };
        QTemporaryDir data;
        const QString folder = data.filePath("pantograb/dats");
        QVERIFY(QDir().mkpath(folder));
        // a.dat gives a SHA-1, so its verdict is full; extra.dat gives none, so its verdict says
        // it rests on size and CRC-32 only.
        QVERIFY(write_all(folder + "/a.dat", dat("Folder List", " sha1=\"" + sha1 + "\"")));
        // The crc "x" makes b.dat unreadable at its second line, which should produce a warning
        // and leave the other lists loaded.
        QVERIFY(
            write_all(folder + "/b.dat", "<datafile>\n<game><rom size=\"1\" crc=\"x\"/></game></datafile>"));
        QVERIFY(write_all(dir_.filePath("extra.dat"), dat("Extra List", QString())));
        QProcessEnvironment env = clean_environment();
        // XDG_DATA_HOME points the CLI's data folder at the temporary one, so the lists are looked
        // for in data/pantograb/dats, as the expected folder line shows.
        env.insert("XDG_DATA_HOME", data.path());

        const CliRun run =
            run_cli({"verify", "gb", path, "--dat", dir_.filePath("extra.dat"), "--report"}, env);
        QCOMPARE(run.exitCode, 0);
        // The warning comes before the CRC line, and the folder's list is judged before the one
        // named with --dat.
        QCOMPARE(run.lines.mid(0, 5),
                 QStringList(
                     {"Warning: the known-dump list " + folder +
                          "/b.dat could not be read at line 2: the crc of a rom is not 8 hexadecimal digits",
                      crc_line(rom), "SHA-1: " + sha1, "Verified: Test Cart (Folder List 1.0)",
                      "Verified: Test Cart (Extra List 1.0), by size and CRC-32 only: the list has no "
                      "SHA-1 or MD5 for it."}));
        // The report has every verdict line, and names the list of each known dump.
        const QStringList report = QString::fromUtf8(read_all(path + ".txt")).split('\n');
        // The report keeps the verdicts in the order printed, then one Known dump line per list
        // that matched.
        QCOMPARE(
            report.filter(QRegularExpression("^(Verdict|Known dump): ")),
            QStringList({"Verdict: " + run.lines[3], "Verdict: " + run.lines[4],
                         "Known dump: Test Cart, Folder List 1.0", "Known dump: Test Cart, Extra List 1.0"}));

        const CliRun lists = run_cli({"lists", "--dat", dir_.filePath("extra.dat")}, env);
        QCOMPARE(lists.exitCode, 0);
        // The first line of the lists output is skipped; b.dat is not listed because it failed to
        // load.
        QCOMPARE(lists.lines.mid(1), QStringList({"Folder of the known-dump lists: " + folder,
                                                  "Folder List 1.0, entries: 1, from a.dat",
                                                  "Extra List 1.0, entries: 1, from extra.dat"}));
        // Without lists, verify is as it was.
        QCOMPARE(run_cli({"verify", "gb", path}).lines.value(2),
                 QString("Not verified: no known dump has this size and CRC-32."));
    }

    // Every row is a usage or file error: exit status 2, nothing on stdout, and the quoted words
    // somewhere on stderr.
    void unreadableFileOrUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("no such file") << QStringList{"verify", "gb", "missing.gb"} << "missing.gb";
        QTest::newRow("a directory") << QStringList{"verify", "gb", "."} << ".:";
        QTest::newRow("no file") << QStringList{"verify", "gb"} << "verify needs an image file";
        // a.gb does not exist either, yet the error names b.gb, so arguments are checked before
        // any file is opened.
        QTest::newRow("two files") << QStringList{"verify", "gb", "a.gb", "b.gb"}
                                   << "unexpected argument b.gb";
        QTest::newRow("with a device")
            << QStringList{"--device", "x", "verify", "gb", "a.gb"} << "verify takes no --device";
        QTest::newRow("unknown console") << QStringList{"verify", "nes", "a.nes"} << "unknown console nes";
        QTest::newRow("--dat without a file")
            << QStringList{"verify", "gb", "a.gb", "--dat"} << "--dat needs a file";
        QTest::newRow("--dat with info")
            << QStringList{"info", "gb", "--dat", "a.dat"} << "--dat is for dump, verify and lists";
        QTest::newRow("lists with a console") << QStringList{"lists", "gb"} << "lists takes no console";
    }

    void unreadableFileOrUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        // Runs inside dir_, so relative names such as missing.gb resolve there.
        const CliRun run = run_cli(arguments, clean_environment(), dir_.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
    }

    // Looked at before it is read: nothing that cannot be an image is read, or waited on.
    void filesThatCannotBeImages_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("says");
        QTest::newRow("FIFO") << dir_.filePath("fifo") << "is a FIFO";
        QTest::newRow("/dev/zero") << "/dev/zero"
                                   << "is a device";
        QTest::newRow("/dev/null") << "/dev/null"
                                   << "is a device";
        QTest::newRow("empty file") << dir_.filePath("empty") << "is empty";
        QTest::newRow("folder") << dir_.path() << "is a folder";
        // Resizing an empty file to 2 GiB makes it sparse: its size says more than 1 GiB without
        // that much data on disk.
        QTest::newRow("sparse 2 GiB") << dir_.filePath("huge") << "is larger than 1 GiB";
    }

    void filesThatCannotBeImages() {
        QFETCH(QString, path);
        QFETCH(QString, says);
        const QByteArray name = QFile::encodeName(path);
        // Each row's path is prepared by its ending; the /dev files and the folder need nothing.
        if (path.endsWith("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        else if (path.endsWith("empty"))
            QVERIFY(write_all(path, QByteArray()));
        else if (path.endsWith("huge"))
            QVERIFY(write_all(path, QByteArray()) && QFile(path).resize(2LL * 1024 * 1024 * 1024));
        const CliRun run = run_cli({"verify", "gba", path});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        // The whole of stderr is one line: the program name, the path and the reason, each
        // followed by ": ".
        QCOMPARE(run.err.trimmed(), "pantograb-cli: " + path + ": " + says);
    }
};

// Runs the tests without a GUI application, since only child processes and files are involved.
QTEST_GUILESS_MAIN(VerifyCliTest)
#include "test_verify_cli.moc"
