// pantograb-cli as a user runs it: usage errors, no reader, and a directory that
// stands in for the reader's drive (D-DRIVER.DMP with the info block at 0x8000, DUMP.ROM).
#include "cli_process.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace e2e;

namespace {

// Bytes that differ at every offset, so a misplaced unit shows in a comparison.
QByteArray window_bytes(int size) {
    // The buffer starts zero-filled and every byte is then overwritten, so no zero bytes are left
    // over from the start for sizes above zero; a size of 0 gives an empty window.
    QByteArray bytes(size, '\0');
    // A fixed seed makes every call with the same size return the same bytes, so a test can
    // rebuild the expected image with a second call.
    quint32 x = 0x12345678;
    for (int i = 0; i < size; ++i) {
        // Linear congruential step; unsigned arithmetic wraps modulo 2^32, so the product never
        // overflows into undefined behaviour.
        x = x * 1664525u + 1013904223u;
        // Only the top byte is kept, because the low bits of such a generator repeat with a short
        // period and would make neighbouring units look alike.
        bytes[i] = static_cast<char>(x >> 24);
    }
    return bytes;
}

// Builds the reader's two files in `root` and returns false if either write fails; the `&&` skips
// DUMP.ROM when D-DRIVER.DMP could not be written.
bool make_drive(const QString &root, const QByteArray &window, const QByteArray &info = "GEN_PCB02_FW310") {
    // The driver file runs 512 bytes past 0x8000, so the info block there has room after it and
    // the file always ends at the same size.
    QByteArray driver(0x8000 + 512, '\0');
    // Replacing exactly info.size() bytes overwrites in place and keeps the file 0x8000 + 512
    // bytes long, whatever the info string's length up to 512.
    driver.replace(0x8000, info.size(), info);
    return write_all(root + "/D-DRIVER.DMP", driver) && write_all(root + "/DUMP.ROM", window);
}

// Hidden entries are listed too, so a leftover dot-file such as a temporary save counts; sorting
// by name makes the result comparable with a fixed QStringList.
QStringList entries(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The exact line the client prints when it finds no reader; tests compare whole lines against it.
const QString kNoDevice = QStringLiteral("Can not open dump device.");
// The advice line that follows kNoDevice whenever no reader is found, for info, dump and find
// alike.
const QString kNoReaderAdvice =
    QStringLiteral("No reader was found: connect it and wait until its drive appears, "
                   "or name the drive with --device (PANTOGRAB_DEVICE in the window).");

} // namespace

// Each `_data` slot fills a table whose rows Qt Test runs through the slot of the same name,
// fetching the columns with QFETCH.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    // Both programs answer --version at once, with no display to open: the window's program
    // answers --help the same way.
    void versionWithoutDisplay_data() {
        // One column per QFETCH in versionWithoutDisplay, in the same names and types, or the
        // fetch fails at run time.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("firstLine");
        // "pantograb-cli " PANTOGRAB_VERSION is joined by the compiler, so the version macro has
        // to expand to a string literal.
        QTest::newRow("pantograb-cli --version")
            << PANTOGRAB_CLI << QStringList{"--version"} << "pantograb-cli " PANTOGRAB_VERSION;
        QTest::newRow("pantograb --version")
            << PANTOGRAB_WINDOW << QStringList{"--version"} << "pantograb " PANTOGRAB_VERSION;
        QTest::newRow("pantograb --help") << PANTOGRAB_WINDOW << QStringList{"--help"} << "Usage:";
    }

