// pantograb-cli against the emulated reader mounted as a real FUSE drive: the cartridge
// images come from pantograb-mkrom, the drive from pantograb-devsim (with its save RAM).
#include "cli_process.h"
#include "emulated_drive.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace e2e;

namespace {

// Dumps the mounted cartridge with pantograb-cli (`arguments` after "dump") into a new file.
// Empty when the run succeeded and saved exactly `rom` with its CRC line, else what went wrong.
QString dump_mismatch(const EmulatedDrive &drive, const QStringList &arguments, const QByteArray &rom) {
    const QString file = drive.file("saved.rom");
    const CliRun dump =
        run_cli(QStringList{"--device", drive.root(), "dump"} + arguments + QStringList{"--output", file});
    if (dump.exitCode != 0 ||
        dump.lines.mid(dump.lines.size() - 2) != QStringList{">Success!", kSeparatorLine})
        return dump.lines.join('\n');
    if (!dump.lines.contains(crc_line(rom)))
        return "no line " + crc_line(rom);
    return read_all(file) == rom ? QString() : "the file is not the image";
}

// The values of the "Settings:" line, by name.
QMap<QString, QString> settings_of(const QString &line) {
    QMap<QString, QString> values;
    const QRegularExpression pair("(\\S+)=(\\S+)");
    for (auto it = pair.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        values.insert(m.captured(1), m.captured(2));
    }
    return values;
}

// Mounts a Game Boy Advance cartridge made with `image` (pantograb-mkrom options); its bytes,
// or empty when it could not be made or mounted.
QByteArray mount_gba(EmulatedDrive &drive, const QStringList &image) {
    const QByteArray rom = make_image(drive.file("cart.gba"), QStringList{"--console", "gba"} + image);
    if (rom.isEmpty() || !drive.mount({"--console", "gba", "--rom", drive.file("cart.gba")}).isEmpty())
        return QByteArray();
    return rom;
}

} // namespace

class DevsimCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { E2E_SKIP_WITHOUT_FUSE(); }

    // Info reads the header and leaves its choices in the settings; a dump with those
    // choices saves exactly the cartridge, and its CRC line is the image's.
    void infoThenDump_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("settings");
        QTest::newRow("GB ROM only") << "gb"
                                     << QStringList{"--size", "32K", "--gb-type", "0x00", "--title", "PLAIN"}
                                     << "PLAIN"
                                     << "type=0 rom-size=32768 ram-type=0 ram-size=0";
        QTest::newRow("GB MBC1 with RAM")
            << "gb" << QStringList{"--size",        "512K", "--gb-type", "0x03",
                                   "--gb-ram-code", "0x03", "--title",   "BANKS ONE"}
            << "BANKS ONE"
            << "type=1 rom-size=524288 ram-type=0 ram-size=32768";
        QTest::newRow("GB MBC2") << "gb"
                                 << QStringList{"--size", "256K", "--gb-type", "0x06", "--title", "BANKS TWO"}
                                 << "BANKS TWO"
                                 << "type=2 rom-size=262144 ram-type=0 ram-size=512";
        QTest::newRow("GB MBC3, 2 MiB")
            << "gb" << QStringList{"--size",        "2M",   "--gb-type", "0x13",
                                   "--gb-ram-code", "0x03", "--title",   "BANKS THREE"}
            << "BANKS THREE"
            << "type=3 rom-size=2097152 ram-type=0 ram-size=32768";
        QTest::newRow("GB MBC5 colour")
            << "gb" << QStringList{"--size", "1M",    "--gb-type", "0x1B",    "--gb-ram-code",
                                   "0x03",   "--cgb", "0x80",      "--title", "PANTOGRAB DEMO"}
            << "PANTOGRAB DEMO"
            << "type=4 rom-size=1048576 ram-type=0 ram-size=32768";
        // Super Famicom: the header chooses the map; the 48 Mbit board (type 0x45) is read
        // through its page registers, which LOROM at 48 Mbit drives.
        QTest::newRow("SFC HiROM") << "sfc" << QStringList{"--sfc-map", "hirom", "--size",  "4M",
                                                           "--sfc-ram", "3",     "--title", "HIGH"}
                                   << "HIGH"
                                   << "type=2 rom-size=4194304 ram-type=0 ram-size=8192";
        QTest::newRow("SFC 48 Mbit board")
            << "sfc" << QStringList{"--sfc-map",      "lorom", "--size",    "6M", "--sfc-type", "0x45",
                                    "--sfc-map-mode", "0x32",  "--sfc-ram", "3",  "--title",    "PAGED"}
            << "PAGED"
            << "type=1 rom-size=6291456 ram-type=0 ram-size=8192";
    }

    void infoThenDump() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QString, title);
        QFETCH(QString, settings);
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart"), QStringList{"--console", console} + image);
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", console, "--rom", drive.file("cart")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", console});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(info.lines.value(0), QString("--Device information--"));
        QCOMPARE(info.lines.value(2), QString("Device firmware: GEN_PCB02_FW310"));
        QVERIFY2(!info.lines.filter(QRegularExpression("^Title: " + title)).isEmpty(),
                 qPrintable(info.lines.join('\n')));
        QCOMPARE(info.lines.last(), "Settings: " + settings);

        const QMap<QString, QString> chosen = settings_of(settings);
        const QString mismatch =
            dump_mismatch(drive, {console, "--rom-size", chosen["rom-size"], "--type", chosen["type"]}, rom);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // Info fingerprints page 1 and leaves a title's size and mapper in the settings; every
    // mapper routine then dumps its board byte for byte.
    void msxInfoThenDump_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("image"); // further pantograb-mkrom options
        QTest::addColumn<QString>("settings");  // after Info

        const auto plain = [](int bytes) {
            return QString("type=0 rom-size=%1 ram-type=0 ram-size=0").arg(bytes ? bytes : 8192);
        };
        QTest::newRow("Zanac-EX, ASCII 16K") << "128K" << 5 << QStringList{"--block-crc", "0=0xDDADA5FA"}
                                             << "type=5 rom-size=131072 ram-type=0 ram-size=0";
        QTest::newRow("no mapper, 16 KiB in page 2")
            << "16K" << 0 << QStringList{"--msx-page", "0x8000"} << plain(0x4000);
        QTest::newRow("no mapper, 64 KiB") << "64K" << 0 << QStringList{} << plain(0x10000);
        QTest::newRow("Konami Synthesizer") << "32K" << 13 << QStringList{} << plain(0x8000);
        // These images' code switches no banks: Info sizes what the slot shows at power-on as a
        // ROM without a mapper (0: the slot shows no such ROM, the panel keeps its first rows),
        // and the dump with the board's mapper is exact all the same.
        const struct {
            const char *size;
            int mapper;
            int slotShows;
        } banked[] = {{"64K", 1, 0x4000},  {"256K", 2, 0x8000},  {"128K", 3, 0x8000}, {"512K", 4, 0},
                      {"256K", 5, 0},      {"128K", 6, 0x8000},  {"256K", 7, 0},      {"128K", 8, 0},
                      {"384K", 9, 0x8000}, {"128K", 10, 0x8000}, {"64K", 11, 0x4000}, {"128K", 12, 0x4000},
                      {"64K", 14, 0},      {"256K", 16, 0x8000}, {"1M", 17, 0x8000}};
        for (const auto &cart : banked)
            QTest::addRow("mapper %d", cart.mapper)
                << cart.size << cart.mapper << QStringList{} << plain(cart.slotShows);
    }

    void msxInfoThenDump() {
        QFETCH(QString, size);
        QFETCH(int, mapper);
        QFETCH(QStringList, image);
        QFETCH(QString, settings);
        EmulatedDrive drive;
        QByteArray rom =
            make_image(drive.file("cart.rom"), QStringList{"--console", "msx", "--size", size} + image);
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount(
            {"--console", "msx", "--mapper", QString::number(mapper), "--rom", drive.file("cart.rom")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", "msx"});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(info.lines.value(0), QString("--Device information--"));
        QCOMPARE(info.lines.last(), "Settings: " + settings);

        const QString file = drive.file("saved.rom");
        const CliRun dump =
            run_cli({"--device", drive.root(), "dump", "msx", "--rom-size", QString::number(rom.size()),
                     "--type", QString::number(mapper), "--output", file});
        QVERIFY2(dump.exitCode == 0, qPrintable(dump.lines.join('\n')));
        if (mapper == 11) {
            // The FM-PAC shows its enable and bank registers at 0x7FF6 and 0x7FF7 of every bank.
            for (int bank = 0; bank < rom.size() / 0x4000; ++bank) {
                rom[bank * 0x4000 + 0x3FF6] = 0;
                rom[bank * 0x4000 + 0x3FF7] = char(bank);
            }
        }
        QVERIFY(dump.lines.contains(crc_line(rom)));
        QVERIFY(read_all(file) == rom);
    }

    // The MD window is linear; an image the title database does not know keeps the first rows.

    // The MD window is linear; an image the title database does not know is sized by its header,
    // which the bus confirms.
    void mdInfoThenDump() {
        EmulatedDrive drive;
        const QByteArray rom =
            make_image(drive.file("cart.md"), {"--console", "md", "--size", "512K", "--seed", "11"});
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", "md", "--rom", drive.file("cart.md")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", "md"});
        QCOMPARE(info.exitCode, 0);
        QCOMPARE(info.lines.last(), QString("Settings: type=0 rom-size=524288 ram-type=0 ram-size=16384"));

        const QString mismatch = dump_mismatch(drive, {"md", "--rom-size", "524288"}, rom);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A Master System cartridge the title database knows by its first 8 KiB ("20 em 1"): Info
    // names it and selects its size, and the dump through the Sega mapper saves it whole.
    void smsInfoThenDump() {
        EmulatedDrive drive;
        const QByteArray rom = make_image(
            drive.file("cart.sms"), {"--console", "sms", "--size", "256K", "--block-crc", "0=0x31FE5DBB"});
        QVERIFY(!rom.isEmpty());
        const QString error = drive.mount({"--console", "sms", "--rom", drive.file("cart.sms")});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", "sms"});
        QCOMPARE(info.exitCode, 0);
        QVERIFY2(info.lines.contains("Find game: 20 em 1 (Brazil)"), qPrintable(info.lines.join('\n')));
        QVERIFY(info.lines.contains("Please set ROM SIZE to 256 Kbytes to dump ROM."));
        QCOMPARE(settings_of(info.lines.last()).value("rom-size"), QString("262144"));

        const QString mismatch = dump_mismatch(drive, {"sms", "--rom-size", "262144"}, rom);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The verdict comes after the CRC line; --require-verified fails a dump that no list
    // knows, and keeps its file.
    void requireVerified_data() {
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("exitCode");
        // The list knows this size and CRC-32, without a SHA-1.
        QTest::newRow("known dump")
            << QStringList{"--size", "8M", "--image-crc", "0x8CC3C550"}
            << "Verified: Farbe (Germany) (Nintendo?, 200?), by size and CRC-32 only: the "
               "known dump has no SHA-1."
            << 0;
        QTest::newRow("unknown image")
            << QStringList{"--size", "1M"} << "Not verified: no known dump has this size and CRC-32." << 1;
    }

    void requireVerified() {
        QFETCH(QStringList, image);
        QFETCH(QString, verdict);
        QFETCH(int, exitCode);
        EmulatedDrive drive;
        const QByteArray rom = mount_gba(drive, image);
        QVERIFY(!rom.isEmpty());

        const QString file = drive.file("saved.gba");
        const CliRun dump = run_cli({"--device", drive.root(), "dump", "gba", "--rom-size",
                                     QString::number(rom.size()), "--output", file, "--require-verified"});
        QCOMPARE(dump.exitCode, exitCode);
        QVERIFY(read_all(file) == rom);
        const int crc = int(dump.lines.indexOf(crc_line(rom)));
        QVERIFY2(crc > 0, qPrintable(dump.lines.join('\n')));
        QCOMPARE(dump.lines.mid(crc + 2, 2), (QStringList{verdict, "Header checksum: OK"}));
        QCOMPARE(dump.lines.mid(dump.lines.size() - 2), (QStringList{">Success!", kSeparatorLine}));
    }

    // An --output folder: the image is named after the known dump, else (also when nothing of
    // the known dump's title is left for a file name) the console and the CRC-32; a file of that
    // name is kept. --no-report writes no report.
    void folderOutput_data() {
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QString>("listed"); // the title a --dat list gives the image, if any
        QTest::addColumn<QString>("name");
        QTest::newRow("known dump") << QStringList{"--size", "8M", "--image-crc", "0x8CC3C550"} << QString()
                                    << "Farbe (Germany)";
        QTest::newRow("unknown image") << QStringList{"--size", "1M"} << QString() << "gba-%1";
        QTest::newRow("known dump named ..") << QStringList{"--size", "1M"} << ".."
                                             << "gba-%1";
    }

    void folderOutput() {
        QFETCH(QStringList, image);
        QFETCH(QString, listed);
        QFETCH(QString, name);
        EmulatedDrive drive;
        const QByteArray rom = mount_gba(drive, image);
        QVERIFY(!rom.isEmpty());
        const auto crc = ::crc32(0, reinterpret_cast<const Bytef *>(rom.constData()), uInt(rom.size()));
        name = name.arg(crc, 8, 16, QChar('0'));
        QTemporaryDir folder;
        QVERIFY(write_all(folder.filePath(name + ".gba"), "kept"));

        QStringList dump{"--device", drive.root(), "dump", "gba", "--rom-size", QString::number(rom.size()),
                         "--output", folder.path()};
        if (!listed.isEmpty()) {
            const QString list = drive.file("list.dat");
            QVERIFY(write_all(
                list,
                QString("<datafile>\n<header><name>L</name><version>1</version></header>\n"
                        "<game name=\"%1\"><rom name=\"g.gba\" size=\"%2\" crc=\"%3\" "
                        "sha1=\"%4\"/></game>\n</datafile>\n")
                    .arg(listed)
                    .arg(rom.size())
                    .arg(crc, 8, 16, QChar('0'))
                    .arg(QString::fromLatin1(QCryptographicHash::hash(rom, QCryptographicHash::Sha1).toHex()))
                    .toUtf8()));
            dump << "--dat" << list;
        }
        const CliRun first = run_cli(dump);
        QCOMPARE(first.exitCode, 0);
        const QString second = folder.filePath(name + " (2).gba");
        QVERIFY2(first.lines.contains("Save file success." + second), qPrintable(first.lines.join('\n')));
        QVERIFY(read_all(second) == rom);
        QVERIFY(read_all(folder.filePath(name + ".gba")) == "kept");
        QVERIFY(QFile::exists(second + ".txt"));

        QCOMPARE(run_cli(dump + QStringList{"--no-report"}).exitCode, 0);
        const QString third = folder.filePath(name + " (3).gba");
        QVERIFY(read_all(third) == rom);
        QVERIFY(!QFile::exists(third + ".txt"));
    }

    // A bad contact or a pulled drive in the middle of a dump fails it and keeps the old file.
    // A bad contact is the cartridge's read failing; a drive that fails every access is the
    // reader gone.
    void faultsFailTheDump_data() {
        QTest::addColumn<QStringList>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("reads fail") << QStringList{"--fail-reads-after", "20"} << "^Can not (read|send)";
        QTest::newRow("drive pulled")
            << QStringList{"--unplug-after", "40"} << "^The reader stopped answering: was it unplugged\\?$";
    }

    void faultsFailTheDump() {
        QFETCH(QStringList, fault);
        QFETCH(QString, says);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart.gb"), {"--console", "gb", "--size", "1M", "--gb-type", "0x1B"})
                     .isEmpty());
        const QString error =
            drive.mount(QStringList{"--console", "gb", "--rom", drive.file("cart.gb")} + fault);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString file = drive.file("saved.gb");
        const QByteArray precious("the dump of last week");
        QVERIFY(write_all(file, precious));

        const CliRun dump = run_cli({"--device", drive.root(), "dump", "gb", "--rom-size", "1048576",
                                     "--type", "4", "--output", file});
        QCOMPARE(dump.exitCode, 1);
        QCOMPARE(dump.lines.mid(dump.lines.size() - 2), (QStringList{">Operation failure.", kSeparatorLine}));
        QVERIFY2(!dump.lines.filter(QRegularExpression(says)).isEmpty(), qPrintable(dump.lines.join('\n')));
        QVERIFY(dump.lines.filter("File CRC").isEmpty());
        QCOMPARE(read_all(file), precious);
    }

    // read-save: the backup is the save file the drive was mounted with; a save the reader
    // cannot reach leaves no file.
    void readSave_data() {
        QTest::addColumn<QString>("console");
        QTest::addColumn<QStringList>("image");   // pantograb-mkrom options
        QTest::addColumn<QStringList>("options"); // read-save options but --output
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");      // logged before the outcome
        QTest::addColumn<QStringList>("mount"); // more pantograb-devsim options
        QTest::addColumn<int>("saveSize");
        QTest::addColumn<int>("kept"); // bytes of the save the file holds
        QTest::newRow("gb mbc5, 32 KiB") << "gb" << QStringList{"--size", "1M", "--gb-type", "0x1B"}
                                         << QStringList{"--ram-size", "32768", "--type", "4"} << 0
                                         << QString() << QStringList{} << 32768 << 32768;
        QTest::newRow("md, 32 KiB") << "md" << QStringList{"--size", "512K"}
                                    << QStringList{"--ram-size", "32768"} << 0 << QString() << QStringList{}
                                    << 32768 << 32768;
        // A request for less than the cartridge has reads the cartridge's size.
        QTest::newRow("gb header 32 KiB, 8 KiB asked")
            << "gb" << QStringList{"--size", "1M", "--gb-type", "0x1B", "--gb-ram-code", "0x03"}
            << QStringList{"--ram-size", "8192", "--type", "4"} << 0
            << "Save RAM size: 32768 bytes, from the cartridge's header, not the 8192 bytes requested."
            << QStringList{} << 32768 << 32768;
        QTest::newRow("md without \"RA\", 16 KiB asked")
            << "md" << QStringList{"--size", "512K"} << QStringList{"--ram-size", "16384"} << 0
            << "Save RAM size: 32768 bytes, from where the RAM repeats on the cartridge bus, not the 16384 "
               "bytes requested."
            << QStringList{} << 32768 << 32768;
        QTest::newRow("sfc hirom refused")
            << "sfc" << QStringList{"--sfc-map", "hirom", "--size", "1M"}
            << QStringList{"--ram-size", "32768", "--type", "2"} << 1
            << "This reader cannot reach the save RAM of HiROM boards." << QStringList{} << 32768 << 32768;
        // MSX: the mapper (--type) says where the RAM is and how large.
        QTest::newRow("msx game master 2")
            << "msx" << QStringList{"--size", "128K"} << QStringList{"--type", "6"} << 0 << QString()
            << QStringList{"--mapper", "gamemaster2"} << 8192 << 8192;
        QTest::newRow("msx ascii8 with 8 KiB")
            << "msx" << QStringList{"--size", "256K"} << QStringList{"--type", "7"} << 0 << QString()
            << QStringList{"--mapper", "ascii8-sram"} << 8192 << 8192;
        QTest::newRow("msx ascii16 with 2 KiB")
            << "msx" << QStringList{"--size", "128K"} << QStringList{"--type", "8"} << 0 << QString()
            << QStringList{"--mapper", "ascii16-sram"} << 2048 << 2048;
        QTest::newRow("msx fm-pac") << "msx" << QStringList{"--size", "64K"} << QStringList{"--type", "11"}
                                    << 0 << QString() << QStringList{"--mapper", "fmpac"} << 8192 << 0x1FFE;
    }

    void readSave() {
        QFETCH(QString, console);
        QFETCH(QStringList, image);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        QFETCH(QStringList, mount);
        QFETCH(int, saveSize);
        QFETCH(int, kept);
        EmulatedDrive drive;
        QVERIFY(!make_image(drive.file("cart"), QStringList{"--console", console} + image).isEmpty());
        QByteArray save(saveSize, '\0');
        for (int i = 0; i < save.size(); ++i)
            save[i] = char(i * 7 + i / 256 * 13 + 1);
        QVERIFY(write_all(drive.file("game.sav"), save));
        const QString error = drive.mount(
            QStringList{"--console", console, "--rom", drive.file("cart"), "--save", drive.file("game.sav")} +
            mount);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QString file = drive.file("backup.sav");
        const CliRun run = run_cli(QStringList{"--device", drive.root(), "read-save", console} + options +
                                   QStringList{"--output", file});

        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lines.mid(run.lines.size() - 2),
                 QStringList({exitCode == 0 ? ">Success!" : ">Operation failure.", kSeparatorLine}));
        if (exitCode != 0) {
            QVERIFY2(run.lines.contains(line), qPrintable(run.lines.join('\n')));
            QVERIFY(!QFile::exists(file));
            return;
        }
        save.truncate(kept);
        QCOMPARE(read_all(file), save);
        QVERIFY2(run.lines.contains(crc_line(save)), qPrintable(run.lines.join('\n')));
        QVERIFY2(line.isEmpty() || run.lines.contains(line), qPrintable(run.lines.join('\n')));
        QVERIFY(read_all(file + ".txt").contains(QString("\nSave RAM size: %1\n").arg(kept).toUtf8()));
    }

    // A battery swap: the save backed up, the RAM blank as a new battery leaves it, the backup
    // written back; the emulator's save file, written when it unmounts, is the save again (the
    // FM-PAC's last two bytes, which its key covers, stay as the new battery left them).
    void batterySwap_data() {
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QStringList>("mapper");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<int>("ramSize");
        QTest::addColumn<int>("kept");
        QTest::newRow("gb mbc5") << QStringList{"--console", "gb", "--size", "1M", "--gb-type", "0x1B"}
                                 << QStringList() << QStringList{"gb", "--ram-size", "32768", "--type", "4"}
                                 << 32 * 1024 << 32 * 1024;
        QTest::newRow("msx fm-pac") << QStringList{"--console", "msx", "--size", "64K"}
                                    << QStringList{"--mapper", "fmpac"} << QStringList{"msx", "--type", "11"}
                                    << 8 * 1024 << 0x1FFE;
    }

    void batterySwap() {
        QFETCH(QStringList, image);
        QFETCH(QStringList, mapper);
        QFETCH(QStringList, settings);
        QFETCH(int, ramSize);
        QFETCH(int, kept);
        QTemporaryDir saves;
        const QString cart = saves.filePath("cart");
        QVERIFY(!make_image(cart, image).isEmpty());
        QByteArray original(ramSize, '\0');
        for (int i = 0; i < original.size(); ++i)
            original[i] = char(i * 7 + i / 256 * 13 + 1);
        const QString ram = saves.filePath("ram.sav");
        QVERIFY(write_all(ram, original));
        const QStringList mount =
            QStringList{"--console", image.at(1), "--rom", cart, "--save", ram, "--save-writable"} + mapper;
        const QString backup = saves.filePath("backup.sav");
        {
            EmulatedDrive drive;
            QVERIFY(drive.mount(mount).isEmpty());
            const CliRun read = run_cli(QStringList{"--device", drive.root(), "read-save"} + settings +
                                        QStringList{"--output", backup});
            QVERIFY2(read.exitCode == 0, qPrintable(read.lines.join('\n')));
        }
        QCOMPARE(read_all(backup), original.left(kept));
        const QByteArray blank(ramSize, char(0xFF));
        QVERIFY(write_all(ram, blank));
        {
            EmulatedDrive drive;
            QVERIFY(drive.mount(mount).isEmpty());
            const CliRun write = run_cli(QStringList{"--device", drive.root(), "write-save"} + settings +
                                         QStringList{"--input", backup});
            QVERIFY2(write.exitCode == 0, qPrintable(write.lines.join('\n')));
            QCOMPARE(write.lines.mid(write.lines.size() - 2), QStringList({">Success!", kSeparatorLine}));
            QVERIFY(!write.lines
                         .filter(QRegularExpression("^Wrote \\d+ bytes to the save RAM; both read-backs "
                                                    "equal the file\\.$"))
                         .isEmpty());
        }
        QCOMPARE(read_all(ram), original.left(kept) + blank.mid(kept));
        // The blank RAM's own backup went beside the input.
        const QStringList blankBackup = QDir(saves.path()).entryList({"backup.backup-*.sav"});
        QCOMPARE(blankBackup.size(), 1);
        QCOMPARE(read_all(saves.filePath(blankBackup.first())), blank.left(kept));
    }

    // An MSX cartridge no title row names: Info finds the mapper from its code and the size
    // from the bus, and a dump with those choices saves it exactly.
    void msxInfoFindsMapperAndSize_data() {
        QTest::addColumn<QStringList>("image");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("settings");
        QTest::newRow("Konami SCC") << QStringList{"--size", "512K", "--msx-bank-writes",
                                                   "0x5000,0x7000,0x9000,0xB000"}
                                    << "konami-scc"
                                    << "type=2 rom-size=524288 ram-type=0 ram-size=0";
        QTest::newRow("ASCII16") << QStringList{"--size", "256K", "--msx-bank-writes", "0x6000,0x7000"}
                                 << "ascii16"
                                 << "type=5 rom-size=262144 ram-type=0 ram-size=0";
    }

    void msxInfoFindsMapperAndSize() {
        QFETCH(QStringList, image);
        QFETCH(QString, board);
        QFETCH(QString, settings);
        EmulatedDrive drive;
        const QByteArray rom = make_image(drive.file("cart"), QStringList{"--console", "msx"} + image);
        QVERIFY(!rom.isEmpty());
        const QString error =
            drive.mount({"--console", "msx", "--rom", drive.file("cart"), "--mapper", board});
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const CliRun info = run_cli({"--device", drive.root(), "info", "msx"});

        QCOMPARE(info.exitCode, 0);
        QVERIFY2(!info.lines.filter("(found from the cartridge's code)").isEmpty(),
                 qPrintable(info.lines.join('\n')));
        QCOMPARE(info.lines.last(), "Settings: " + settings);
        const QMap<QString, QString> chosen = settings_of(settings);
        const QString mismatch =
            dump_mismatch(drive, {"msx", "--rom-size", chosen["rom-size"], "--type", chosen["type"]}, rom);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

QTEST_GUILESS_MAIN(DevsimCliTest)
#include "test_devsim_cli.moc"
