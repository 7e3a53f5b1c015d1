// The reader's files and commands: framing, slot modes, latches, bus writes, faults, flaky
// contacts.
#include "devsim/boards/registry.h"
#include "devsim/checksums.h"
#include "devsim/mkrom/builder.h"
#include "devsim/reader.h"

#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

using namespace devsim;

namespace {

// A cartridge that answers with its address and remembers what the reader did to it.
class Probe final : public Cartridge {
public:
    // The console given here is what console() reports, which decides the modes in which the
    // reader serves this cartridge.
    explicit Probe(Console console)
        : console_(console) {}
    Console console() const override { return console_; }
    // Appends the address, then returns the XOR of its four bytes, so each address reads a
    // predictable value: 0x4FFFFE gives 0xFE ^ 0xFF ^ 0x4F = 0x4E. reads is mutable because read
    // is const.
    std::uint8_t read(std::uint32_t address) const override {
        reads.push_back(address);
        return std::uint8_t(address ^ (address >> 8) ^ (address >> 16) ^ (address >> 24));
    }
    // Only records; a write never changes what read returns.
    void write(std::uint32_t address, std::uint8_t value) override { writes.push_back({address, value}); }

    // Every address the reader asked for, in order; windowAddressing compares the whole list.
    mutable std::vector<std::uint32_t> reads;
    // Each bus write as address and value, in the order they arrived.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> writes;

private:
    Console console_;
};

using Fields = std::vector<std::pair<std::string, std::uint32_t>>;

// The command file is truncated before the write, so each sector lands at offset 0 of an emptied
// file. The return is the write's result: 512 when the sector was taken.
long long send(Reader &reader, std::uint16_t code, const Fields &fields = {}) {
    const std::vector<std::uint8_t> sector = encodeSector(code, fields);
    reader.truncate(DeviceFile::Command, 0);
    return reader.write(DeviceFile::Command, 0, sector.data(), sector.size());
}

// A negative result becomes an empty vector, and a short read shrinks the vector to the count
// returned.
std::vector<std::uint8_t> window(Reader &reader, std::uint64_t offset, std::size_t length) {
    std::vector<std::uint8_t> bytes(length);
    const long long n = reader.read(DeviceFile::Window, offset, bytes.data(), length);
    bytes.resize(n < 0 ? 0 : std::size_t(n));
    return bytes;
}

// The ROM offset of the one bit in which `got` differs from `truth`, which starts at ROM offset
// `rom`, and that bit; nothing when they differ in no bit or in more than one.
std::optional<std::pair<std::uint64_t, int>> oneBitOff(const std::vector<std::uint8_t> &got,
                                                       const std::uint8_t *truth, std::uint64_t rom) {
    // The first differing bit is kept with its ROM offset. A second one ends the search with
    // nothing. Example: with rom 0x14000 and got[3] = truth[3] ^ 0x04, the result is (0x14003, 2).
    std::optional<std::pair<std::uint64_t, int>> found;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::uint8_t diff = got[i] ^ truth[i];
        for (int bit = 0; bit < 8; ++bit) {
            if (!(diff & (1u << bit)))
                continue;
            if (found)
                return std::nullopt;
            found = std::make_pair(rom + i, bit);
        }
    }
    return found;
}

// The raw pointer is kept so the test can look at the probe's reads and writes after ownership
// moves into the reader.
Probe *insertProbe(Reader &reader, Console console) {
    auto probe = std::make_unique<Probe>(console);
    Probe *raw = probe.get();
    reader.insert(std::move(probe));
    return raw;
}

} // namespace

class ReaderTest : public QObject {
    Q_OBJECT

private slots:
    void crcMatchesKnownVectors();
    void infoBlock();
    void badSectorsAreIgnoredAndCounted_data();
    void badSectorsAreIgnoredAndCounted();
    void severalSectorsInOneWrite();
    void sectorActsWhenItsLastByteArrives();
    void strayPayloadIsRemarkedButApplied();
    void windowAddressing();
    void modeMismatchReadsFF();
    void gbAndGbaSelectNeedTheirPreparation();
    void olderFirmwareServesSmsThroughMdSelect();
    void busWritesReachOnlyTheSelectedConsole();
    void smsBusWriteCountMustBeOne();
    void gbDumpThroughMbc5();
    void deviceFilesAreReadOnlyExceptCommands();
    void failingReads();
    void linkHoldsEachRequestForItsTime();
    void unplug();
    void logsInterleaveAndPrintAsJson();
    void parseFlakyRange_data();
    void parseFlakyRange();
    void flakyContactsFlipRomOffsets();
};

