// pantograb-cli read-save against the emulated reader mounted as a real FUSE drive, its save
// RAM loaded from a file: the backup is that file, and a save the reader cannot reach leaves
// none.
#include "cli_process.h"
#include "emulated_drive.h"

#include <QtTest>

using namespace e2e;

// Each row builds a cartridge image, mounts the emulated reader with it and a patterned save file,
// runs read-save into a backup on that same drive, and checks the exit status, the closing lines
// and then either the backup's bytes or its absence.
class ReadSaveCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // fuse_missing gives a reason when no FUSE drive can be mounted here; every test is then
        // skipped with that reason rather than failed.
        const QString missing = fuse_missing();
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
    }

    void readSave_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");   // pantograb-mkrom options
        QTest::addColumn<QStringList>("options"); // read-save options but --output
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line"); // logged before the outcome
        QTest::newRow("gb mbc5, 32 KiB")
            << "gb" << QStringList{"--size", "1M", "--gb-type", "0x1B"}
            << QStringList{"--ram-size", "32768", "--type", "4"} << 0 << QString();
        QTest::newRow("md, 32 KiB") << "md" << QStringList{"--size", "512K"}
                                    << QStringList{"--ram-size", "32768"} << 0 << QString();
        // Only a failing row's line is looked for (see the exitCode branch), so the successful
        // rows carry an empty one.
        QTest::newRow("sfc hirom refused") << "sfc" << QStringList{"--sfc-map", "hirom", "--size", "1M"}
                                           << QStringList{"--ram-size", "32768", "--type", "2"} << 1
                                           << "This reader cannot reach the save RAM of HiROM boards.";
    }

    void readSave() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart"), QStringList{"--console", console} + image).isEmpty());
        QByteArray save(32 * 1024, '\0');
        // 7 * 256 is 1792, a multiple of 256, so i * 7 alone would repeat every 256 bytes; the i /
        // 256 * 13 term shifts each block, e.g. i = 0 gives 1 but i = 256 gives 1806, stored as
        // 14, so a repeated or misplaced block shows up.
        for (int i = 0; i < save.size(); ++i)
            save[i] = char(i * 7 + i / 256 * 13 + 1);
        QVERIFY(write_all(drive.file("game.sav"), save));
        const QString error = drive.mount(
            {"--console", console, "--rom", drive.file("cart"), "--save", drive.file("game.sav")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QString file = drive.file("backup.sav");
        const CliRun run = run_cli(QStringList{"--device", drive.root(), "read-save", console} + options +
                                   QStringList{"--output", file});

        QCOMPARE(run.exitCode, exitCode);
        // The run always closes with the outcome line and the separator, for success and refusal
        // alike.
        QCOMPARE(run.lines.mid(run.lines.size() - 2),
                 QStringList({exitCode == 0 ? ">Success!" : ">Operation failure.", kSeparatorLine}));
        if (exitCode != 0) {
            QVERIFY2(run.lines.contains(line), qPrintable(run.lines.join('\n')));
            // A refused read must leave no backup behind, not even an empty one.
            QVERIFY(!QFile::exists(file));
            return;
        }
        QCOMPARE(read_all(file), save);
        // The logged checksum must be the CRC-32 of the loaded save, the same line that crc_line
        // builds for those bytes.
        QVERIFY2(run.lines.contains(crc_line(save)), qPrintable(run.lines.join('\n')));
    }
};

QTEST_GUILESS_MAIN(ReadSaveCliTest)
#include "test_read_save_cli.moc"
