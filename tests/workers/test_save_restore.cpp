// Save restores against the emulated reader's boards: the file written and read back byte for
// byte after a backup beside it, RAM that does not answer as RAM, a write that reads back
// wrong, a cancel half way, and the files and boards refused before anything reaches the RAM.
// Every run ends with the RAM hidden again.
#include "console_table.h"
#include "console_workers.h"
#include "emulated_reader.h"
#include "gb/gb_save.h"
#include "msx/msx_save.h"
#include "save_backup.h"
#include "save_cartridges.h"
#include "save_restore.h"
#include "sfc/sfc_save.h"
#include "sms/sms_save.h"
#include "worker_harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace pantograb;
using test::Cart;
using test::pattern;

namespace {

constexpr int K = 1024;
using devsim::Console;

// A board with its save RAM, and the request that reaches it (console, type, ramType, ramSize).
struct Board {
    Cart cart;
    int ramSize; // the RAM the board carries
    WriteSaveRequest request;
    // The writes that show the RAM and those that hide it again (none when the board has
    // nothing to hide), and a pattern of the steps that write where the RAM takes writes.
    QStringList shows;
    QStringList hides;
    QString window;
    int kept = 0; // the bytes of the RAM that a save file holds (0: all of them)

    int fileSize() const { return kept > 0 ? kept : ramSize; }
};

WriteSaveRequest request_for(int console, int type, int ramSize) {
    WriteSaveRequest request;
    request.console = console;
    request.type = type;
    request.ramSize = ramSize;
    return request;
}

// The GB boards show their RAM with 0x0000 <- 0x0A and take writes at 0xA000-0xBFFF; the
// Master System's two banks show in slot 2.
Board gb_board(Cart cart, int ramSize, int type, int requested) {
    return {cart,        ramSize,     request_for(kCodeGb, type, requested),
            {"0000=0a"}, {"0000=00"}, "^[ab][0-9a-f]{3}="};
}

Board sms_board(int ramSize) {
    return {{Console::SMS, "sega", 256 * K}, ramSize,     request_for(kCodeSms, 0, 0),
            {"fffc=08", "fffc=0c"},          {"fffc=00"}, "^[89ab][0-9a-f]{3}="};
}

// An MSX board's 128 KiB ROM (the FM-PAC's 64 KiB), with the writes that show and hide its RAM.
Board msx_board(const char *name, int mapper, int ramSize, const QStringList &shows, const QStringList &hides,
                const QString &window, int kept = 0) {
    const std::uint64_t rom = mapper == msx::kFmPac ? 64 * K : 128 * K;
    return {{Console::MSX, name, rom}, ramSize, request_for(kCodeMsx, mapper, 0), shows, hides, window, kept};
}

QList<QPair<QString, Board>> boards() {
    return {
        {"gb mbc1 32 KiB", gb_board({Console::GB, "mbc1", 1 << 20, 0x03}, 32 * K, gb::kMbc1, 32 * K)},
        {"gb mbc2 512 cells", gb_board({Console::GB, "mbc2", 256 * K, 0x06}, 512, gb::kMbc2, 0)},
        {"gb mbc3 32 KiB", gb_board({Console::GB, "mbc3", 1 << 20, 0x13}, 32 * K, gb::kMbc3, 32 * K)},
        {"gb mbc5 64 KiB", gb_board({Console::GB, "mbc5", 1 << 20, 0x1B}, 64 * K, gb::kMbc5, 64 * K)},
        {"gb rom+ram 8 KiB", gb_board({Console::GB, "rom", 32 * K, 0x09}, 8 * K, gb::kRomOnly, 8 * K)},
        {"sfc lorom 64 KiB",
         {{Console::SFC, "lorom", 1 << 20}, 64 * K, request_for(kCodeSfc, sfc::kLoRom, 64 * K), {}, {}, {}}},
        {"sms sega 32 KiB", sms_board(32 * K)},
        {"sms sega 8 KiB", sms_board(8 * K)},
        // Two 4 KiB halves, each written through 0xB000 after its own register value.
        {"msx game master 2", msx_board("gamemaster2", msx::kGameMaster2, 8 * K, {"a000=10", "a000=30"},
                                        {"a000=03"}, "^b[0-9a-f]{3}=")},
        {"msx ascii8 8 KiB sram",
         msx_board("ascii8-sram", msx::kAscii8Sram, 8 * K, {"7000=f0"}, {"7000=00"}, "^[89][0-9a-f]{3}=")},
        {"msx ascii16 2 KiB sram", msx_board("ascii16-sram", msx::kAscii16Sram, 2 * K, {"7000=10"},
                                             {"7000=00"}, "^[89ab][0-9a-f]{3}=")},
        // The key, two register writes, shows the RAM but for its last two bytes, which the
        // key's registers cover: the file holds the 0x1FFE bytes before them.
        {"msx fm-pac", msx_board("fmpac", msx::kFmPac, 8 * K, {"5ffe=4d", "5fff=69"}, {"5ffe=00", "5fff=00"},
                                 "^[45][0-9a-f]{3}=", 0x1FFE)},
    };
}

// The first step that breaks the board's rules, "" when none does: a write where the RAM takes
// writes while it is hidden, or a write to one of the registers that show and hide it with a
// value neither uses (the FM-PAC's key gets no byte of the file). The RAM is hidden last.
QString out_of_order(const QStringList &steps, const Board &board) {
    if (board.shows.isEmpty())
        return {};
    QStringList registers;
    for (const QString &write : board.shows + board.hides)
        registers << write.section('=', 0, 0);
    const QRegularExpression ram(board.window);
    bool shown = false;
    for (const QString &step : steps) {
        if (board.shows.contains(step))
            shown = true;
        else if (board.hides.contains(step))
            shown = false;
        else if (registers.contains(step.section('=', 0, 0)) || (!shown && ram.match(step).hasMatch()))
            return step;
    }
    return shown ? QString("the RAM shown at the end") : QString();
}

// The bus writes to where save RAM answers (EmulatedReader::steps()): GB 0xA000-0xBFFF (and
// 0xC000, where the first row of ramThatIsNotRamStopsAfterTheProbe sends them), SMS
// 0x8000-0xBFFF, SFC banks 0x70-0x7D.
QStringList ram_writes(const QStringList &steps) {
    static const QRegularExpression ram("^([89abc][0-9a-f]{3}|7[0-9a-f]{5})=");
    return steps.filter(ram);
}

} // namespace

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Cart)
Q_DECLARE_METATYPE(WriteSaveRequest)