// "123456789" is the standard CRC check input, and 0x31C3 is CRC-16/XMODEM's check value. A sector
// starts with 0x5A, then the code low byte first (0x0113 gives 0x13, 0x01), and ends with the CRC
// high byte at 510 and the low byte at 511.
void ReaderTest::crcMatchesKnownVectors() {
    const char check[] = "123456789";
    QCOMPARE(crc16Xmodem(reinterpret_cast<const std::uint8_t *>(check), 9), std::uint16_t(0x31C3));
    const std::vector<std::uint8_t> mdSelect = encodeSector(0x0113);
    QCOMPARE(int(mdSelect[0]), 0x5A);
    QCOMPARE(int(mdSelect[1]), 0x13);
    QCOMPARE(int(mdSelect[2]), 0x01);
    QCOMPARE(int(mdSelect[510]), 0x1A);
    QCOMPARE(int(mdSelect[511]), 0xB6);
}

// At offset 0x8000 the info file holds the firmware string zero-padded to 16 bytes; the rest of
// the 2048 bytes read as zeros. A longer firmware string is cut to 16 bytes, and a read at 0x8800
// returns 0 bytes.
void ReaderTest::infoBlock() {
    Reader reader;
    QCOMPARE(reader.size(DeviceFile::Info), Reader::kInfoFileSize);
    std::vector<std::uint8_t> bytes(2048, 0xEE);
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, bytes.data(), 2048), 2048LL);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 16),
             QByteArray("GEN_PCB02_FW310\0", 16));
    QVERIFY(std::all_of(bytes.begin() + 16, bytes.end(), [](std::uint8_t b) { return b == 0; }));

    reader.setFirmware("GEN_PCB02_FW309_AND_MORE");
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, bytes.data(), 16), 16LL);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes.data()), 16), QByteArray("GEN_PCB02_FW309_"));
    QCOMPARE(reader.read(DeviceFile::Info, 0x8800, bytes.data(), 16), 0LL);
}

// Each row changes one byte without recomputing the CRC: the lead byte, either CRC byte, or a
// payload byte.
void ReaderTest::badSectorsAreIgnoredAndCounted_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::newRow("lead byte") << 0 << 0xA5;
    QTest::newRow("CRC high byte") << 510 << 0x00;
    QTest::newRow("CRC low byte") << 511 << 0x00;
    QTest::newRow("payload after framing") << 100 << 0x01;
}

// The write still reports all 512 bytes taken. The sector sets no mode, counts as bad, and is
// logged as invalid and unapplied with a remark.
void ReaderTest::badSectorsAreIgnoredAndCounted() {
    QFETCH(int, byte);
    QFETCH(int, value);
    Reader reader;
    std::vector<std::uint8_t> sector = encodeSector(0x0113);
    sector[std::size_t(byte)] = std::uint8_t(value);
    QCOMPARE(reader.write(DeviceFile::Command, 0, sector.data(), sector.size()), 512LL);
    QVERIFY(!reader.mode());
    QCOMPARE(reader.badSectors(), 1);
    const auto log = reader.commandLog();
    QCOMPARE(log.size(), std::size_t(1));
    QVERIFY(!log[0].valid);
    QVERIFY(!log[0].applied);
    QVERIFY(!log[0].remark.empty());
}

// One write of 1024 bytes is cut into two sectors and both act: the GB select works because the
// 0x02F0 before it prepared it. The write log keeps the write whole as one record.
void ReaderTest::severalSectorsInOneWrite() {
    Reader reader;
    std::vector<std::uint8_t> two = encodeSector(0x02F0);
    const std::vector<std::uint8_t> select = encodeSector(0x0102);
    two.insert(two.end(), select.begin(), select.end());
    QCOMPARE(reader.write(DeviceFile::Command, 0, two.data(), two.size()), 1024LL);
    QCOMPARE(reader.mode(), std::optional<Console>(Console::GB));
    QCOMPARE(reader.commandLog().size(), std::size_t(2));
    QCOMPARE(reader.writeLog().size(), std::size_t(1));
    QCOMPARE(reader.writeLog()[0].data, two);
    QCOMPARE(reader.size(DeviceFile::Command), std::uint64_t(1024));
}