    // A program that tried to open a display would fail or hang with these variables gone, so exit
    // code 0 and the expected first line show it answered before opening one.
    void versionWithoutDisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        // Display variables are removed from a copy of the environment; the test process's own
        // environment is left alone.
        QProcessEnvironment env = clean_environment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        // value(0) yields an empty string instead of failing when the program printed nothing, so
        // the comparison reports the mismatch.
        QCOMPARE(lines.value(0), firstLine);
        QVERIFY2(process.readAllStandardError().isEmpty(), "nothing on stderr");
    }

    void helpDescribesTheCommandLine() {
        const CliRun run = run_cli({"--help"});
        QCOMPARE(run.exitCode, 0);
        const QString text = run.lines.join('\n');
        // Each fragment is checked on its own and named in the failure message, so a missing
        // fragment is reported by its text.
        for (const char *part : {"info CONSOLE", "dump CONSOLE", "--device DIR", "--rom-size BYTES",
                                 "--type VALUE", "--output FILE", "--require-verified", "verify CONSOLE FILE",
                                 "md, sms, msx, sfc, gb, gba", ">Success!", ">Operation failure.",
                                 "Settings: type=V rom-size=V ram-type=V ram-size=V", "stderr", "4 (MBC5)"})
            QVERIFY2(text.contains(part), part);
    }

    // Every row is a command line the client must refuse, with the fragments its stderr must hold.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("says");
        QTest::newRow("nothing") << QStringList{} << QStringList{"no command"};
        QTest::newRow("unknown command")
            << QStringList{"flash", "md"} << QStringList{"unknown command flash"};
        QTest::newRow("no console") << QStringList{"info"} << QStringList{"needs a console"};
        QTest::newRow("find with a console")
            << QStringList{"find", "md"} << QStringList{"find takes no console"};
        QTest::newRow("unknown console")
            << QStringList{"info", "nes"} << QStringList{"unknown console nes", "md, sms, msx, sfc, gb, gba"};
        QTest::newRow("extra argument")
            << QStringList{"info", "md", "extra"} << QStringList{"unexpected argument extra"};
        QTest::newRow("unknown option")
            << QStringList{"--bogus", "info", "md"} << QStringList{"unknown option --bogus"};
        QTest::newRow("option without value")
            << QStringList{"info", "md", "--device"} << QStringList{"--device needs a value"};
        QTest::newRow("empty device")
            << QStringList{"--device=", "info", "md"} << QStringList{"--device needs a directory"};
        QTest::newRow("info with dump options")
            << QStringList{"info", "gb", "--output", "x.gb"} << QStringList{"info takes no"};
        QTest::newRow("dump without output")
            << QStringList{"dump", "md", "--rom-size", "131072"} << QStringList{"dump needs --output FILE"};
        QTest::newRow("output twice") << QStringList{"dump", "md", "--output", "a.md", "--output=b.md"}
                                      << QStringList{"--output is given twice"};
        QTest::newRow("size not in the table")
            << QStringList{"dump", "md", "--rom-size", "12345", "--output", "x.md"}
            << QStringList{"--rom-size 12345 is not a ROM size of md", "131072 (128 Kbytes)",
                           "5242880 (5120 Kbytes)"};
        QTest::newRow("size of another console")
            << QStringList{"dump", "gb", "--rom-size", "2621440", "--output", "x.gb"}
            << QStringList{"not a ROM size of gb", "32768 (32KB)", "8388608 (8192KB)"};
        QTest::newRow("size with a unit") << QStringList{"dump", "md", "--rom-size=128K", "--output", "x.md"}
                                          << QStringList{"--rom-size 128K is not a ROM size of md"};
        QTest::newRow("type not in the table")
            << QStringList{"dump", "gb", "--type", "9", "--output", "x.gb"}
            << QStringList{"--type 9 is not a cartridge type of gb",
                           "0 (NONE), 1 (MBC1), 2 (MBC2), 3 (MBC3), 4 (MBC5)"};
        QTest::newRow("flag with a value")
            << QStringList{"dump", "md", "--output", "x.md", "--require-verified=1"}
            << QStringList{"--require-verified takes no value"};
        QTest::newRow("info with a dump flag")
            << QStringList{"info", "md", "--require-verified"} << QStringList{"info takes no"};
        QTest::newRow("type of a console without types")
            << QStringList{"dump", "gba", "--type", "1", "--output", "x.gba"} << QStringList{"0 (NOT USED)"};
        QTest::newRow("read-save without output") << QStringList{"read-save", "gb", "--ram-size", "8192"}
                                                  << QStringList{"read-save needs --output FILE"};
        QTest::newRow("read-save with a ROM size")
            << QStringList{"read-save", "gb", "--rom-size", "32768", "--output", "x.sav"}
            << QStringList{"read-save takes no --rom-size"};
        QTest::newRow("RAM size not in the table")
            << QStringList{"read-save", "gb", "--ram-size", "2048", "--output", "x.sav"}
            << QStringList{"--ram-size 2048 is not a RAM size of gb", "8192 (8 Kbytes)"};
        // The Mega Drive's save takes its RAM type.
        QTest::newRow("md read-save type is the RAM type")
            << QStringList{"read-save", "md", "--type", "2", "--output", "x.srm"}
            << QStringList{"--type 2 is not a RAM type of md", "0 (SRAM), 1 (EEP)"};
        QTest::newRow("write-save without input") << QStringList{"write-save", "gb", "--ram-size", "8192"}
                                                  << QStringList{"write-save needs --input FILE"};
        QTest::newRow("write-save with an output")
            << QStringList{"write-save", "gb", "--input", "x.sav", "--output", "y.sav"}
            << QStringList{"write-save takes no --output", "--output is for dump and read-save"};
        QTest::newRow("read-save with a backup")
            << QStringList{"read-save", "gb", "--output", "x.sav", "--backup", "y.sav"}
            << QStringList{"read-save takes no --backup", "--backup is for write-save"};
        QTest::newRow("dump with a RAM size")
            << QStringList{"dump", "md", "--ram-size", "16384", "--output", "x.md"}
            << QStringList{"dump takes no --ram-size"};
        // Each command refuses what only the others take, naming the option and who takes it.
        const QStringList dump{"dump", "md", "--output", "x.md"};
        const QStringList save{"read-save", "gb", "--output", "x.sav"};
        const QStringList verify{"verify", "gb", "x.gb"};
        QTest::newRow("find --output")
            << QStringList{"find", "--output", "x"}
            << QStringList{"find takes no --output", "--output is for dump and read-save"};
        QTest::newRow("find --dat") << QStringList{"find", "--dat", "x.dat"}
                                    << QStringList{"find takes no --dat"};
        QTest::newRow("info --rom-size")
            << QStringList{"info", "md", "--rom-size", "131072"} << QStringList{"info takes no --rom-size"};
        QTest::newRow("info --report")
            << QStringList{"info", "md", "--report"} << QStringList{"info takes no --report"};
        QTest::newRow("dump --report")
            << dump + QStringList{"--report"} << QStringList{"dump takes no --report"};
        QTest::newRow("read-save --confirm")
            << save + QStringList{"--confirm", "never"} << QStringList{"read-save takes no --confirm"};
        QTest::newRow("read-save --no-report")
            << save + QStringList{"--no-report"} << QStringList{"read-save takes no --no-report"};
        QTest::newRow("read-save --dat")
            << save + QStringList{"--dat", "x.dat"} << QStringList{"read-save takes no --dat"};
        QTest::newRow("verify --output")
            << verify + QStringList{"--output", "y.gb"} << QStringList{"verify takes no --output"};
        QTest::newRow("verify --confirm")
            << verify + QStringList{"--confirm=never"} << QStringList{"verify takes no --confirm"};
        QTest::newRow("verify --device after")
            << verify + QStringList{"--device", "d"} << QStringList{"verify takes no --device"};
        QTest::newRow("lists --device before")
            << QStringList{"--device", "d", "lists"} << QStringList{"lists takes no --device"};
        QTest::newRow("lists --type")
            << QStringList{"lists", "--type", "1"} << QStringList{"lists takes no --type"};
        QTest::newRow("record data without a record")
            << dump + QStringList{"--record-data"} << QStringList{"--record-data needs --record FILE"};
        QTest::newRow("verify --record")
            << verify + QStringList{"--record", "v.jsonl"}
            << QStringList{"verify takes no --record",
                           "--record is for find, info, dump, read-save and write-save"};
        // The temporary working directory has no "missing" folder, so the record cannot be opened;
        // usageErrors also checks that the run does not create it.
        QTest::newRow("record in a missing folder")
            << QStringList{"info", "gb", "--record", "missing/info.jsonl"}
            << QStringList{"cannot write the record missing/info.jsonl"};
    }

    // Usage errors exit with 2, unlike the runtime failures below with 1; stdout stays empty and
    // everything goes to stderr.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, says);
        QTemporaryDir cwd;
        // Relative paths such as x.md resolve against a fresh temporary directory, which lets the
        // test see whether a refused run created anything.
        const CliRun run = run_cli(arguments, clean_environment(), cwd.path());
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.lines.isEmpty());
        for (const QString &part : says)
            QVERIFY2(run.err.contains(part), qPrintable(run.err));
        // A refused command must leave no output, record or temporary file behind, hidden ones
        // included.
        QVERIFY(entries(cwd.path()).isEmpty());
    }

    // Without a reader both runs say so and fail; a dump leaves no file.
    void noDevice_data() {
        // True puts an empty directory in --device; false leaves the client to look for a reader
        // by itself.
        QTest::addColumn<bool>("explicitEmptyDrive");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // A failed dump ends with these four lines; info instead ends with its settings line,
        // printed even without a reader.
        const QStringList dumpFailed{kNoDevice, kNoReaderAdvice, ">Operation failure.", kSeparatorLine};
        // Each command gets two rows, one per way of not finding a reader, named by addRow's
        // printf-style format.
        for (bool explicitDrive : {true, false}) {
            const char *where = explicitDrive ? "empty --device" : "scan";
            QTest::addRow("info md, %s", where)
                << explicitDrive << QStringList{"info", "md"}
                << QStringList{kNoDevice, kNoReaderAdvice,
                               "Settings: type=0 rom-size=131072 ram-type=0 ram-size=16384"};
            QTest::addRow("dump md, %s", where)
                << explicitDrive << QStringList{"dump", "md", "--rom-size", "262144", "--output", "out.md"}
                << dumpFailed;
        }
        QTest::newRow("info gba shows its first rows")
            << true << QStringList{"info", "gba"}
            << QStringList{kNoDevice, kNoReaderAdvice,
                           "Settings: type=0 rom-size=1048576 ram-type=0 ram-size=0"};
        QTest::newRow("dump gb with a type")
            << true << QStringList{"dump", "gb", "--rom-size", "65536", "--type", "1", "--output", "out.gb"}
            << dumpFailed;
    }

    // The expected lines are compared whole, so any extra or reordered line fails the row.
    void noDevice() {
        QFETCH(bool, explicitEmptyDrive);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QTemporaryDir cwd, drive;
        // --device is put before the command, a position the client takes as well as after it.
        if (explicitEmptyDrive)
            arguments = QStringList{"--device", drive.path()} + arguments;
        const CliRun run = run_cli(arguments, clean_environment(), cwd.path());
        QCOMPARE(run.lines, expected);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(entries(cwd.path()).isEmpty());
        // The named drive directory stays empty: a failed run writes nothing into the reader's
        // drive.
        QVERIFY(entries(drive.path()).isEmpty());
    }

    // A FIFO where a device file belongs would hold an open until a writer came: it is refused
    // at once as not the reader's file.
    void fifoDeviceFilesAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        // Either of the two reader files is replaced by a FIFO, for a command that reads only the
        // info block and for one that reads the window.
        for (const char *name : {"D-DRIVER.DMP", "DUMP.ROM"}) {
            QTest::addRow("%s, info", name) << name << QStringList{"info", "gb"};
            // Dump rows end with "--output" and the test appends a path, so the output goes to a
            // directory it checks afterwards.
            QTest::addRow("%s, dump", name)
                << name << QStringList{"dump", "gb", "--rom-size", "32768", "--output"};
        }
    }

    void fifoDeviceFilesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QTemporaryDir reader, out;
        // A complete drive is built first so that only the one file turned into a FIFO is wrong.
        QVERIFY(make_drive(reader.path(), window_bytes(0x20000)));
        QVERIFY(QFile::remove(reader.filePath(name)));
        // mkfifo creates the pipe in place of the removed regular file; opening it for reading
        // would block until a writer appeared.
        QCOMPARE(::mkfifo(QFile::encodeName(reader.filePath(name)).constData(), 0644), 0);
        if (arguments.last() == "--output")
            arguments << out.filePath("out.gb");
        const CliRun run = run_cli(QStringList{"--device", reader.path()} + arguments);
        QCOMPARE(run.exitCode, 1);
        // The refusal is the first stdout line and names the offending file.
        QCOMPARE(run.lines.value(0), "The reader's files are not what a reader has: " + name + " is a FIFO.");
        // The dump rows must not create an output file when the reader's files are refused.
        QVERIFY(entries(out.path()).isEmpty());
    }

    // --device names the drive and wins over PANTOGRAB_DEVICE, which names it otherwise.
    void whichDriveIsExamined_data() {
        // The flag and environment columns name one of two temporary directories, "reader" or
        // "empty"; an empty string means not given.
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("found");
        QTest::newRow("--device") << "reader"
                                  << "" << true;
        QTest::newRow("PANTOGRAB_DEVICE") << ""
                                          << "reader" << true;
        // The flag names the empty directory while the variable names the reader, so not finding
        // it proves the flag was used.
        QTest::newRow("--device over PANTOGRAB_DEVICE") << "empty"
                                                        << "reader" << false;
        // Reversed: the variable names the empty directory, so finding the reader proves the flag
        // was used again.
        QTest::newRow("--device over an empty PANTOGRAB_DEVICE") << "reader"
                                                                 << "empty" << true;
    }

    void whichDriveIsExamined() {
        QFETCH(QString, flag);
        QFETCH(QString, environment);
        QFETCH(bool, found);
        QTemporaryDir reader, empty;
        QVERIFY(make_drive(reader.path(), window_bytes(0x20000)));
        // Maps a row's name to its directory; any name but "reader" gives the empty one.
        const auto path = [&](const QString &which) {
            return which == "reader" ? reader.path() : empty.path();
        };
        QProcessEnvironment env = clean_environment();
        // An empty column leaves PANTOGRAB_DEVICE out entirely rather than setting it to an empty
        // string.
        if (!environment.isEmpty())
            env.insert("PANTOGRAB_DEVICE", path(environment));
        const QStringList arguments = (flag.isEmpty() ? QStringList{} : QStringList{"--device", path(flag)}) +
                                      QStringList{"info", "md"};
        const CliRun run = run_cli(arguments, env);
        // A found reader gives exit code 0 and the information header; none gives exit code 1 and
        // kNoDevice.
        QCOMPARE(run.exitCode, found ? 0 : 1);
        QVERIFY(!run.lines.isEmpty());
        QCOMPARE(run.lines.first(), found ? QString("--Device information--") : kNoDevice);
    }

    // find prints the drive the client would use, or says there is none.
    void findNamesTheDrive() {
        QTemporaryDir reader, empty;
        QVERIFY(make_drive(reader.path(), window_bytes(0x20000)));
        // With a reader, find prints exactly one line: the drive's path, as given.
        CliRun run = run_cli({"--device", reader.path(), "find"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines, QStringList{reader.path()});
        run = run_cli({"--device", empty.path(), "find"});
        QCOMPARE(run.exitCode, 1);
        // With no reader, find prints the same two lines as the other commands and exits with 1.
        QCOMPARE(run.lines, (QStringList{kNoDevice, kNoReaderAdvice}));
        QVERIFY(entries(empty.path()).isEmpty());
    }

    // The device lines as plain text (the info block may hold markup characters), the
    // "\r\n" line as an empty line, and the settings line last.
    void infoPrintsTheDeviceLines() {
        QTemporaryDir reader;
        // "<b>&" goes into the info block so the test sees it printed as it stands, neither
        // escaped nor removed.
        QVERIFY(make_drive(reader.path(), window_bytes(0x20000), "GEN<b>&FW310"));
        const CliRun run = run_cli({"--device", reader.path(), "info", "md"});
        QCOMPARE(run.exitCode, 0);
        // At least five lines, so the four compared below and the settings line checked last are
        // distinct lines.
        QVERIFY2(run.lines.size() >= 5, qPrintable(run.lines.join('\n')));
        QCOMPARE(run.lines.mid(0, 4), (QStringList{"--Device information--",
                                                   "Driver label: " + QFileInfo(reader.path()).fileName(),
                                                   "Device firmware: GEN<b>&FW310", ""}));
        // Type and RAM type may be negative; the sizes are plain digits.
        QVERIFY2(QRegularExpression("^Settings: type=-?\\d+ rom-size=\\d+ ram-type=-?\\d+ ram-size=\\d+$")
                     .match(run.lines.last())
                     .hasMatch(),
                 qPrintable(run.lines.last()));
    }

    // The saved image is the window's first rom-size bytes (the window may be longer),
    // and the CRC line is the image's.
    void mdDumpSavesTheWindow_data() {
        QTest::addColumn<int>("romSize");
        // 131072 is 0x20000 bytes; three units are 3 x 131072 = 393216.
        QTest::newRow("one unit") << 131072;
        QTest::newRow("three units") << 393216;
    }

    void mdDumpSavesTheWindow() {
        QFETCH(int, romSize);
        QTemporaryDir reader, out;
        // The window is 0x20000 bytes longer than the ROM: for 131072 it holds 262144 bytes, and
        // only the first 131072 may reach the image.
        const QByteArray window = window_bytes(romSize + 0x20000);
        QVERIFY(make_drive(reader.path(), window));
        const QString file = out.filePath("image.md");
        const CliRun run = run_cli({"--device", reader.path(), "dump", "md", "--rom-size",
                                    QString::number(romSize), "--output", file});
        QCOMPARE(run.exitCode, 0);
        const QByteArray image = read_all(file);
        QCOMPARE(image.size(), romSize);
        QVERIFY(image == window.left(romSize));
        // The path follows "Save file success." with no space between them.
        QVERIFY(run.lines.contains("Save file success." + file));
        QVERIFY2(run.lines.contains(crc_line(image)), qPrintable(run.lines.join('\n')));
        QCOMPARE(run.lines.mid(run.lines.size() - 2), (QStringList{">Success!", kSeparatorLine}));
        // The third-to-last line reports the byte count read, which must be the ROM size, not the
        // window's.
        QVERIFY2(run.lines.at(run.lines.size() - 3).startsWith(QString("Read %1 bytes in ").arg(romSize)),
                 qPrintable(run.lines.join('\n')));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err)); // no progress when stderr is not a terminal
        // The image sits beside its report image.md.txt; sorting by name puts "image.md" first,
        // and no other file may remain.
        QCOMPARE(entries(out.path()), (QStringList{"image.md", "image.md.txt"}));
    }

    // A failed dump leaves an existing output file exactly as it was, and nothing beside it.
    void failedDumpKeepsTheExistingFile_data() {
        QTest::addColumn<int>("windowSize");
        // A size of 0 writes no drive files, so the named directory has no reader at all.
        QTest::newRow("no device") << 0;
        // A 0x20000-byte window is half the 262144-byte ROM asked for, so the read comes up short.
        QTest::newRow("window shorter than the ROM") << 0x20000;
    }

    void failedDumpKeepsTheExistingFile() {
        QFETCH(int, windowSize);
        QTemporaryDir reader, out;
        if (windowSize > 0)
            QVERIFY(make_drive(reader.path(), window_bytes(windowSize)));
        const QString file = out.filePath("keep.md");
        const QByteArray precious("an image the user already had");
        QVERIFY(write_all(file, precious));
        const CliRun run =
            run_cli({"--device", reader.path(), "dump", "md", "--rom-size", "262144", "--output", file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.mid(run.lines.size() - 2), (QStringList{">Operation failure.", kSeparatorLine}));
        QVERIFY(run.lines.filter("Save file success.").isEmpty());
        // The earlier contents survive byte for byte, so the failed dump never truncated or
        // replaced the file.
        QCOMPARE(read_all(file), precious);
        // Only keep.md remains, hidden entries included, so no partial or temporary file is left.
        QCOMPARE(entries(out.path()), QStringList{"keep.md"});
    }

    void saveErrorNamesTheFile() {
        QTemporaryDir reader, out;
        QVERIFY(make_drive(reader.path(), window_bytes(0x20000)));
        // The folder "missing" is not created, so the save cannot open its file even though the
        // read succeeds.
        const QString file = out.filePath("missing/image.md");
        const CliRun run =
            run_cli({"--device", reader.path(), "dump", "md", "--rom-size", "131072", "--output", file});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.lines.contains("Save file error." + file));
        // No CRC line appears when the image was not saved.
        QVERIFY(run.lines.filter("File CRC").isEmpty());
        QCOMPARE(run.lines.mid(run.lines.size() - 2), (QStringList{">Operation failure.", kSeparatorLine}));
    }

    // On a terminal a progress bar with its figures goes to stderr and is wiped before each
    // log line.
    void progressOnATerminal() {
        // script(1) runs the command on a pseudo-terminal, the only way here to make the client's
        // stderr a terminal.
        const QString script = QStandardPaths::findExecutable("script");
        if (script.isEmpty())
            QSKIP("script(1) is needed to give the client a terminal.");
        QTemporaryDir reader, out;
        QVERIFY(make_drive(reader.path(), window_bytes(0x40000)));
        // 2>&1 sends stderr to the same terminal, so the bar and the log lines come out
        // interleaved in one stream.
        const QString command =
            QStringLiteral("'%1' --device '%2' dump md --rom-size 262144 --output '%3' 2>&1")
                .arg(PANTOGRAB_CLI, reader.path(), out.filePath("t.md"));
        QProcess process;
        process.setProcessEnvironment(clean_environment());
        // -q leaves out script's own messages, -e returns the command's exit status, -c gives the
        // command, and /dev/null discards the typescript copy.
        process.start(script, {"-qec", command, "/dev/null"});
        QVERIFY(process.waitForFinished(120000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // A bar is "[", then "#" for the done part and "-" for the rest, "]", a space, and a
        // percentage.
        QVERIFY2(QRegularExpression("\\[#*-*\\] \\d+ %").match(text).hasMatch(), qPrintable(text));
        // The last bar was wiped, and the outcome starts a line of its own.
        QVERIFY2(text.lastIndexOf(QRegularExpression("\r +\r")) > text.lastIndexOf('%'), qPrintable(text));
        // The outcome follows a newline, so it never shares a line with a bar.
        QVERIFY2(QRegularExpression("\n>(Success!|Operation failure\\.)").match(text).hasMatch(),
                 qPrintable(text));
    }

    // The command line needs no windowing libraries.
    void linksQtCoreOnly() {
#ifndef Q_OS_LINUX
        // QSKIP returns from the test, so ldd is never started elsewhere.
        QSKIP("ldd is Linux only.");
#endif
        QProcess ldd;
        // ldd lists the shared libraries the binary resolves at load time, indirect ones included.
        ldd.start("ldd", {PANTOGRAB_CLI});
        QVERIFY(ldd.waitForFinished());
        const QString libraries = QString::fromUtf8(ldd.readAllStandardOutput());
        // Qt 5 library names: Core must be linked, and neither the Gui nor the Widgets library may
        // appear.
        QVERIFY(libraries.contains("libQt5Core"));
        QVERIFY2(!libraries.contains("libQt5Gui") && !libraries.contains("libQt5Widgets"),
                 qPrintable(libraries));
    }
};

// The test runner starts a QCoreApplication, so the tests need no display of their own.
QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