class SaveRestoreTest : public QObject {
    Q_OBJECT

    test::EmulatedReader bench_;
    QTemporaryDir out_;

    // Puts the board with its save RAM holding `save` into the slot.
    void insert(const Board &board, const std::vector<std::uint8_t> &save) {
        bench_.insert(board.cart.console, test::image_of(board.cart), board.cart.board);
        QVERIFY(bench_.loadSave(as_read(board, save)));
    }

    QString writeFile(const QString &name, const std::vector<std::uint8_t> &bytes) {
        const QString path = out_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes_of(bytes)) != qint64(bytes.size()))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    WorkerTrace restore(const WriteSaveRequest &request) {
        std::unique_ptr<writeRamThread> worker = console_workers(request.console)->makeRestore();
        worker->request = request;
        return run_worker(*worker);
    }

    // What a read of the RAM shows: MBC2 cells have their upper four bits set.
    static std::vector<std::uint8_t> as_read(const Board &board, std::vector<std::uint8_t> bytes) {
        if (board.request.console == kCodeGb && board.request.type == gb::kMbc2)
            for (std::uint8_t &cell : bytes)
                cell |= 0xF0;
        return bytes;
    }

    // The one backup beside the input, named "<stem>.backup-<UTC>.sav".
    QString backupOf(const QString &input) const {
        const QFileInfo file(input);
        const QStringList found =
            QDir(file.absolutePath()).entryList({file.completeBaseName() + ".backup-*.sav"}, QDir::Files);
        return found.size() == 1 ? file.absoluteDir().filePath(found.first()) : QString();
    }

    void addBoardColumn() {
        QTest::addColumn<Board>("board");
        for (const auto &row : boards())
            QTest::newRow(qPrintable(row.first)) << row.second;
    }