// The first 300 bytes do nothing and leave no log entry; the sector is decoded and applied once
// byte 511 arrives.
void ReaderTest::sectorActsWhenItsLastByteArrives() {
    Reader reader;
    const std::vector<std::uint8_t> sector = encodeSector(0x0112);
    reader.write(DeviceFile::Command, 0, sector.data(), 300);
    QVERIFY(!reader.mode());
    QVERIFY(reader.commandLog().empty());
    reader.write(DeviceFile::Command, 300, sector.data() + 300, 212);
    QCOMPARE(reader.mode(), std::optional<Console>(Console::SMS));
    QCOMPARE(reader.commandLog().size(), std::size_t(1));
}

// Byte 7 is set and the CRC recomputed, so the sector is valid and applied but carries a remark.
// An unknown code with a good CRC is not applied yet is not counted as bad.
void ReaderTest::strayPayloadIsRemarkedButApplied() {
    Reader reader;
    std::vector<std::uint8_t> sector = encodeSector(0x0113);
    sector[7] = 0x01;
    const std::uint16_t crc = crc16Xmodem(sector.data(), 510);
    sector[510] = std::uint8_t(crc >> 8);
    sector[511] = std::uint8_t(crc);
    reader.write(DeviceFile::Command, 0, sector.data(), sector.size());
    QCOMPARE(reader.mode(), std::optional<Console>(Console::MD));
    const CommandRecord record = reader.commandLog().at(0);
    QVERIFY(record.valid && record.applied);
    QCOMPARE(QString::fromStdString(record.remark), QString("payload byte 7 is 0x01"));

    send(reader, 0x7777);
    QCOMPARE(QString::fromStdString(reader.commandLog().back().remark), QString("unknown command"));
    QVERIFY(!reader.commandLog().back().applied);
    QCOMPARE(reader.badSectors(), 0);
}

// Each row selects a console, reads 2 window bytes and lists the addresses the probe must see. MD,
// SMS and MSX pass the offset straight through. SMS stops below 0x10000, and SFC below 0x800000,
// so 0x7FFFFF yields a single read and the offsets past those limits yield none.
void ReaderTest::windowAddressing() {
    struct Row {
        Console console;
        std::uint16_t select;
        std::uint64_t offset;
        std::vector<std::uint32_t> addresses; // empty: the window shows nothing there
    };
    const std::vector<Row> rows = {
        {Console::MD, 0x0113, 0x4FFFFE, {0x4FFFFE, 0x4FFFFF}},
        {Console::SMS, 0x0112, 0xBFFE, {0xBFFE, 0xBFFF}},
        {Console::MSX, 0x0114, 0x4000, {0x4000, 0x4001}},
        {Console::SMS, 0x0112, 0x10000, {}},
        {Console::SFC, 0x010F, 0x00FFC0, {0x00FFC0, 0x00FFC1}},
        {Console::SFC, 0x010F, 0x7FFFFF, {0x7FFFFF}},
        {Console::SFC, 0x010F, 0x800000, {}},
    };
    for (const Row &row : rows) {
        Reader reader;
        Probe *probe = insertProbe(reader, row.console);
        send(reader, row.select);
        const std::vector<std::uint8_t> bytes = window(reader, row.offset, 2);
        QCOMPARE(probe->reads, std::vector<std::uint32_t>(row.addresses.begin(), row.addresses.end()));
        // Only checked when bytes came back, since an offset past the end can return none.
        if (row.addresses.empty() && !bytes.empty())
            QCOMPARE(int(bytes[0]), 0xFF);
    }

    // SFC: the A23 latch supplies the top bit of the bus address.
    Reader sfc;
    // An a23 of 1 sets bit 23 of the bus address (0x80FFC0). 0 clears it. 2 is rejected unapplied
    // and leaves it clear, so the third read is 0x00FFC0 again.
    Probe *probe = insertProbe(sfc, Console::SFC);
    send(sfc, 0x010F);
    send(sfc, 0x040F, {{"a23", 1}});
    window(sfc, 0x00FFC0, 1);
    send(sfc, 0x040F, {{"a23", 0}});
    window(sfc, 0x00FFC0, 1);
    send(sfc, 0x040F, {{"a23", 2}});
    window(sfc, 0x00FFC0, 1);
    QCOMPARE(probe->reads, (std::vector<std::uint32_t>{0x80FFC0, 0x00FFC0, 0x00FFC0}));
    QVERIFY(!sfc.commandLog().back().applied);

    // GBA: window offset 0 reads from the address latch on.
    Reader gba;
    // After 0x03F0 and 0x0103 select GBA, 0x0603 sets the address latch. Window offset 0 then
    // reads 0x1FF8000, and offset 0x400 reads 0x1FF8400.
    probe = insertProbe(gba, Console::GBA);
    send(gba, 0x03F0);
    send(gba, 0x0103);
    send(gba, 0x0603, {{"address", 0x1FF8000}});
    window(gba, 0, 2);
    window(gba, 0x400, 1);
    QCOMPARE(probe->reads, (std::vector<std::uint32_t>{0x1FF8000, 0x1FF8001, 0x1FF8400}));
}

