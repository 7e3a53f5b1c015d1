// The Game Boy Info worker against the emulated reader: header decoding, the lines it logs
// and what it asks the settings panel to select, in order.
#include "emulated_reader.h"
#include "gb/gb_workers.h"
#include "worker_harness.h"

#include "devsim/mkrom/builder.h"

#include <QtTest>

using namespace pantograb;

namespace {

// Console index given to setConsole in every case that reads the panel back, so the row numbers
// chosen afterwards come from the lists the panel shows for it.
constexpr int kGbCode = 2;

// A valid 32 KiB header (real logo and checksum) whose bytes a case then changes.
std::vector<std::uint8_t> gb_image(const std::string &title = "PANTOGRAB TEST") {
    // Only console, size and title are set, so the header is otherwise the builder's own; cases
    // then overwrite bytes 0x147 to 0x149 or the title area.
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::GB;
    wanted.size = 0x8000;
    wanted.title = title;
    return devsim::mkrom::buildImage(wanted);
}

// Scans until the entry whose index is -1, which ends the table, and returns the first row holding
// value, or -1 when none does; for a table with values 0, 8192, 32768, row_of(table, 8192) gives
// 1.
int row_of(const OptionEntry *table, int value) {
    for (int row = 0; table[row].index != -1; ++row)
        if (table[row].value == value)
            return row;
    return -1;
}

} // namespace

// Each slot loads an image into bench_ through insert, then runs gbcThreadInfo against a fresh
// ModelHost; bench_ keeps the commands and reads the worker sends, for the last case to check.
class GbInfoTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;

    // Every slot calls this before running the worker, so the worker reads the image given here.
    void insert(const std::vector<std::uint8_t> &image) {
        // The board does not matter for a header read; the ROM-only one ignores odd type bytes.
        bench_.insert(devsim::Console::GB, image, "rom");
    }