private slots:
    void initTestCase() { QVERIFY(out_.isValid()); }

    // The file ends up in the RAM, read back byte for byte; the RAM's old bytes are in the
    // backup beside the file, and the RAM is hidden again last. The commands go many to a
    // write of the command file.
    void writesTheFileAndBacksUpFirst_data() { addBoardColumn(); }

    void writesTheFileAndBacksUpFirst() {
        QFETCH(Board, board);
        const std::vector<std::uint8_t> old = pattern(std::size_t(board.ramSize));
        const std::vector<std::uint8_t> wanted = pattern(std::size_t(board.fileSize()), 1);
        insert(board, old);
        const QString folder = QTest::currentDataTag();
        QVERIFY(QDir(out_.path()).mkpath(folder));
        WriteSaveRequest request = board.request;
        request.input = writeFile(folder + "/new.sav", wanted);

        const WorkerTrace trace = restore(request);

        QVERIFY2(trace.outcomes == QList<int>{1}, qPrintable(trace.lines.join('\n')));
        // The bytes past the file's (the FM-PAC's last two) keep what they held.
        std::vector<std::uint8_t> ram = wanted;
        ram.insert(ram.end(), old.begin() + board.fileSize(), old.end());
        QCOMPARE(bench_.reader().save(), as_read(board, ram));
        const QString backup = backupOf(request.input);
        QVERIFY(QRegularExpression("/new\\.backup-\\d{8}T\\d{6}Z\\.sav$").match(backup).hasMatch());
        // The Master System's backup keeps the RAM's own size, as Read SRAM does.
        const std::vector<std::uint8_t> oldFile(old.begin(), old.begin() + board.fileSize());
        QCOMPARE(file_bytes(backup), bytes_of(as_read(board, oldFile)));
        // The backup's name and its CRC; then what the write changed, in the file's terms: an
        // 8 KiB Master System file shows twice in each 16 KiB bank of the RAM's area.
        const int named = trace.lines.indexOf("Backup of the save RAM: " + backup);
        QVERIFY2(named >= 0, qPrintable(trace.lines.join('\n')));
        QCOMPARE(trace.lines.value(named + 1),
                 crc_line(as_read(board, oldFile)).replace("File CRC", "Backup CRC"));
        const QString wrote =
            board.request.console == kCodeSms && board.ramSize == 8 * K
                ? "^Wrote the 8 KiB file, shown twice in each bank: \\d+ bytes differed; both "
                  "read-backs equal the file\\.$"
                : "^Wrote \\d+ bytes to the save RAM; both read-backs equal the file\\.$";
        QCOMPARE(trace.lines.filter(QRegularExpression(wrote)).size(), 1);
        QCOMPARE(out_of_order(bench_.steps(), board), QString());
        const auto writes = bench_.reader().writeLog();
        const auto commands = bench_.reader().commandLog();
        QVERIFY2(writes.size() * 16 < commands.size(),
                 qPrintable(QString("%1 writes carry %2 commands").arg(writes.size()).arg(commands.size())));
        QCOMPARE(bench_.contractViolations(), 0);
    }

    // A save that is the file already: nothing but the probe is written.
    void aSaveThatIsTheFileIsNotWritten() {
        const Board board = boards().at(3).second;
        const std::vector<std::uint8_t> save = pattern(std::size_t(board.ramSize));
        insert(board, save);
        WriteSaveRequest request = board.request;
        request.input = writeFile("same.sav", save);
        request.output = out_.filePath("same-backup.sav");

        const WorkerTrace trace = restore(request);

        QCOMPARE(trace.outcomes, QList<int>{1});
        QCOMPARE(ram_writes(bench_.steps()).size(), 2); // the probe: complement, then the byte
        QVERIFY(trace.lines.contains(
            "The save RAM held the file already: nothing was written; both read-backs equal the file."));
    }

    // Saves as other programs write them: the clock footer of 48 bytes and the older one of 44
    // (a 32-bit stamp) after an MBC3's RAM; the FM-PAC's 8190 bytes raw, after its header
    // "PAC2 BACKUP DATA", or as 8192 bytes ending in its key, which is not written. The RAM gets
    // the save's bytes; a file of another length is refused before the reader is taken.
    void savesInOtherProgramsFormats_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<QByteArray>("head"); // before the save's bytes
        QTest::addColumn<QByteArray>("tail"); // after them
        QTest::addColumn<int>("cut");         // bytes cut from the file's end
        QTest::addColumn<QString>("line");    // the run logs it; empty: none asked for
        QTest::addColumn<bool>("written");
        const Board mbc3 = boards().at(2).second, fmPac = boards().at(11).second;
        const QByteArray header("PAC2 BACKUP DATA"), key("\x4d\x69", 2);
        const QString noClock = "The file's clock footer was not written: the cartridge has no clock.";
        QTest::newRow("mbc3, 48-byte footer")
            << mbc3 << QByteArray() << QByteArray(48, 0x11) << 0 << noClock << true;
        QTest::newRow("mbc3, 44-byte footer")
            << mbc3 << QByteArray() << QByteArray(44, 0x11) << 0 << noClock << true;
        QTest::newRow("mbc3, 45 bytes after the RAM")
            << mbc3 << QByteArray() << QByteArray(45, 0x11) << 0
            << "The save file has 32813 bytes, but this save RAM takes 32768, 32812 or 32816 bytes." << false;
        QTest::newRow("fm-pac, 8190 bytes")
            << fmPac << QByteArray() << QByteArray() << 0 << QString() << true;
        QTest::newRow("fm-pac, .pac: the header and 8190 bytes")
            << fmPac << header << QByteArray() << 0 << QString() << true;
        QTest::newRow("fm-pac, 8192 bytes ending in the key")
            << fmPac << QByteArray() << key << 0
            << "The file's last two bytes are the FM-PAC's key (0x4D 0x69), which shows its RAM: they are "
               "not "
               "written."
            << true;
        QTest::newRow("fm-pac, 8192 bytes ending otherwise")
            << fmPac << QByteArray() << QByteArray(2, 0) << 0
            << "The save file has 8192 bytes, but this save RAM takes 8190 or 8206 bytes." << false;
        QTest::newRow("fm-pac, the header and 8191 bytes")
            << fmPac << header << QByteArray(1, 0) << 0
            << "The save file starts with the header \"PAC2 BACKUP DATA\" but has 8207 bytes; a save with "
               "that "
               "header has 8206 bytes."
            << false;
        QTest::newRow("fm-pac, the header in a file of 8190 bytes")
            << fmPac << header << QByteArray() << 16
            << "The save file starts with the header \"PAC2 BACKUP DATA\" but has 8190 bytes; a save with "
               "that "
               "header has 8206 bytes."
            << false;
    }

    void savesInOtherProgramsFormats() {
        QFETCH(Board, board);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        QFETCH(int, cut);
        QFETCH(QString, line);
        QFETCH(bool, written);
        const std::vector<std::uint8_t> old = pattern(std::size_t(board.ramSize));
        insert(board, old);
        const std::vector<std::uint8_t> wanted = pattern(std::size_t(board.fileSize()), 2);
        QByteArray file = head + bytes_of(wanted) + tail;
        file.chop(cut);
        WriteSaveRequest request = board.request;
        request.input = writeFile(QString("format-%1.sav").arg(QTest::currentDataTag()),
                                  std::vector<std::uint8_t>(file.begin(), file.end()));
        request.output = out_.filePath(QString("format-backup-%1.sav").arg(QTest::currentDataTag()));

        const WorkerTrace trace = restore(request);

        QCOMPARE(trace.outcomes, QList<int>{written ? 1 : 0});
        if (!line.isEmpty())
            QVERIFY2(trace.lines.contains(line), qPrintable(trace.lines.join('\n')));
        if (!written) {
            QVERIFY2(bench_.steps().isEmpty(), qPrintable(bench_.steps().join(' ')));
            return;
        }
        // The bytes past the save's (the FM-PAC's key) keep what they held.
        std::vector<std::uint8_t> ram = wanted;
        ram.insert(ram.end(), old.begin() + board.fileSize(), old.end());
        QCOMPARE(bench_.reader().save(), ram);
        QCOMPARE(out_of_order(bench_.steps(), board), QString());
    }

    // A board whose header says it has a clock: the footer's registers are set after the RAM,
    // and a backup reads them again (a halted clock does not run on). The older footer's stamp
    // is a 32-bit word.
    void mbc3ClockFooterSetsTheClock_data() {
        QTest::addColumn<int>("footerSize");
        QTest::newRow("48-byte footer") << 48;
        QTest::newRow("44-byte footer") << 44;
    }

    void mbc3ClockFooterSetsTheClock() {
        QFETCH(int, footerSize);
        Board board = boards().at(2).second;
        board.cart.gbType = 0x10; // MBC3 + timer + RAM + battery
        board.cart.saveField = 0x03;
        insert(board, pattern(32 * K));
        SaveClock clock;
        const std::uint8_t registers[5] = {7, 6, 5, 0x2C, 0x41}; // day 300, 05:06:07, halted
        std::copy(std::begin(registers), std::end(registers), clock.registers);
        clock.stamp = 1'700'000'000;
        std::vector<std::uint8_t> file = pattern(32 * K, 2);
        const std::vector<std::uint8_t> footer = gb::clock_footer(clock);
        file.insert(file.end(), footer.begin(), footer.begin() + footerSize);
        const std::optional<SaveClock> read = gb::footer_clock(file.data(), file.size(), 32 * K);
        QVERIFY(read && read->stamp == clock.stamp);
        WriteSaveRequest request = board.request;
        request.input = writeFile(QString("timer-%1.sav").arg(footerSize), file);
        request.output = out_.filePath(QString("timer-backup-%1.sav").arg(footerSize));

        const WorkerTrace trace = restore(request);

        QVERIFY2(trace.outcomes == QList<int>{1}, qPrintable(trace.lines.join('\n')));
        QCOMPARE(bench_.reader().save(), pattern(32 * K, 2));
        QVERIFY(trace.lines.contains("Clock: the registers of the file's footer, run on to now, are set."));
        test::Recorder r;
        ReadSaveRequest again{board.request};
        again.output = out_.filePath(QString("timer-again-%1.sav").arg(footerSize));
        const ReadSaveResult backup = run_save_backup(r.io(), again, gb::save_plan(again));
        QVERIFY2(backup.saved() && backup.clock, qPrintable(r.lines.join('\n')));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(backup.clock->registers), 5),
                 QByteArray(reinterpret_cast<const char *>(registers), 5));
    }

    // A running clock runs on from the footer's stamp to now, as emulators run it: seconds into
    // minutes and hours, days into the ninth bit and, past 511, the carry.
    void theClockRunsOnFromItsStamp_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a second") << QByteArray("\x3b\x3b\x17\xff\x00", 5) << qint64(1)
                                  << QByteArray("\x00\x00\x00\x00\x01", 5);
        QTest::newRow("past day 511") << QByteArray("\x00\x00\x00\xff\x01", 5) << qint64(86400)
                                      << QByteArray("\x00\x00\x00\x00\x80", 5);
        QTest::newRow("halted") << QByteArray("\x01\x02\x03\x04\x40", 5) << qint64(100000)
                                << QByteArray("\x01\x02\x03\x04\x40", 5);
        QTest::newRow("stamp in the future")
            << QByteArray("\x01\x02\x03\x04\x00", 5) << qint64(-5) << QByteArray("\x01\x02\x03\x04\x00", 5);
    }

    void theClockRunsOnFromItsStamp() {
        QFETCH(QByteArray, before);
        QFETCH(qint64, elapsed);
        QFETCH(QByteArray, after);
        SaveClock clock;
        std::copy(before.begin(), before.end(), clock.registers);
        clock.stamp = 1'000'000;
        const SaveClock now = gb::advanced_clock(clock, clock.stamp + elapsed);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(now.registers), 5), after);
    }

    // The clock read back after a restore set it: the written registers, or them run on by a
    // few seconds, pass, in the bits the registers have; anything else fails.
    void theClockIsReadBack_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("seen");
        QTest::addColumn<bool>("agrees");
        const QByteArray written("\x3b\x3b\x17\xff\x00", 5);
        QTest::newRow("as written") << written << written << true;
        QTest::newRow("a second on, into day 256")
            << written << QByteArray("\x00\x00\x00\x00\x01", 5) << true;
        QTest::newRow("bits the registers lack") << written << QByteArray("\xfb\xfb\xf7\xff\x3e", 5) << true;
        QTest::newRow("a minute on") << written << QByteArray("\x3b\x00\x00\x00\x01", 5) << false;
        QTest::newRow("another day") << written << QByteArray("\x3b\x3b\x17\xfe\x00", 5) << false;
        QTest::newRow("halted, a second on")
            << QByteArray("\x01\x02\x03\x04\x40", 5) << QByteArray("\x02\x02\x03\x04\x40", 5) << false;
        QTest::newRow("not halted as written")
            << QByteArray("\x01\x02\x03\x04\x40", 5) << QByteArray("\x01\x02\x03\x04\x00", 5) << false;
    }

    void theClockIsReadBack() {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, seen);
        QFETCH(bool, agrees);
        SaveClock set, read;
        std::copy(written.begin(), written.end(), set.registers);
        std::copy(seen.begin(), seen.end(), read.registers);
        set.stamp = 1'000'000;
        read.stamp = set.stamp + 1;
        QCOMPARE(gb::clock_reads_back(set, read), agrees);
    }

    // RAM that does not keep the probe's byte: the run stops after the probe, and the RAM is
    // as it was. The bus writes of the first row go where no RAM answers (the stand-in for a
    // board whose RAM the reader's writes do not reach); the other boards have no RAM at all
    // (an MSX board without it shows a ROM bank for the RAM's register value).
    void ramThatIsNotRamStopsAfterTheProbe_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<bool>("withRam");
        QTest::newRow("gb mbc5, writes miss the RAM") << boards().at(3).second << true;
        QTest::newRow("gb rom without RAM") << boards().at(4).second << false;
        QTest::newRow("sfc lorom without RAM") << boards().at(5).second << false;
        QTest::newRow("msx ascii8 without RAM") << boards().at(9).second << false;
    }

    void ramThatIsNotRamStopsAfterTheProbe() {
        QFETCH(Board, board);
        QFETCH(bool, withRam);
        const std::vector<std::uint8_t> old = pattern(std::size_t(board.ramSize));
        bench_.insert(board.cart.console, test::image_of(board.cart), board.cart.board);
        if (withRam)
            QVERIFY(bench_.loadSave(old));
        WriteSaveRequest request = board.request;
        request.input = writeFile("probe.sav", pattern(std::size_t(board.ramSize), 3));
        request.output = out_.filePath(QString("probe-backup-%1.sav").arg(QTest::currentDataTag()));
        SavePlan plan = console_workers(request.console)->savePlan(request);
        if (withRam)
            plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
                return gb_bus_write(std::uint16_t(0xC000 + offset % 0x2000), value);
            };
        test::Recorder r;

        const WriteSaveResult result = run_save_restore(r.io(), request, plan);

        QCOMPARE(result.outcome, RunResult::Outcome::Failed);
        QCOMPARE(result.ramState, WriteFacts::RamState::Untouched);
        QCOMPARE(r.lines.last(), QString("The reader could not write the save RAM: nothing was changed."));
        if (withRam)
            QCOMPARE(bench_.reader().save(), old);
        // The probe's two writes and nothing after them but the hiding.
        const QStringList steps = bench_.steps();
        QCOMPARE(ram_writes(steps).size(), 2);
        QCOMPARE(out_of_order(steps, board), QString());
    }

    // A write that does not read back as the file puts the backup back; when even that does
    // not read back, the log says the RAM holds neither and names the backup.
    void aWriteThatReadsBackWrongPutsTheBackupBack_data() {
        QTest::addColumn<bool>("always"); // the fault hits the backup's write too
        QTest::newRow("restored") << false;
        QTest::newRow("neither") << true;
    }

    void aWriteThatReadsBackWrongPutsTheBackupBack() {
        QFETCH(bool, always);
        const Board board = boards().at(0).second;
        const std::vector<std::uint8_t> old = pattern(32 * K);
        const std::vector<std::uint8_t> wanted = pattern(32 * K, 4);
        insert(board, old);
        WriteSaveRequest request = board.request;
        request.input = writeFile("wrong.sav", wanted);
        request.output = out_.filePath(QString("wrong-backup-%1.sav").arg(always));
        SavePlan plan = gb::save_plan(request);
        // A cell at 0x2345 with bit 0 stuck: it keeps whatever is written with that bit flipped.
        const auto writeByte = plan.writeByte;
        plan.writeByte = [writeByte, &wanted, always](std::uint32_t offset, std::uint8_t value) {
            const bool hit = offset == 0x2345 && (always || value == wanted[offset]);
            return writeByte(offset, hit ? std::uint8_t(value ^ 0x01) : value);
        };
        test::Recorder r;

        const WriteSaveResult result = run_save_restore(r.io(), request, plan);

        QCOMPARE(result.outcome, RunResult::Outcome::Failed);
        QVERIFY(
            r.lines.contains("The read-back of the save RAM differs from the file in 1 byte, at 0x2345."));
        if (always) {
            QCOMPARE(result.ramState, WriteFacts::RamState::Unknown);
            QCOMPARE(
                r.lines.last(),
                "The save RAM holds neither the file nor its backup from offset 0x2345; the backup is: " +
                    request.output);
        } else {
            QCOMPARE(result.ramState, WriteFacts::RamState::Restored);
            QCOMPARE(bench_.reader().save(), old);
            QCOMPARE(r.lines.last(), "The save RAM holds its backup again: " + request.output);
        }
        QCOMPARE(out_of_order(bench_.steps(), board), QString());
    }

    // A cancel half way through the write: the RAM gets its backup's bytes back, and the run
    // ends as canceled.
    void aCancelDuringTheWritePutsTheBackupBack_data() {
        QTest::addColumn<Board>("board");
        QTest::addColumn<int>("cancelAt"); // the offset whose write raises the cancel
        QTest::newRow("gb mbc5, bank 2") << boards().at(3).second << 0x5000;
        // The backup's bytes of the first half need that half shown again.
        QTest::newRow("msx game master 2, second half") << boards().at(8).second << 0x1800;
    }

    void aCancelDuringTheWritePutsTheBackupBack() {
        QFETCH(Board, board);
        QFETCH(int, cancelAt);
        const std::vector<std::uint8_t> old = pattern(std::size_t(board.ramSize));
        insert(board, old);
        WriteSaveRequest request = board.request;
        request.input = writeFile("cancel.sav", pattern(std::size_t(board.ramSize), 5));
        request.output = out_.filePath(QString("cancel-backup-%1.sav").arg(cancelAt));
        SavePlan plan = console_workers(request.console)->savePlan(request);
        test::Recorder r;
        const auto writeByte = plan.writeByte;
        plan.writeByte = [writeByte, &r, cancelAt](std::uint32_t offset, std::uint8_t value) {
            if (offset == std::uint32_t(cancelAt))
                r.cancel = 1;
            return writeByte(offset, value);
        };

        const WriteSaveResult result = run_save_restore(r.io(), request, plan);

        QCOMPARE(result.outcome, RunResult::Outcome::Canceled);
        QCOMPARE(result.ramState, WriteFacts::RamState::Restored);
        QVERIFY2(result.bytesWritten > std::uint32_t(cancelAt) &&
                     result.bytesWritten < std::uint32_t(cancelAt) + 0x1000,
                 qPrintable(QString::number(result.bytesWritten, 16)));
        QCOMPARE(bench_.reader().save(), old);
        QCOMPARE(r.lines.mid(r.lines.size() - 2),
                 QStringList({"Write canceled.", "The save RAM holds its backup again: " + request.output}));
        QCOMPARE(out_of_order(bench_.steps(), board), QString());
    }

    // A reader unplugged during the write: the run says so once, then that the RAM could not
    // be disabled again and what it holds.
    void aReaderGoneIsToldOnce() {
        const Board board = boards().at(3).second;
        insert(board, pattern(std::size_t(board.ramSize)));
        WriteSaveRequest request = board.request;
        request.input = writeFile("gone.sav", pattern(std::size_t(board.ramSize), 6));
        request.output = out_.filePath("gone-backup.sav");
        SavePlan plan = console_workers(request.console)->savePlan(request);
        const auto writeByte = plan.writeByte;
        plan.writeByte = [this, writeByte](std::uint32_t offset, std::uint8_t value) {
            if (offset == 0x3000)
                bench_.unplug();
            return writeByte(offset, value);
        };
        test::Recorder r;

        const WriteSaveResult result = run_save_restore(r.io(), request, plan);
        bench_.plugIn();

        QVERIFY2(result.ramState == WriteFacts::RamState::Unknown, qPrintable(r.lines.join('\n')));
        const QString gone = "The reader stopped answering: was it unplugged?";
        QCOMPARE(r.lines.filter("stopped answering"), QStringList{gone});
        const QStringList after = r.lines.mid(r.lines.indexOf(gone));
        QCOMPARE(after.size(), 3);
        QVERIFY2(after[1].startsWith("The save RAM holds neither the file nor its backup from offset "),
                 qPrintable(after[1]));
        QCOMPARE(after[2], QString("The save RAM could not be disabled again."));
    }

    // Files that are no save of the RAM, saves the reader cannot write and a backup name that
    // is taken: refused with a line, and nothing reaches the reader.
    void refusedBeforeTheDeviceIsTaken_data() {
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<WriteSaveRequest>("request");
        QTest::addColumn<int>("fileSize"); // -1: a folder
        QTest::addColumn<QString>("line");

        const Cart mbc5{Console::GB, "mbc5", 1 << 20, 0x1B};
        QTest::newRow("gb 8 KiB, a file of 8000 bytes")
            << mbc5 << request_for(kCodeGb, gb::kMbc5, 8 * K) << 8000
            << "The save file has 8000 bytes, but this save RAM takes 8192 bytes.";
        QTest::newRow("gb mbc3 8 KiB, a file of 8193 bytes")
            << Cart{Console::GB, "mbc3", 1 << 20, 0x13} << request_for(kCodeGb, gb::kMbc3, 8 * K) << 8193
            << "The save file has 8193 bytes, but this save RAM takes 8192, 8236 or 8240 bytes.";
        QTest::newRow("gb mbc2, 8 KiB")
            << Cart{Console::GB, "mbc2", 256 * K, 0x06} << request_for(kCodeGb, gb::kMbc2, 0) << 8 * K
            << "The save file has 8192 bytes, but this save RAM takes 512 bytes.";
        QTest::newRow("sms, 4 KiB")
            << Cart{Console::SMS, "sega", 256 * K} << request_for(kCodeSms, 0, 0) << 4 * K
            << "The save file has 4096 bytes, but this save RAM takes 32768, 16384 or "
               "8192 bytes.";
        QTest::newRow("a folder") << mbc5 << request_for(kCodeGb, gb::kMbc5, 8 * K) << -1
                                  << "The save file is not a regular file: " + out_.filePath("input");
        QTest::newRow("no file") << mbc5 << request_for(kCodeGb, gb::kMbc5, 8 * K) << -2
                                 << "The save file does not exist: " + out_.filePath("input");
        // Without a RAM size, a size no Game Boy save RAM has.
        QTest::newRow("gb, no size, 3 KiB") << mbc5 << request_for(kCodeGb, gb::kMbc5, 0) << 3 * K
                                            << "The save file has 3072 bytes, but this save RAM takes 2048, "
                                               "8192, 32768, 65536 or 131072 bytes.";
        QTest::newRow("md")
            << Cart{Console::MD, "linear", 512 * K} << request_for(kCodeMd, 0, 8 * K) << 8 * K
            << "The reader has no Mega Drive bus write: a save cannot be written to a Mega Drive "
               "cartridge.";
        QTest::newRow("sfc hirom") << Cart{Console::SFC, "hirom", 1 << 20, -1, devsim::mkrom::SfcMap::HiRom}
                                   << request_for(kCodeSfc, sfc::kHiRom, 8 * K) << 8 * K
                                   << "This reader cannot reach the save RAM of HiROM boards.";
        QTest::newRow("gba")
            << Cart{Console::GBA, "rom", 1 << 20} << request_for(kCodeGba, 0, 32 * K) << 32 * K
            << "The reader has no path to the save memory of Game Boy Advance cartridges: it is "
               "on a chip select the reader never drives.";
        QTest::newRow("msx mapper without save RAM")
            << Cart{Console::MSX, "ascii8-sram", 128 * K} << request_for(kCodeMsx, msx::kAscii8, 0) << 8 * K
            << "The mapper \"Ascii/8kb\" has no save RAM that the reader reaches: choose the mapper of a "
               "cartridge with a battery (Game Master 2, an ASCII mapper with SRAM, or the FM-PAC).";
        // The FM-PAC's key follows the bytes that show: nothing is written past them.
        QTest::newRow("msx fm-pac, 8 KiB")
            << Cart{Console::MSX, "fmpac", 64 * K} << request_for(kCodeMsx, msx::kFmPac, 0) << 8 * K
            << "The save file has 8192 bytes, but this save RAM takes 8190 or 8206 bytes.";
        QTest::newRow("msx fm-pac, a RAM size")
            << Cart{Console::MSX, "fmpac", 64 * K} << request_for(kCodeMsx, msx::kFmPac, 8 * K) << 8 * K
            << "The save RAM of the mapper \"Panasonic fm-pac\" has a size of its own: write its save "
               "without a RAM size.";
    }

    void refusedBeforeTheDeviceIsTaken() {
        QFETCH(Cart, cart);
        QFETCH(WriteSaveRequest, request);
        QFETCH(int, fileSize);
        QFETCH(QString, line);
        bench_.insert(cart.console, test::image_of(cart), cart.board);
        QFile::remove(out_.filePath("input"));
        QDir(out_.filePath("input")).removeRecursively();
        if (fileSize == -1)
            QVERIFY(QDir().mkpath(out_.filePath("input")));
        else if (fileSize >= 0)
            request.input = writeFile("input", pattern(std::size_t(fileSize)));
        request.input = out_.filePath("input");

        const WorkerTrace trace = restore(request);

        QCOMPARE(trace.outcomes, QList<int>{0});
        QVERIFY2(trace.lines.contains(line), qPrintable(trace.lines.join('\n')));
        QVERIFY2(bench_.steps().isEmpty(), qPrintable(bench_.steps().join(' ')));
        QVERIFY(backupOf(request.input).isEmpty());
    }

    // What the cartridge states of its board and save RAM decides: a board asked for that differs
    // is refused for a backup and a restore alike, a RAM size that differs for a restore, before
    // anything reaches the RAM and before a backup is saved.
    void theCartridgeDecidesTheBoard_data() {
        QTest::addColumn<Cart>("cart");
        QTest::addColumn<WriteSaveRequest>("request");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("readRefused");
        const auto gb = [](int type, std::uint32_t ramCode, const char *board) {
            return Cart{Console::GB, board, 1 << 20, type, devsim::mkrom::SfcMap::LoRom, ramCode};
        };
        QTest::newRow("mbc5 header, mbc2 asked")
            << gb(0x1B, 3, "mbc5") << request_for(kCodeGb, gb::kMbc2, 0)
            << "The cartridge's header says MBC5 with 32 KiB of save RAM; MBC2 was asked for." << true;
        QTest::newRow("mbc1 header, mbc5 asked")
            << gb(0x03, 3, "mbc1") << request_for(kCodeGb, gb::kMbc5, 32 * K)
            << "The cartridge's header says MBC1 with 32 KiB of save RAM; MBC5 was asked for." << true;
        QTest::newRow("mbc1 without ram, mbc5 asked")
            << gb(0x01, 0, "mbc1") << request_for(kCodeGb, gb::kMbc5, 8 * K)
            << "The cartridge's header says MBC1 without save RAM; MBC5 was asked for." << true;
        QTest::newRow("mbc2 header, mbc1 asked")
            << Cart{Console::GB, "mbc2", 256 * K, 0x06} << request_for(kCodeGb, gb::kMbc1, 8 * K)
            << "The cartridge's header says MBC2 with 512 bytes of save RAM; MBC1 was asked for." << true;
        // A backup reads the larger size and says where the RAM repeats.
        QTest::newRow("32 KiB header, 8 KiB asked")
            << gb(0x1B, 3, "mbc5") << request_for(kCodeGb, gb::kMbc5, 8 * K)
            << "The cartridge's header says MBC5 with 32 KiB of save RAM; 8 KiB of save RAM was asked for."
            << false;
        QTest::newRow("sfc hirom header, lorom asked")
            << Cart{Console::SFC, "hirom", 1 << 20, -1, devsim::mkrom::SfcMap::HiRom, 3}
            << request_for(kCodeSfc, sfc::kLoRom, 8 * K)
            << "The cartridge's header says HiROM with 8 KiB of save RAM; LoROM was asked for." << true;
    }

    void theCartridgeDecidesTheBoard() {
        QFETCH(Cart, cart);
        QFETCH(WriteSaveRequest, request);
        QFETCH(QString, line);
        QFETCH(bool, readRefused);
        bench_.insert(cart.console, test::image_of(cart), cart.board);
        const QString folder = out_.filePath(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        request.input = writeFile(QString(QTest::currentDataTag()) + "/in.sav",
                                  pattern(request.type == gb::kMbc2 ? 512 : std::size_t(request.ramSize)));

        const WorkerTrace written = restore(request);

        QCOMPARE(written.outcomes, QList<int>{0});
        QVERIFY2(written.lines.contains(line), qPrintable(written.lines.join('\n')));
        QVERIFY(written.lines.contains("Nothing was written to the cartridge."));
        QCOMPARE(ram_writes(bench_.steps()), QStringList());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"in.sav"});

        bench_.restart();
        std::unique_ptr<saveRamThread> worker = console_workers(request.console)->makeSave();
        worker->request = ReadSaveRequest{request};
        worker->request.output = folder + "/read.sav";
        const WorkerTrace read = run_worker(*worker);
        QCOMPARE(read.outcomes, QList<int>{readRefused ? 0 : 1});
        QCOMPARE(read.lines.contains(line), readRefused);
        QCOMPARE(QFile::exists(worker->request.output), !readRefused);
    }

    // An empty slot: the header names nothing, so the request stands and the log says so; the
    // backup of bytes that all read 0xFF warns as a backup does, and the write test finds no RAM.
    void anEmptySlotChangesNothing() {
        bench_.empty();
        WriteSaveRequest request = request_for(kCodeGb, gb::kMbc5, 8 * K);
        request.input = writeFile("empty-slot.sav", pattern(8 * K));

        const WorkerTrace trace = restore(request);

        QCOMPARE(trace.outcomes, QList<int>{0});
        for (const char *line : {"The cartridge's header cannot be read (its boot logo is not there): the "
                                 "board and save RAM size "
                                 "asked for stand.",
                                 "Warning: every byte of the save is 0xFF: the cartridge holds no save, or "
                                 "the reader did not reach "
                                 "its RAM.",
                                 "The reader could not write the save RAM: nothing was changed."})
            QVERIFY2(trace.lines.contains(line), qPrintable(trace.lines.join('\n')));
    }

    // The backup takes its name by creating the file: a file that has the name already keeps it,
    // and the backup is named " (2)" beside it.
    void aTakenBackupNameIsNeverReplaced() {
        const Board board = boards().at(3).second;
        const std::vector<std::uint8_t> old = pattern(std::size_t(board.ramSize));
        insert(board, old);
        WriteSaveRequest request = board.request;
        request.input = writeFile("taken-input.sav", pattern(std::size_t(board.ramSize), 1));
        request.output = writeFile("taken.sav", {1, 2, 3});

        const WorkerTrace trace = restore(request);

        QVERIFY2(trace.outcomes == QList<int>{1}, qPrintable(trace.lines.join('\n')));
        QCOMPARE(file_bytes(request.output), QByteArray("\x01\x02\x03", 3));
        const QString second = out_.filePath("taken (2).sav");
        QCOMPARE(file_bytes(second), bytes_of(old));
        QVERIFY(trace.lines.contains("Backup of the save RAM: " + second));
    }

    void backupNameIsUtc() {
        const QDateTime when(QDate(2024, 2, 29), QTime(23, 5, 9), Qt::OffsetFromUTC, 3600);
        QCOMPARE(backup_name("/saves/Link's Awakening.sav", when),
                 QString("/saves/Link's Awakening.backup-20240229T220509Z.sav"));
    }
};

QTEST_GUILESS_MAIN(SaveRestoreTest)
#include "test_save_restore.moc"