void ReaderTest::modeMismatchReadsFF() {
    // Before any select, after an SMS select with an MD cartridge, and with no cartridge at all,
    // the window reads 0xFF. Under MD select, offset 0x100 holds "SEGA".
    Reader reader(makeCartridge(Console::MD, Rom(mkrom::buildImage(Console::MD)), ""));
    QCOMPARE(window(reader, 0x100, 4), std::vector<std::uint8_t>(4, 0xFF)); // no mode yet
    send(reader, 0x0113);
    const std::vector<std::uint8_t> sega = window(reader, 0x100, 4);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(sega.data()), 4), QByteArray("SEGA"));
    send(reader, 0x0112);
    QCOMPARE(window(reader, 0x100, 4), std::vector<std::uint8_t>(4, 0xFF));
    reader.insert(nullptr);
    send(reader, 0x0113);
    QCOMPARE(window(reader, 0x100, 4), std::vector<std::uint8_t>(4, 0xFF));
}

// A GB select (0x0102) takes effect only after 0x02F0, and a GBA select (0x0103) only after
// 0x03F0. A select that fails leaves the earlier mode, so MD and GBA survive a later 0x0102.
void ReaderTest::gbAndGbaSelectNeedTheirPreparation() {
    struct Row {
        std::vector<std::uint16_t> codes;
        std::optional<Console> mode;
    };
    const std::vector<Row> rows = {
        {{0x02F0, 0x0102}, Console::GB},          {{0x0102}, std::nullopt},
        {{0x02F0, 0x0113, 0x0102}, Console::MD},  {{0x03F0, 0x0102}, std::nullopt},
        {{0x03F0, 0x0103}, Console::GBA},         {{0x02F0, 0x0103}, std::nullopt},
        {{0x03F0, 0x0103, 0x0102}, Console::GBA},
    };
    for (const Row &row : rows) {
        Reader reader;
        for (std::uint16_t code : row.codes)
            send(reader, code);
        QCOMPARE(reader.mode(), row.mode);
    }
}

// The version is read from the digits after "GEN_PCB02_FW": below 310, an MD select with an SMS
// cartridge gives SMS mode and an SMS select gives none. No digits counts as 0. A different prefix
// gives no version and the 310 behaviour.
void ReaderTest::olderFirmwareServesSmsThroughMdSelect() {
    struct Row {
        const char *firmware;
        Console cartridge;
        std::vector<std::uint16_t> codes;
        std::optional<Console> mode;
    };
    const std::vector<Row> rows = {
        {"GEN_PCB02_FW309", Console::SMS, {0x0113}, Console::SMS},
        {"GEN_PCB02_FW309", Console::SMS, {0x0112}, std::nullopt},
        {"GEN_PCB02_FW309", Console::SMS, {0x0113, 0x0112}, Console::SMS},
        {"GEN_PCB02_FW309", Console::MD, {0x0113}, Console::MD},
        {"GEN_PCB02_FW", Console::SMS, {0x0113}, Console::SMS}, // no number: version 0
        {"GEN_PCB02_FW310", Console::SMS, {0x0113}, Console::MD},
        {"GEN_PCB02_FW310", Console::SMS, {0x0112}, Console::SMS},
        {"GEN_PCB02_XY400", Console::SMS, {0x0113}, Console::MD},
        {"GEN_PCB12_FW300", Console::SMS, {0x0112}, Console::SMS}, // another label: no version
    };
    for (const Row &row : rows) {
        Reader reader;
        reader.setFirmware(row.firmware);
        insertProbe(reader, row.cartridge);
        for (std::uint16_t code : row.codes)
            send(reader, code);
        QVERIFY2(reader.mode() == row.mode, row.firmware);
    }

    // A bank switch and a read on firmware 309 reach the Master System cartridge.
    const std::vector<std::uint8_t> image = mkrom::buildImage(Console::SMS, 0x40000);
    // Bank registers 0xFFFE and 0xFFFF get 6 and 7, so window 0x4000-0xBFFF must equal the image
    // from 6 * 0x4000 for 0x8000 bytes.
    Reader reader(makeCartridge(Console::SMS, Rom(image), "sega"));
    reader.setFirmware("GEN_PCB02_FW309");
    send(reader, 0x0113);
    QCOMPARE(QString::fromStdString(reader.commandLog().back().remark),
             QString("this firmware serves the SMS cartridge through md_select"));
    send(reader, 0x0312, {{"address", 0xFFFE}, {"count", 1}, {"value", 6}});
    send(reader, 0x0312, {{"address", 0xFFFF}, {"count", 1}, {"value", 7}});
    const std::vector<std::uint8_t> banks = window(reader, 0x4000, 0x8000);
    QVERIFY(std::equal(banks.begin(), banks.end(), image.begin() + 6 * 0x4000));
}