private slots:
    // Each row writes the cartridge type (0x147), ROM code (0x148) and RAM code (0x149), then
    // gives the MMC row, ROM bytes and RAM text the worker must produce; for example ROM code 0x05
    // gives 0x100000 bytes, logged as 1024 KB.
    void decodesTheHeader_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("romCode");
        QTest::addColumn<int>("ramCode");
        QTest::addColumn<int>("mmc");
        QTest::addColumn<int>("romBytes");
        QTest::addColumn<QString>("ramLine");
        QTest::addColumn<int>("ramBytes"); // -1: no RAM row of that size, the panel keeps its own

        QTest::newRow("rom only") << 0x00 << 0x00 << 0x00 << 0 << 0x8000 << "0 Bytes" << 0;
        QTest::newRow("rom+ram+battery") << 0x09 << 0x01 << 0x02 << 0 << 0x10000 << "8 KBytes" << 8192;
        // RAM code 0x08 is logged as 1024 KBytes, but the panel has no row that size, so no
        // "select 3" is expected and the RAM choice stays at its starting 8192.
        QTest::newRow("rom+ram") << 0x08 << 0x53 << 0x08 << 0 << 0x200000 << "1024 KBytes" << -1;
        QTest::newRow("mbc1+ram+battery") << 0x03 << 0x05 << 0x03 << 1 << 0x100000 << "32 KBytes" << 32768;
        QTest::newRow("mmm01") << 0x0B << 0x02 << 0x0A << 1 << 0x20000 << "0 Bytes" << 0;
        QTest::newRow("mmm01+ram") << 0x0C << 0x04 << 0x01 << 1 << 0x80000 << "2 KBytes" << -1;
        QTest::newRow("huc1") << 0xFF << 0x08 << 0x07 << 1 << 0x800000 << "512 Bytes" << 512;
        // The header must say no RAM; the 512 cells are selected all the same.
        QTest::newRow("mbc2+battery") << 0x06 << 0x03 << 0x00 << 2 << 0x40000 << "0 Bytes" << 512;
        QTest::newRow("mmm01+ram+battery") << 0x0D << 0x09 << 0x05 << 3 << 0x8000 << "64 KBytes" << 65536;
        QTest::newRow("huc3") << 0xFE << 0x52 << 0x04 << 3 << 0x200000 << "128 KBytes" << 131072;
        QTest::newRow("mbc3+ram+battery") << 0x13 << 0x06 << 0x06 << 3 << 0x200000 << "256 KBytes" << -1;
        QTest::newRow("mbc5") << 0x19 << 0x07 << 0x09 << 4 << 0x400000 << "2048 KBytes" << -1;
        // Codes 0xFF for ROM and RAM fall back to the smallest choices, 0x8000 bytes and no RAM.
        QTest::newRow("unassigned") << 0x04 << 0xFF << 0xFF << 4 << 0x8000 << "0 Bytes" << 0;
        QTest::newRow("camera") << 0xFC << 0x51 << 0x0A << 4 << 0x8000 << "0 Bytes" << 0;
    }

    void decodesTheHeader() {
        QFETCH(int, type);
        QFETCH(int, romCode);
        QFETCH(int, ramCode);
        QFETCH(int, mmc);
        QFETCH(int, romBytes);
        QFETCH(QString, ramLine);
        QFETCH(int, ramBytes);

        // The default title is what the expected "Title:" line below names.
        std::vector<std::uint8_t> image = gb_image();
        image[0x147] = std::uint8_t(type);
        image[0x148] = std::uint8_t(romCode);
        image[0x149] = std::uint8_t(ramCode);
        insert(image);

        // Every list starts on a row other than the one expected, so each selection shows.
        ModelHost host;
        host.model.setConsole(kGbCode);
        const OptionEntry *rams = host.model.table(SettingsList::RamSize);
        // Adding one modulo five keeps the MMC start off the expected row among rows 0 to 4: mmc 4
        // starts at 0, mmc 0 at 1.
        host.model.chooseRow(SettingsList::MmcType, (mmc + 1) % 5);
        // Row 0, or row 1 when 32 KiB is expected, so the ROM choice has to move.
        host.model.chooseRow(SettingsList::RomSize, romBytes == 0x8000 ? 1 : 0);
        // Cases with ramBytes -1 start on the 8192 row, which is what the last check expects to
        // find untouched.
        const int ramStart = ramBytes == 0 ? row_of(rams, 131072) : row_of(rams, 8192);
        host.model.chooseRow(SettingsList::RamSize, ramStart);

        // The result interleaves "log" and "select" entries in the order the worker sent them; the
        // first four entries come before the cartridge block and are skipped below.
        const QStringList order = run_info_worker<gbcThreadInfo>(host);

        // The select numbers name panel lists: 0 the MMC type, 1 the ROM size, 3 the RAM size. The
        // MMC choice comes before the ROM line, and the RAM choice comes last.
        QStringList expected{
            "log --GB/GBC Cartridge information--", "log Title: PANTOGRAB TEST",
            QString("select 0 %1").arg(mmc),        QString("log ROM SIZE: %1 KB").arg(romBytes / 1024),
            QString("select 1 %1").arg(romBytes),   "log RAM SIZE: " + ramLine};
        // MMC row 2 is the only one whose RAM note follows the RAM line.
        if (mmc == 2)
            expected << "log Save RAM: 512 four-bit cells (MBC2)";
        if (ramBytes >= 0)
            expected << QString("select 3 %1").arg(ramBytes);
        // Comparing whole lists checks order as well as content.
        QCOMPARE(order.mid(4), expected);

        QCOMPARE(host.model.mmcTypeValue(), mmc);
        QCOMPARE(host.model.romSizeValue(), romBytes);
        // With no RAM row to select, the panel must still hold the 8192 chosen before the run.
        QCOMPARE(host.model.ramSizeValue(), ramBytes >= 0 ? ramBytes : 8192);
    }

    // Flipping the low bit of byte 0x133 breaks the logo check only; type 0x13, ROM 0x06 and RAM
    // 0x03 must still select MMC 3, 0x200000 bytes and 32768.
    void aWrongLogoWarnsAndStillSelects() {
        std::vector<std::uint8_t> image = gb_image();
        image[0x133] ^= 0x01; // last logo byte
        image[0x147] = 0x13;
        image[0x148] = 0x06;
        image[0x149] = 0x03;
        insert(image);
        ModelHost host;
        host.model.setConsole(kGbCode);

        WorkerTrace trace;
        run_info_worker<gbcThreadInfo>(host, &trace);

        // The trace holds log text only, without selections; the warning lines and their "\r\n"
        // come before the header block.
        QCOMPARE(trace.lines.mid(4),
                 (QStringList{"Can not detect gameboy logo.", "Maybe it's not a standard cartridge.", "\r\n",
                              "--GB/GBC Cartridge information--", "Title: PANTOGRAB TEST",
                              "ROM SIZE: 2048 KB", "RAM SIZE: 32 KBytes"}));
        QCOMPARE(host.model.mmcTypeValue(), 3);
        QCOMPARE(host.model.romSizeValue(), 0x200000);
        QCOMPARE(host.model.ramSizeValue(), 32768);
    }

    // The title as the header holds it; a cartridge for the Game Boy Color only (colour flag
    // 0xC0) has images named .gbc, any other the console's (the extension before is gone).
    void logsTheTitle_data() {
        QTest::addColumn<QByteArray>("bytes"); // 0x0134-0x0143
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("extension");

        QTest::newRow("16 ASCII bytes") << QByteArray("ABCDEFGHIJKLMNOP") << "ABCDEFGHIJKLMNOP"
                                        << "";
        // A zero byte ends the title, so "FGHIJKLMNOP" after it is not shown.
        QTest::newRow("zero at 0x0138") << QByteArray("ABCD\0FGHIJKLMNOP", 16) << "ABCD"
                                        << "";
        // Byte 0xC0 is no valid UTF-8 and shows as U+FFFD, yet it stays in the title.
        QTest::newRow("colour flag 0xC0") << QByteArray("POKEMON_GLDAAUE\xC0") << "POKEMON_GLDAAUE\uFFFD"
                                          << "gbc";
        QTest::newRow("colour flag 0x80, also for the Game Boy")
            << QByteArray("POKEMON_GLDAAUE\x80") << "POKEMON_GLDAAUE\uFFFD"
            << "";
        // Two bytes decode to one é; the trailing zeros end the title.
        QTest::newRow("UTF-8 sequence") << QByteArray("CAF\xC3\xA9\0\0\0\0\0\0\0\0\0\0\0", 16) << "CAF\u00E9"
                                        << "";
    }

    void logsTheTitle() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(QString, extension);
        std::vector<std::uint8_t> image = gb_image();
        // Every row is exactly 16 bytes, so the copy fills 0x134 to 0x143 and nothing past it.
        std::copy(bytes.begin(), bytes.end(), image.begin() + 0x134);
        insert(image);
        ModelHost host;
        host.model.setConsole(kGbCode);
        // Starting at "gbc" makes the rows that expect "" show that the worker clears the
        // extension rather than leaving it unset.
        host.model.setCartridgeExtension("gbc");

        WorkerTrace trace;
        run_info_worker<gbcThreadInfo>(host, &trace);

        // Index 5 is the line after the four device lines and the block heading.
        QCOMPARE(trace.lines.value(5), "Title: " + title);
        // QTRY_COMPARE keeps processing events and retrying until the value matches or the timeout
        // passes, so an update that arrives after the run still counts.
        QTRY_COMPARE(host.model.cartridgeExtension(), extension);
        QCOMPARE(host.model.cartridgeTitle(), title);
    }

    // No console is set; only the commands and the header read are checked.
    void selectsThePortWithTwoCommandsAndReadsTheHeaderBlock() {
        insert(gb_image());
        ModelHost host;
        run_info_worker<gbcThreadInfo>(host);

        QCOMPARE(bench_.steps(), (QStringList{"device_prepare_gb", "gb_select", "read 0000"}));
        // The header comes in one window read of 0x2000 bytes.
        QCOMPARE(bench_.windowReads().at(0).length, std::size_t(0x2000));
    }
};

QTEST_GUILESS_MAIN(GbInfoTest)
#include "test_gb_info.moc"
