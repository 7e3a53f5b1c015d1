// Save-RAM backups against the emulated reader's boards: files equal to the RAM byte for byte,
// the register writes and the RAM disabled at the end whatever happened, the saves the reader
// cannot reach, two reads that differ, and blank RAM.
#include "console_table.h"
#include "console_workers.h"
#include "dump_report.h"
#include "emulated_reader.h"
#include "gb/gb_save.h"
#include "save_backup.h"
#include "save_cartridges.h"
#include "sfc/sfc_save.h"
#include "sms/sms_save.h"
#include "worker_harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace pantograb;

namespace {

constexpr int K = 1024;

using test::Cart;
using test::image_of;
using test::pattern;
using test::Recorder;

} // namespace

Q_DECLARE_METATYPE(Cart)
Q_DECLARE_METATYPE(ReadSaveRequest)

class SaveBackupTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

    void insert(const Cart &cart) { bench_.insert(cart.console, image_of(cart), cart.board); }

    WorkerTrace backup(ReadSaveRequest request) {
        std::unique_ptr<saveRamThread> worker = console_workers(request.console)->makeSave();
        worker->request = request;
        return run_worker(*worker);
    }

private slots:
    void initTestCase() { QVERIFY(out_.isValid()); }

    // The file is what the RAM holds, in the order it holds it; the Mega Drive's file has the
    // RAM's bytes only and the Master System's the RAM's size, told by where it repeats.
    void savesTheRamByteForByte_data() {
        using devsim::Console;
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<int>("saveSize");
        QTest::addColumn<ReadSaveRequest>("request"); // console, type, ramType and ramSize

        QTest::newRow("gb mbc1 32 KiB in 4 banks")
            << Cart{Console::GB, "mbc1", 1 << 20, 0x03} << 32 * K
            << save_request(kCodeGb, 0, gb::kMbc1, QString(), 0, 32 * K);
        // Its header says no RAM, so the panel says NONE: the 512 cells are read anyway.
        QTest::newRow("gb mbc2 512 cells") << Cart{Console::GB, "mbc2", 256 * K, 0x06} << 512
                                           << save_request(kCodeGb, 0, gb::kMbc2, QString(), 0, 0);
        QTest::newRow("gb mbc3 32 KiB") << Cart{Console::GB, "mbc3", 1 << 20, 0x13} << 32 * K
                                        << save_request(kCodeGb, 0, gb::kMbc3, QString(), 0, 32 * K);
        QTest::newRow("gb mbc5 128 KiB") << Cart{Console::GB, "mbc5", 1 << 20, 0x1B} << 128 * K
                                         << save_request(kCodeGb, 0, gb::kMbc5, QString(), 0, 128 * K);
        QTest::newRow("sfc lorom 8 KiB") << Cart{Console::SFC, "lorom", 1 << 20} << 8 * K
                                         << save_request(kCodeSfc, 0, sfc::kLoRom, QString(), 0, 8 * K);
        QTest::newRow("sfc lorom 32 KiB") << Cart{Console::SFC, "lorom", 1 << 20} << 32 * K
                                          << save_request(kCodeSfc, 0, sfc::kLoRom, QString(), 0, 32 * K);
        QTest::newRow("sms sega 8 KiB")
            << Cart{Console::SMS, "sega", 256 * K} << 8 * K << save_request(kCodeSms, 0, 0, QString(), 0, 0);
        QTest::newRow("sms sega 32 KiB")
            << Cart{Console::SMS, "sega", 256 * K} << 32 * K << save_request(kCodeSms, 0, 0, QString(), 0, 0);
        QTest::newRow("md linear 32 KiB") << Cart{Console::MD, "linear", 512 * K} << 32 * K
                                          << save_request(kCodeMd, 0, 0, QString(), md::kSramSave, 32 * K);
        // The MSX boards need no RAM size: each board's RAM has one.
        QTest::newRow("msx game master 2, two 4 KiB halves")
            << Cart{Console::MSX, "gamemaster2", 128 * K} << 8 * K
            << save_request(kCodeMsx, 0, msx::kGameMaster2, QString(), 0, 0);
        for (const int rom : {128 * K, 256 * K, 1024 * K})
            QTest::addRow("msx ascii8 sram, %d KiB ROM", rom / K)
                << Cart{Console::MSX, "ascii8-sram", std::uint64_t(rom)} << 8 * K
                << save_request(kCodeMsx, 0, msx::kAscii8Sram, QString(), 0, 0);
        QTest::newRow("msx ascii16 sram 2 KiB")
            << Cart{Console::MSX, "ascii16-sram", 128 * K} << 2 * K
            << save_request(kCodeMsx, 0, msx::kAscii16Sram, QString(), 0, 0);
        // The key registers hide the RAM's last two bytes: the file has the 0x1FFE that show.
        QTest::newRow("msx fm-pac") << Cart{Console::MSX, "fmpac", 64 * K} << 8 * K
                                    << save_request(kCodeMsx, 0, msx::kFmPac, QString(), 0, 0);
    }

    void savesTheRamByteForByte() {
        QFETCH(Cart, cart);
        QFETCH(int, saveSize);
        QFETCH(ReadSaveRequest, request);
        insert(cart);
        QVERIFY(bench_.loadSave(pattern(std::size_t(saveSize))));
        request.output = out_.filePath(QString(QTest::currentDataTag()) + ".sav");

        const WorkerTrace trace = backup(request);

        QCOMPARE(trace.outcomes, QList<int>{1});
        // MBC2 cells are four bits: the upper four read as 1, and the file has them as read.
        std::vector<std::uint8_t> ram = bench_.reader().save();
        QCOMPARE(int(ram.size()), saveSize);
        if (request.type == gb::kMbc2 && request.console == kCodeGb)
            for (std::uint8_t &cell : ram)
                cell |= 0xF0;
        if (request.type == msx::kFmPac && request.console == kCodeMsx)
            ram.resize(0x1FFE);
        QCOMPARE(file_bytes(request.output), bytes_of(ram));
        // A backup writes registers only: the RAM holds what it held.
        QVERIFY(bench_.reader().save() == pattern(std::size_t(saveSize)));
        QVERIFY2(trace.lines.contains(crc_line(ram)), qPrintable(trace.lines.join('\n')));
        QVERIFY(!trace.lines.filter(QRegularExpression("^SHA-1: [0-9a-f]{40}$")).isEmpty());
        QVERIFY(trace.lines.filter("Warning").isEmpty());
        QVERIFY(trace.standings.isEmpty());
        QVERIFY(is_timing_line(trace.timing));
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // The size the cartridge has wins over a smaller request; a larger request is read as
    // asked, with a warning where the bytes repeat; with nothing on the cartridge to tell, the
    // request decides. The log names the size and where it came from, as does the report.
    void theCartridgeHasItsSay_data() {
        using devsim::Console;
        using devsim::mkrom::SfcMap;
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<int>("ramSize"); // the board's RAM
        QTest::addColumn<ReadSaveRequest>("request");
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<QStringList>("lines"); // the size line, then the warning if any
        QTest::addColumn<QString>("source");    // the report's "Size source"
        const auto gb = [](int type, int ramSize) {
            return save_request(kCodeGb, 0, type, QString(), 0, ramSize);
        };
        const auto md = [](int ramSize) {
            return save_request(kCodeMd, 0, 0, QString(), md::kSramSave, ramSize);
        };
        const QString repeats = "Warning: the save RAM repeats after %1 bytes: the cartridge has %1 bytes, "
                                "and the file holds them more than once.";
        const QString header = "cartridge header", bus = "cartridge bus (where the RAM repeats)";

        QTest::newRow("gb header 128 KiB, 8 KiB asked")
            << Cart{Console::GB, "mbc5", 1 << 20, 0x1B, SfcMap::LoRom, 0x04} << 128 * K
            << gb(gb::kMbc5, 8 * K) << 128 * K
            << QStringList{"Save RAM size: 131072 bytes, from the cartridge's header, not the 8192 bytes "
                           "requested."}
            << header;
        QTest::newRow("gb header 8 KiB, 32 KiB asked")
            << Cart{Console::GB, "mbc5", 1 << 20, 0x1B, SfcMap::LoRom, 0x02} << 8 * K << gb(gb::kMbc5, 32 * K)
            << 32 * K
            << QStringList{"Save RAM size: 32768 bytes, as requested, more than the 8192 bytes from the "
                           "cartridge's header.",
                           repeats.arg(8192)}
            << header;
        QTest::newRow("gb header 32 KiB, none asked")
            << Cart{Console::GB, "mbc3", 1 << 20, 0x13, SfcMap::LoRom, 0x03} << 32 * K << gb(gb::kMbc3, 0)
            << 32 * K << QStringList{"Save RAM size: 32768 bytes, from the cartridge's header."} << header;
        QTest::newRow("gb header silent")
            << Cart{Console::GB, "mbc5", 1 << 20, 0x1B} << 32 * K << gb(gb::kMbc5, 32 * K) << 32 * K
            << QStringList{"Save RAM size: 32768 bytes, from the request: the "
                           "cartridge does not say."}
            << "request";
        QTest::newRow("gb mbc2 cells, 8 KiB asked")
            << Cart{Console::GB, "mbc2", 256 * K, 0x06} << 512 << gb(gb::kMbc2, 8 * K) << 8 * K
            << QStringList{"Save RAM size: 8192 bytes, as requested, more than the 512 bytes from the cells "
                           "built into the cartridge's controller.",
                           repeats.arg(512)}
            << "built into the controller";
        QTest::newRow("sfc header 8 KiB, 2 KiB asked")
            << Cart{Console::SFC, "lorom", 1 << 20, -1, SfcMap::LoRom, 3} << 8 * K
            << save_request(kCodeSfc, 0, sfc::kLoRom, QString(), 0, 2 * K) << 8 * K
            << QStringList{"Save RAM size: 8192 bytes, from the cartridge's header, not the 2048 bytes "
                           "requested."}
            << header;
        QTest::newRow("md bus 32 KiB, 16 KiB asked")
            << Cart{Console::MD, "linear", 512 * K} << 32 * K << md(16 * K) << 32 * K
            << QStringList{"Save RAM size: 32768 bytes, from where the RAM repeats on the cartridge bus, not "
                           "the 16384 bytes requested."}
            << bus;
        QTest::newRow("md bus 8 KiB, 16 KiB asked")
            << Cart{Console::MD, "linear", 512 * K} << 8 * K << md(16 * K) << 16 * K
            << QStringList{"Save RAM size: 16384 bytes, as requested, more than the 8192 bytes from where "
                           "the "
                           "RAM repeats on the cartridge bus.",
                           repeats.arg(8192)}
            << bus;
        QTest::newRow("md bus 64 KiB, none asked")
            << Cart{Console::MD, "linear", 512 * K} << 64 * K << md(0) << 64 * K
            << QStringList{"Save RAM size: 65536 bytes, from where the RAM repeats on the cartridge bus."}
            << bus;
        QTest::newRow("md header 8 KiB, 32 KiB asked")
            << Cart{Console::MD, "linear", 512 * K, -1, SfcMap::LoRom, 0x203FFF} << 8 * K << md(32 * K)
            << 32 * K
            << QStringList{"Save RAM size: 32768 bytes, as requested, more than the 8192 bytes from the "
                           "cartridge's header.",
                           repeats.arg(8192)}
            << header;
        QTest::newRow("sms bus 16 KiB")
            << Cart{Console::SMS, "sega", 256 * K} << 16 * K << save_request(kCodeSms, 0, 0, QString(), 0, 0)
            << 16 * K
            << QStringList{"Save RAM size: 16384 bytes, from where the RAM repeats on the cartridge bus."}
            << bus;
    }

    void theCartridgeHasItsSay() {
        QFETCH(Cart, cart);
        QFETCH(int, ramSize);
        QFETCH(ReadSaveRequest, request);
        QFETCH(int, fileSize);
        QFETCH(QStringList, lines);
        QFETCH(QString, source);
        insert(cart);
        QVERIFY(bench_.loadSave(pattern(std::size_t(ramSize))));
        request.output = out_.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".sav");

        const WorkerTrace trace = backup(request);

        QCOMPARE(trace.outcomes, QList<int>{1});
        const QByteArray file = file_bytes(request.output);
        QCOMPARE(file.size(), fileSize);
        // What the RAM holds, as often as the file holds it (MBC2 cells read with the upper bits set).
        QByteArray ram = bytes_of(bench_.reader().save());
        if (request.type == gb::kMbc2 && request.console == kCodeGb)
            for (char &cell : ram)
                cell = char(cell | 0xF0);
        QCOMPARE(file, ram.repeated(fileSize / ramSize));
        const QStringList sizeLines = trace.lines.filter(QRegularExpression("^(Save RAM size|Warning): "));
        QCOMPARE(sizeLines, lines);
        const QString report = QString::fromUtf8(file_bytes(report_file_name(request.output)));
        QVERIFY2(report.contains(QString("\nSave RAM size: %1\n").arg(fileSize)), qPrintable(report));
        QVERIFY2(report.contains("\nSize source: " + source + "\n"), qPrintable(report));
    }

    // MBC1 reaches its RAM banks in banking mode 1; both reads go through every bank, and the
    // run ends in mode 0 with the RAM disabled.
    void gbWritesTheRegistersInOrder() {
        insert({devsim::Console::GB, "mbc1", 1 << 20, 0x03});
        QVERIFY(bench_.loadSave(pattern(32 * K)));
        const QString file = out_.filePath("order.sav");
        QCOMPARE(backup(save_request(kCodeGb, 0, gb::kMbc1, file, 0, 32 * K)).outcomes, QList<int>{1});

        // The header is read before banking mode 1 can show another bank in the fixed area.
        QStringList expected{"device_prepare_gb", "gb_select", "0000=0a", "read 0000", "6000=01"};
        for (int pass = 0; pass < 2; ++pass)
            for (int bank = 0; bank < 4; ++bank)
                expected << QString("4000=%1").arg(bank, 2, 10, QChar('0')) << "read a000";
        expected << "6000=00"
                 << "0000=00";
        QCOMPARE(bench_.steps(), expected);
    }

    // Each MSX board's RAM shows for the register writes of its wiring, and the power-on value
    // hides it again: the same writes will show it for writing it back.
    void msxWritesTheRegistersOfItsBoard_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("mapper");
        QTest::addColumn<QStringList>("pass"); // one read of the RAM
        QTest::addColumn<QStringList>("hide");
        QTest::newRow("game master 2")
            << "gamemaster2" << int(msx::kGameMaster2)
            << QStringList{"a000=10", "read b000", "a000=30", "read b000"} << QStringList{"a000=03"};
        QTest::newRow("ascii8 sram") << "ascii8-sram" << int(msx::kAscii8Sram)
                                     << QStringList{"7000=f0", "read 8000"} << QStringList{"7000=00"};
        QTest::newRow("ascii16 sram") << "ascii16-sram" << int(msx::kAscii16Sram)
                                      << QStringList{"7000=10", "read 8000"} << QStringList{"7000=00"};
        QTest::newRow("fm-pac") << "fmpac" << int(msx::kFmPac)
                                << QStringList{"5ffe=4d", "5fff=69", "read 4000"}
                                << QStringList{"5ffe=00", "5fff=00"};
    }

    void msxWritesTheRegistersOfItsBoard() {
        QFETCH(QString, board);
        QFETCH(int, mapper);
        QFETCH(QStringList, pass);
        QFETCH(QStringList, hide);
        insert({devsim::Console::MSX, qPrintable(board), 128 * K});
        QVERIFY(bench_.loadSave(pattern(board == "ascii16-sram" ? 2 * K : 8 * K)));
        const QString file = out_.filePath(board + ".sav");

        QCOMPARE(backup(save_request(kCodeMsx, 0, mapper, file, 0, 0)).outcomes, QList<int>{1});

        QCOMPARE(bench_.steps(), QStringList{"msx_select"} + pass + pass + hide);
    }

    // The FM-PAC's own backup format, which its backup program and emulators load: a name
    // ending in .pac (any case) gets the header "PAC2 BACKUP DATA" before the 8190 bytes.
    void fmPacBackupInItsOwnFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("header");
        QTest::newRow(".pac") << "fmpac.pac" << true;
        QTest::newRow(".PAC") << "FMPAC.PAC" << true;
        QTest::newRow(".sav") << "fmpac.sav" << false;
    }

    void fmPacBackupInItsOwnFormat() {
        QFETCH(QString, name);
        QFETCH(bool, header);
        insert({devsim::Console::MSX, "fmpac", 64 * K});
        QVERIFY(bench_.loadSave(pattern(8 * K)));
        const QString file = out_.filePath(name);

        const WorkerTrace trace = backup(save_request(kCodeMsx, 0, msx::kFmPac, file, 0, 0));

        QCOMPARE(trace.outcomes, QList<int>{1});
        const QByteArray ram = bytes_of(pattern(8 * K)).left(0x1FFE);
        QCOMPARE(file_bytes(file), (header ? QByteArray("PAC2 BACKUP DATA") : QByteArray()) + ram);
        QVERIFY(trace.lines.contains("Save RAM size: 8190 bytes, from the save RAM of the mapper chosen."));
    }

    // A failed read and a cancel leave no file, and the cartridge's RAM disabled again.
    void theRamIsDisabledWhateverHappens_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("console");
        QTest::newRow("gb read fails") << "fail" << int(kCodeGb);
        QTest::newRow("gb cancel") << "cancel" << int(kCodeGb);
        QTest::newRow("sms read fails") << "fail" << int(kCodeSms);
        QTest::newRow("sms cancel") << "cancel" << int(kCodeSms);
    }

    void theRamIsDisabledWhateverHappens() {
        QFETCH(QString, what);
        QFETCH(int, console);
        const bool gb = console == kCodeGb;
        if (gb)
            insert({devsim::Console::GB, "mbc5", 1 << 20, 0x1B});
        else
            insert({devsim::Console::SMS, "sega", 256 * K});
        QVERIFY(bench_.loadSave(pattern(32 * K)));
        const ReadSaveRequest request =
            save_request(console, 0, gb::kMbc5, out_.filePath("broken.sav"), 0, 32 * K);
        Recorder r;
        SavePlan plan = gb ? gb::save_plan(request) : sms::save_plan(request);
        if (what == "fail") {
            bench_.reader().failReadsAfter(2);
        } else {
            const ReadRoutine read = plan.readUnit;
            plan.readUnit = [read, &r](CartridgeLink &link, std::uint8_t *dst, std::uint32_t offset,
                                       std::uint32_t length) {
                r.cancel = 1;
                return read(link, dst, offset, length);
            };
        }

        const ReadSaveResult result = run_save_backup(r.io(), request, plan);

        QVERIFY(!result.saved());
        QCOMPARE(result.outcome,
                 what == "cancel" ? RunResult::Outcome::Canceled : RunResult::Outcome::Failed);
        QVERIFY(!QFile::exists(request.output));
        QCOMPARE(r.lines.last(), what == "cancel" ? QString("Save RAM backup canceled; no file was written.")
                                                  : QString("No file was written."));
        QCOMPARE(bench_.steps().last(), gb ? QString("0000=00") : QString("fffc=00"));
    }

    // What the reader cannot reach is said, and no file is written; those the panel already
    // tells send no command at all.
    void refusals_data() {
        using devsim::Console;
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<ReadSaveRequest>("request");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("touched"); // the reader was taken to read the header

        QTest::newRow("sfc hirom") << Cart{Console::SFC, "hirom", 1 << 20, -1, devsim::mkrom::SfcMap::HiRom}
                                   << save_request(kCodeSfc, 0, sfc::kHiRom, QString(), 0, 8 * K)
                                   << "This reader cannot reach the save RAM of HiROM boards." << false;
        QTest::newRow("md eeprom") << Cart{Console::MD, "linear", 512 * K}
                                   << save_request(kCodeMd, 0, 0, QString(), md::kEepromSave, 16 * K)
                                   << "Serial EEPROM saves need signals this reader cannot drive: the save "
                                      "cannot be read."
                                   << false;
        QTest::newRow("md over 2 MiB") << Cart{Console::MD, "linear", 4 << 20}
                                       << save_request(kCodeMd, 0, 0, QString(), md::kSramSave, 16 * K)
                                       << "This cartridge's ROM is over 2 MiB, or its size cannot be told: "
                                          "such boards switch their save RAM in with a register this reader "
                                          "cannot write."
                                       << true;
        // The panel's ROM size, as Info selected it, tells before the reader is taken.
        QTest::newRow("md over 2 MiB in the request")
            << Cart{Console::MD, "linear", 4 << 20}
            << save_request(kCodeMd, 4 << 20, 0, QString(), md::kSramSave, 16 * K)
            << "This cartridge's ROM is over 2 MiB, or its size cannot be told: "
               "such boards switch their save RAM in with a register this reader "
               "cannot write."
            << false;
        // A header that states more than 8 KiB needs a controller to bank it.
        QTest::newRow("gb no controller, header 32 KiB")
            << Cart{Console::GB, "rom", 32 * K, 0x09, devsim::mkrom::SfcMap::LoRom, 0x03}
            << save_request(kCodeGb, 0, gb::kRomOnly, QString(), 0, 0)
            << "A Game Boy cartridge without a bank controller has at most 8 KiB of save RAM." << true;
        QTest::newRow("gba") << Cart{Console::GBA, "rom", 1 << 20}
                             << save_request(kCodeGba, 0, 0, QString(), 1, 32 * K)
                             << "The reader has no path to the save memory of Game Boy Advance cartridges: "
                                "it is on a chip select the reader never drives."
                             << false;
        QTest::newRow("msx without a save mapper")
            << Cart{Console::MSX, "ascii8", 128 * K}
            << save_request(kCodeMsx, 0, msx::kAscii8, QString(), 0, 0)
            << "The mapper \"Ascii/8kb\" has no save RAM that the reader reaches: choose the mapper of a "
               "cartridge with a battery (Game Master 2, an ASCII mapper with SRAM, or the FM-PAC)."
            << false;
    }

    void refusals() {
        QFETCH(Cart, cart);
        QFETCH(ReadSaveRequest, request);
        QFETCH(QString, line);
        QFETCH(bool, touched);
        insert(cart);
        request.output = out_.filePath("refused.sav");

        const WorkerTrace trace = backup(request);

        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY2(trace.lines.contains(line), qPrintable(trace.lines.join('\n')));
        QVERIFY(!QFile::exists(request.output));
        QCOMPARE(!bench_.steps().isEmpty(), touched);
    }

    // A Mega Drive header that states its save RAM ("RA" at 0x1B0) decides its place and size
    // over the panel's; one on the even bytes is out of the reader's reach.
    void mdHeaderStatesTheSave_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("saved"); // 0: refused
        QTest::newRow("odd bytes, 8 KiB") << 0xF8 << 8 * K;
        QTest::newRow("even bytes") << 0xF0 << 0;
    }

    void mdHeaderStatesTheSave() {
        QFETCH(int, type);
        QFETCH(int, saved);
        std::vector<std::uint8_t> rom = image_of({devsim::Console::MD, "linear", 512 * K});
        const std::uint8_t field[12] = {
            'R', 'A', std::uint8_t(type), 0x20, 0x00, 0x20, 0x00, 0x01, 0x00, 0x20, 0x3F, 0xFF};
        std::copy(std::begin(field), std::end(field), rom.begin() + 0x1B0);
        bench_.insert(devsim::Console::MD, rom, "linear");
        QVERIFY(bench_.loadSave(pattern(8 * K)));
        const QString file = out_.filePath(QString(QTest::currentDataTag()) + ".srm");

        const WorkerTrace trace = backup(save_request(kCodeMd, 0, 0, file, md::kSramSave, 0));

        QCOMPARE(trace.outcomes, QList<int>{saved ? 1 : 0});
        if (saved)
            QCOMPARE(file_bytes(file), bytes_of(bench_.reader().save()));
        else
            QVERIFY(!QFile::exists(file));
    }

    // An MBC3 with a clock: its registers follow the RAM in the file's 48-byte footer, and
    // what a restore writes back (gb::write_clock, here before the backup) is what a backup
    // reads. The report names the clock.
    void mbc3ClockFollowsTheRam() {
        insert({devsim::Console::GB, "mbc3", 1 << 20, 0x10, devsim::mkrom::SfcMap::LoRom, 0x03});
        QVERIFY(bench_.loadSave(pattern(32 * K)));
        const ReadSaveRequest request = save_request(kCodeGb, 0, gb::kMbc3, out_.filePath("clock.sav"), 0, 0);
        // Day 300 (0x12C), 05:06:07, halted so that it holds still.
        SaveClock written;
        const std::uint8_t registers[5] = {7, 6, 5, 0x2C, 0x41};
        std::copy(std::begin(registers), std::end(registers), written.registers);
        SavePlan plan = gb::save_plan(request);
        const SelectStep select = plan.select;
        plan.select = [&](CartridgeLink &link) { return select(link) && gb::write_clock(link, written); };
        Recorder r;

        const ReadSaveResult result = run_save_backup(r.io(), request, plan);

        QVERIFY2(result.saved(), qPrintable(r.lines.join('\n')));
        QVERIFY(result.clock);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(result.clock->registers), 5),
                 QByteArray(reinterpret_cast<const char *>(registers), 5));
        const QByteArray file = file_bytes(request.output);
        QCOMPARE(file.size(), 32 * K + int(gb::kClockFooter));
        QCOMPARE(file.left(32 * K), bytes_of(pattern(32 * K)));
        // Ten 32-bit words, the registers twice, then the 64-bit stamp; little-endian.
        QByteArray words;
        for (int copy = 0; copy < 2; ++copy)
            for (std::uint8_t value : registers)
                words += QByteArray(1, char(value)) + QByteArray(3, '\0');
        QCOMPARE(file.mid(32 * K, 40), words);
        const auto parsed = gb::footer_clock(reinterpret_cast<const std::uint8_t *>(file.constData()),
                                             std::size_t(file.size()), 32 * K);
        QVERIFY(parsed);
        QCOMPARE(parsed->stamp, result.clock->stamp);
        QVERIFY(std::abs(parsed->stamp - QDateTime::currentSecsSinceEpoch()) < 60);
        QVERIFY2(r.lines.contains("Clock: day 300, 05:06:07, registers 07 06 05 2c 41, halted; the file "
                                  "carries its registers after the RAM."),
                 qPrintable(r.lines.join('\n')));
        const QString report = QString::fromUtf8(file_bytes(report_file_name(request.output)));
        QVERIFY2(report.contains("\nClock: day 300, 05:06:07, registers 07 06 05 2c 41, halted, latched "),
                 qPrintable(report));
        // The clock was read after the RAM, before the RAM was disabled.
        QCOMPARE(bench_.steps().mid(bench_.steps().size() - 3),
                 (QStringList{"4000=0c", "read a000", "0000=00"}));
    }

    // Without a clock in its cartridge type, the file holds the RAM alone.
    void noClockNoFooter() {
        insert({devsim::Console::GB, "mbc3", 1 << 20, 0x13, devsim::mkrom::SfcMap::LoRom, 0x03});
        QVERIFY(bench_.loadSave(pattern(32 * K)));
        const QString file = out_.filePath("noclock.sav");
        const WorkerTrace trace = backup(save_request(kCodeGb, 0, gb::kMbc3, file, 0, 0));
        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(file_bytes(file), bytes_of(pattern(32 * K)));
        QVERIFY(trace.lines.filter("Clock").isEmpty());
        QVERIFY(QString::fromUtf8(file_bytes(report_file_name(file))).contains("\nClock: none\n"));
    }

    // A weak battery or a loose contact: the second read does not see what the first did. The
    // line names the count of bytes with the noun that agrees.
    void readsThatDifferWriteNoFile_data() {
        QTest::addColumn<QList<int>>("faded");
        QTest::addColumn<QString>("line");
        QTest::newRow("three bytes")
            << QList<int>{0x10, 0x11, 0x1FFF}
            << "The two reads of the save RAM differ in 3 bytes, at 0x10, 0x11, 0x1fff.";
        QTest::newRow("one byte") << QList<int>{0x123}
                                  << "The two reads of the save RAM differ in 1 byte, at 0x123.";
    }

    void readsThatDifferWriteNoFile() {
        QFETCH(QList<int>, faded);
        QFETCH(QString, line);
        insert({devsim::Console::SFC, "lorom", 1 << 20});
        const std::vector<std::uint8_t> save = pattern(8 * K);
        QVERIFY(bench_.loadSave(save));
        const ReadSaveRequest request =
            save_request(kCodeSfc, 0, sfc::kLoRom, out_.filePath("differs.sav"), 0, 8 * K);
        SavePlan plan = sfc::save_plan(request);
        const ReadRoutine read = plan.readUnit;
        int reads = 0;
        plan.readUnit = [&](CartridgeLink &link, std::uint8_t *dst, std::uint32_t offset,
                            std::uint32_t length) {
            if (reads++ == 1) {
                std::vector<std::uint8_t> weak = save;
                for (int at : faded)
                    weak[std::size_t(at)] ^= 0x04;
                bench_.reader().loadSave(weak);
            }
            return read(link, dst, offset, length);
        };
        Recorder r;

        const ReadSaveResult result = run_save_backup(r.io(), request, plan);

        QVERIFY(!result.saved());
        // The offsets are data; the log names them.
        QCOMPARE(result.differingBytes, std::uint32_t(faded.size()));
        QCOMPARE(result.differingOffsets, std::vector<std::uint32_t>(faded.begin(), faded.end()));
        QCOMPARE(r.lines.mid(r.lines.size() - 2), QStringList({line, "No file was written."}));
        QVERIFY(!QFile::exists(request.output));
    }

    // RAM that is all 0x00 or all 0xFF is saved, with a warning: no save, or no RAM reached.
    void blankRamWarns_data() {
        QTest::addColumn<int>("fill");
        QTest::newRow("0x00") << 0x00;
        QTest::newRow("0xFF") << 0xFF;
    }

    void blankRamWarns() {
        QFETCH(int, fill);
        insert({devsim::Console::GB, "mbc5", 1 << 20, 0x1B});
        QVERIFY(bench_.loadSave(std::vector<std::uint8_t>(8 * K, std::uint8_t(fill))));
        const QString file = out_.filePath("blank.sav");

        const WorkerTrace trace = backup(save_request(kCodeGb, 0, gb::kMbc5, file, 0, 8 * K));

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(file_bytes(file), QByteArray(8 * K, char(fill)));
        const QString warning = QString("Warning: every byte of the save is 0x%1: the cartridge holds no "
                                        "save, or the reader did not reach its RAM.")
                                    .arg(fill == 0 ? "00" : "FF");
        QVERIFY2(trace.lines.contains(warning), qPrintable(trace.lines.join('\n')));
    }
};

QTEST_GUILESS_MAIN(SaveBackupTest)
#include "test_save_backup.moc"