// Each row first sends its bus write before any select and expects it lost. After the select the
// same write must land, as the probe's only write.
void ReaderTest::busWritesReachOnlyTheSelectedConsole() {
    struct Row {
        Console console;
        std::vector<std::uint16_t> select;
        std::uint16_t code;
        Fields fields;
        std::uint32_t address;
        std::uint8_t value;
    };
    const std::vector<Row> rows = {
        {Console::MSX, {0x0114}, 0x0314, {{"address", 0x6000}, {"value", 3}}, 0x6000, 3},
        {Console::SMS, {0x0112}, 0x0312, {{"address", 0xFFFE}, {"count", 1}, {"value", 5}}, 0xFFFE, 5},
        {Console::SFC, {0x010F}, 0x030F, {{"address", 0x7F52}, {"value", 1}}, 0x7F52, 1},
        {Console::GB, {0x02F0, 0x0102}, 0x0D02, {{"address", 0x2000}, {"value", 0x21}}, 0x2000, 0x21},
    };
    for (const Row &row : rows) {
        Reader reader;
        Probe *probe = insertProbe(reader, row.console);
        send(reader, row.code, row.fields); // no mode yet: lost
        QVERIFY(!reader.commandLog().back().applied);
        for (std::uint16_t code : row.select)
            send(reader, code);
        send(reader, row.code, row.fields);
        QVERIFY(reader.commandLog().back().applied);
        QCOMPARE(probe->writes,
                 (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{row.address, row.value}}));
    }
}

// Without a count field set to 1, the SMS bus write is rejected and reaches no cartridge.
void ReaderTest::smsBusWriteCountMustBeOne() {
    Reader reader;
    Probe *probe = insertProbe(reader, Console::SMS);
    send(reader, 0x0112);
    send(reader, 0x0312, {{"address", 0xFFFF}, {"value", 2}});
    QVERIFY(probe->writes.empty());
    QVERIFY(!reader.commandLog().back().applied);
}

// 8 MiB is 512 banks of 16 KiB. MBC5 takes the ninth bank bit at 0x3000 and the low eight at
// 0x2000, so bank 0x1FF shows image offset 0x7FC000 in window 0x4000-0x7FFF.
void ReaderTest::gbDumpThroughMbc5() {
    mkrom::ImageSpec wanted;
    wanted.console = Console::GB;
    wanted.size = 8 * 1024 * 1024;
    const std::vector<std::uint8_t> image = mkrom::buildImage(wanted);
    Reader reader(makeCartridge(Console::GB, Rom(image), ""));
    send(reader, 0x02F0);
    send(reader, 0x0102);
    for (std::uint32_t bank : {0x001u, 0x0FFu, 0x100u, 0x1FFu}) {
        send(reader, 0x0D02, {{"address", 0x3000}, {"value", bank >> 8}});
        send(reader, 0x0D02, {{"address", 0x2000}, {"value", bank & 0xFF}});
        const std::vector<std::uint8_t> bytes = window(reader, 0x4000, 0x4000);
        QVERIFY2(std::equal(bytes.begin(), bytes.end(), image.begin() + bank * 0x4000),
                 qPrintable(QString::number(bank, 16)));
    }
}

// Only the command file accepts writes; the window and info files give -EACCES, and the window
// cannot be truncated. Device file names match in upper case only.
void ReaderTest::deviceFilesAreReadOnlyExceptCommands() {
    Reader reader;
    const std::uint8_t byte = 0;
    QCOMPARE(reader.write(DeviceFile::Window, 0, &byte, 1), -(long long)EACCES);
    QCOMPARE(reader.write(DeviceFile::Info, 0, &byte, 1), -(long long)EACCES);
    QCOMPARE(reader.truncate(DeviceFile::Window, 0), -EACCES);
    QCOMPARE(deviceFileFromName("DUMP.ROM"), std::optional<DeviceFile>(DeviceFile::Window));
    QCOMPARE(deviceFileFromName("dump.rom"), std::optional<DeviceFile>());
}

// Only window reads count toward the limit of 2, so the third window read fails with -EIO while
// info reads keep working. Read log index 3 is that failing read, after window, info, window.
void ReaderTest::failingReads() {
    Reader reader;
    reader.failReadsAfter(2);
    std::uint8_t buffer[1024];
    QCOMPARE(reader.read(DeviceFile::Window, 0, buffer, 1024), 1024LL);
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, buffer, 16), 16LL); // not the window: not counted
    QCOMPARE(reader.read(DeviceFile::Window, 0, buffer, 1024), 1024LL);
    QCOMPARE(reader.read(DeviceFile::Window, 0, buffer, 1024), -(long long)EIO);
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, buffer, 16), 16LL);
    QCOMPARE(reader.readLog().back().result, 16LL);
    QCOMPARE(reader.readLog().at(3).result, -(long long)EIO);
}

// Lower bounds only: a link can be slower than modelled on a busy machine, never faster.
void ReaderTest::linkHoldsEachRequestForItsTime() {
    using namespace std::chrono;
    // A 5 ms latency plus 1000000 bytes per second: 20000 bytes take 5 + 20 ms, and a 512-byte
    // sector 5 + 0.512 ms, 30512 microseconds in all.
    Reader reader;
    reader.setLink({microseconds(5000), 1000000});
    std::vector<std::uint8_t> buffer(20000);
    const auto start = steady_clock::now();
    reader.read(DeviceFile::Window, 0, buffer.data(), buffer.size()); // 5 ms + 20 ms
    send(reader, 0x0113);                                             // 5 ms + 0.512 ms
    QVERIFY(steady_clock::now() - start >= microseconds(30512));

    // Two requests at once take their turns on the link.
    const auto both = steady_clock::now();
    // Each 10000-byte read needs 5 + 10 ms; run together they take turns on the link, so the pair
    // needs at least 30 ms.
    std::thread other([&reader] {
        std::uint8_t bytes[10000];
        reader.read(DeviceFile::Window, 0, bytes, sizeof bytes);
    });
    reader.read(DeviceFile::Window, 0, buffer.data(), 10000);
    other.join();
    QVERIFY(steady_clock::now() - both >= microseconds(2 * 15000));
}

void ReaderTest::unplug() {
    Reader reader;
    // The info read, then the truncate and the write inside send, make three requests. After them
    // the reader is unplugged: reads and writes give -EIO, and the MD mode set by the last
    // accepted command stays.
    reader.unplugAfter(3);
    std::uint8_t buffer[16];
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, buffer, 16), 16LL);
    QCOMPARE(send(reader, 0x0113), 512LL); // a truncate and a write
    QVERIFY(reader.unplugged());
    QCOMPARE(reader.read(DeviceFile::Info, 0x8000, buffer, 16), -(long long)EIO);
    const std::vector<std::uint8_t> sector = encodeSector(0x0112);
    QCOMPARE(reader.write(DeviceFile::Command, 0, sector.data(), 512), -(long long)EIO);
    QCOMPARE(reader.mode(), std::optional<Console>(Console::MD));
}

// Listeners get records in sequence order. Each send yields a write record then a command record,
// and the truncate yields none, so three sends and one read make 7. With keepLogs(false) the logs
// stop at 3 entries each while the listeners still get 2 more.
void ReaderTest::logsInterleaveAndPrintAsJson() {
    Reader reader;
    std::vector<std::string> trace;
    reader.setListeners([&](const CommandRecord &r) { trace.push_back(toJson(r)); },
                        [&](const ReadRecord &r) { trace.push_back(toJson(r)); },
                        [&](const WriteRecord &r) { trace.push_back(toJson(r)); });
    send(reader, 0x03F0);
    send(reader, 0x0103);
    send(reader, 0x0603, {{"address", 0x8000}});
    std::uint8_t buffer[1024];
    reader.read(DeviceFile::Window, 0, buffer, 1024);
    QCOMPARE(trace.size(), std::size_t(7));
    const std::vector<std::uint8_t> sector = encodeSector(0x0603, {{"address", 0x8000}});
    QCOMPARE(QString::fromStdString(trace[4]),
             "{\"type\":\"write\",\"seq\":5,\"file\":\"CMD.CMD\",\"offset\":0,\"length\":512,\"result\":512,"
             "\"data\":\"" +
                 QByteArray(reinterpret_cast<const char *>(sector.data()), 512).toHex() + "\"}");
    // The data field is the sector's own bytes in lowercase hex, from its lead byte on.
    QVERIFY(QString::fromStdString(trace[4]).contains("\"data\":\"5a03060000800000"));
    QCOMPARE(QString::fromStdString(trace[5]),
             QString("{\"type\":\"command\",\"seq\":6,\"code\":\"0x0603\",\"name\":\"gba_set_address\","
                     "\"fields\":{\"address\":32768},\"valid\":true,\"applied\":true,\"remark\":\"\"}"));
    QCOMPARE(QString::fromStdString(trace[6]),
             QString("{\"type\":\"read\",\"seq\":7,\"file\":\"DUMP.ROM\",\"offset\":0,\"length\":1024,"
                     "\"result\":1024}"));
    QCOMPARE(reader.readLog().at(0).sequence, std::uint64_t(7));
    reader.keepLogs(false);
    send(reader, 0x0113);
    QCOMPARE(reader.commandLog().size(), std::size_t(3));
    QCOMPARE(reader.writeLog().size(), std::size_t(3));
    QCOMPARE(trace.size(), std::size_t(9));
}

// A range is first-last followed by ":once" or ":always". The numbers are hex after 0x or 0X, in
// either case, and decimal otherwise, even with a leading zero. The bad rows cover a missing part,
// a reversed range, an unknown or upper-case mode, an extra field, signs, empty or bad hex, spaces
// and overflow.
void ReaderTest::parseFlakyRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qulonglong>("first");
    QTest::addColumn<qulonglong>("last");
    QTest::addColumn<bool>("always");
    QTest::newRow("hex once") << "0x100-0x1fF:once" << true << 0x100ull << 0x1FFull << false;
    QTest::newRow("decimal always") << "256-511:always" << true << 256ull << 511ull << true;
    QTest::newRow("one byte, mixed") << "0X10-16:once" << true << 16ull << 16ull << false;
    QTest::newRow("leading zero is decimal") << "010-012:once" << true << 10ull << 12ull << false;
    for (const char *bad :
         {"", "0x100-0x1FF", "0x100:once", "0x200-0x100:once", "1-2:sometimes", "1-2:once:x", "-1-2:once",
          "+1-2:once", "0x-2:once", "1-0x1G:once", "1 -2:once", "99999999999999999999-1:once", "1-2:ONCE"})
        QTest::newRow(bad) << bad << false << 0ull << 0ull << false;
}

// The expected columns are fetched only for valid rows, whose bad counterparts carry zeros there.
void ReaderTest::parseFlakyRange() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<FlakyRange> range = devsim::parseFlakyRange(text.toStdString());
    QCOMPARE(range.has_value(), valid);
    if (!valid)
        return;
    QFETCH(qulonglong, first);
    QFETCH(qulonglong, last);
    QFETCH(bool, always);
    QCOMPARE(qulonglong(range->first), first);
    QCOMPARE(qulonglong(range->last), last);
    QCOMPARE(range->always, always);
}

// The range is in ROM offsets: a banked board flips it only where its bank shows it, an
// addressed one wherever the latch puts it.
void ReaderTest::flakyContactsFlipRomOffsets() {
    // Bank 5 puts ROM 0x14000 at window 0x4000, so the GB range shows there. Bank 4, or the fixed
    // window at 0, shows other ROM. The GBA latch at 0x18000 shows ROM 0x18000-0x1BFFF at window
    // 0, so 0x1C000 onward never shows.
    struct Row {
        const char *name;
        Console console;
        const char *board;
        std::vector<std::pair<std::uint16_t, Fields>> setup;
        FlakyRange range;
        std::uint64_t window; // read 0x4000 bytes from here
        std::uint64_t rom;    // the ROM offset the window shows there
        bool flips;
    };
    const std::vector<std::pair<std::uint16_t, Fields>> gbBank5 = {
        {0x02F0, {}}, {0x0102, {}}, {0x0D02, {{"address", 0x2000}, {"value", 5}}}};
    const std::vector<std::pair<std::uint16_t, Fields>> gbBank4 = {
        {0x02F0, {}}, {0x0102, {}}, {0x0D02, {{"address", 0x2000}, {"value", 4}}}};
    const std::vector<std::pair<std::uint16_t, Fields>> gbaAt8000 = {
        {0x03F0, {}}, {0x0103, {}}, {0x0603, {{"address", 0x18000}}}};
    const std::vector<Row> rows = {
        {"gb once", Console::GB, "mbc5", gbBank5, {0x14010, 0x1401F, false}, 0x4000, 0x14000, true},
        {"gb always", Console::GB, "mbc5", gbBank5, {0x14010, 0x1401F, true}, 0x4000, 0x14000, true},
        {"gb other bank", Console::GB, "mbc5", gbBank4, {0x14010, 0x1401F, true}, 0x4000, 0x10000, false},
        {"gb fixed bank", Console::GB, "mbc5", gbBank5, {0x14010, 0x1401F, true}, 0x0000, 0x00000, false},
        {"gba once", Console::GBA, "", gbaAt8000, {0x1A000, 0x1A000, false}, 0x0000, 0x18000, true},
        {"gba always", Console::GBA, "", gbaAt8000, {0x1B000, 0x1BFFF, true}, 0x0000, 0x18000, true},
        {"gba past range", Console::GBA, "", gbaAt8000, {0x1C000, 0x1FFFF, true}, 0x0000, 0x18000, false},
    };
    for (const Row &row : rows) {
        const std::vector<std::uint8_t> image = mkrom::buildImage(row.console, 0x20000);
        Reader reader(makeCartridge(row.console, Rom(image), row.board));
        reader.addFlaky(row.range);
        for (const auto &[code, fields] : row.setup)
            send(reader, code, fields);

        std::vector<std::vector<std::uint8_t>> seen;
        // Twenty reads of the same window: "once" flips only the first, "always" flips each read.
        // Each flip must be a single bit inside the range and give contents not seen before.
        for (int n = 0; n < 20; ++n) {
            const std::vector<std::uint8_t> got = window(reader, row.window, 0x4000);
            const auto off = oneBitOff(got, image.data() + row.rom, row.rom);
            const bool flipped = row.flips && (row.range.always || n == 0);
            if (!flipped) {
                QVERIFY2(got == std::vector<std::uint8_t>(image.begin() + row.rom,
                                                          image.begin() + row.rom + 0x4000),
                         row.name);
                continue;
            }
            QVERIFY2(off, row.name);
            QVERIFY2(off->first >= row.range.first && off->first <= row.range.last, row.name);
            QVERIFY2(std::find(seen.begin(), seen.end(), got) == seen.end(), row.name);
            seen.push_back(got);
            const FlipRecord flip = reader.flipLog().back();
            QCOMPARE(flip.rom, off->first);
            QCOMPARE(flip.bit, off->second);
            // The flip's window offset follows from its ROM offset: in the GB rows, ROM 0x14013
            // sits at window 0x4013.
            QCOMPARE(flip.window, row.window + (off->first - row.rom));
            // The flip record is logged after the record of the read it spoiled.
            QVERIFY(flip.sequence > reader.readLog().back().sequence);
        }
        // One flip record per flipped read, and none for the clean ones.
        QCOMPARE(reader.flipLog().size(), seen.size());
    }

    // The trace's own words, and no flips once the ranges are gone.
    Reader reader(makeCartridge(Console::MD, Rom(mkrom::buildImage(Console::MD, 0x20000)), ""));
    reader.addFlaky({0x1234, 0x1234, true});
    send(reader, 0x0113);
    window(reader, 0x1000, 0x1000);
    QCOMPARE(QString::fromStdString(describe(reader.flipLog().at(0))),
             QString("flaky: ROM 0x1234 bit 0 flipped"));
    reader.clearFlaky();
    window(reader, 0x1000, 0x1000);
    QCOMPARE(reader.flipLog().size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(ReaderTest)
#include "test_reader.moc"
