// Each board against the hardware facts: register writes, then which ROM byte an address
// shows. Images come from the builder, so every 16 KiB bank differs.
#include "devsim/boards/registry.h"
#include "devsim/mkrom/builder.h"

#include <QtTest>

#include <map>

using namespace devsim;

namespace {

struct Write {
    std::uint32_t address;
    std::uint8_t value;
};

struct BoardCase {
    Console console;
    const char *board;
    std::uint64_t romSize;
    std::vector<Write> writes;
    std::uint32_t address;
    // The ROM offset the address shows, or -1 when it should read `literal`.
    std::int64_t romOffset;
    std::uint8_t literal = 0;
};

// Offset of `address` inside 16 KiB bank `bank`.
std::int64_t gbBank(std::uint32_t bank, std::uint32_t address) {
    return std::int64_t(bank) * 0x4000 + (address & 0x3FFF);
}

BoardCase undriven(Console console, const char *board, std::uint64_t size, std::vector<Write> writes,
                   std::uint32_t address) {
    return {console, board, size, std::move(writes), address, -1, kUndriven};
}

const std::vector<std::uint8_t> &image(Console console, std::uint64_t size) {
    static std::map<std::pair<Console, std::uint64_t>, std::vector<std::uint8_t>> cache;
    auto &slot = cache[{console, size}];
    if (slot.empty()) {
        mkrom::ImageSpec wanted;
        wanted.console = console;
        wanted.size = size;
        slot = mkrom::buildImage(wanted);
    }
    return slot;
}

} // namespace

Q_DECLARE_METATYPE(BoardCase)

class BoardsTest : public QObject {
    Q_OBJECT

private slots:
    void readsAfterWrites_data();
    void readsAfterWrites();
    void defaultBoardFollowsGbHeader_data();
    void defaultBoardFollowsGbHeader();
    void unknownBoardIsRefused();
    void romFoldsLikeAddressLines();
};

void BoardsTest::readsAfterWrites_data() {
    QTest::addColumn<BoardCase>("c");
    const Console GB = Console::GB, MD = Console::MD, GBA = Console::GBA;
    const std::uint64_t K = 1024, M = 1024 * 1024;

    // No controller: 32 KiB on A0-A14, writes reach nothing, A15 high is not the cartridge.
    QTest::newRow("rom: 0x4000 is bank 1") << BoardCase{GB, "rom", 32 * K, {}, 0x4123, gbBank(1, 0x4123)};
    QTest::newRow("rom: bank write ignored")
        << BoardCase{GB, "rom", 32 * K, {{0x2000, 3}}, 0x4000, gbBank(1, 0)};
    QTest::newRow("rom: 0x8000 undriven") << undriven(GB, "rom", 32 * K, {}, 0x8000);

    // MBC1, 2 MiB.
    QTest::newRow("mbc1: power-on 0x4000 shows bank 1")
        << BoardCase{GB, "mbc1", 2 * M, {}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc1: bank 0 acts as 1")
        << BoardCase{GB, "mbc1", 2 * M, {{0x2000, 0}}, 0x5000, gbBank(1, 0x5000)};
    QTest::newRow("mbc1: low bits") << BoardCase{GB,     "mbc1",           2 * M, {{0x2000, 0x05}},
                                                 0x7FFF, gbBank(5, 0x7FFF)};
    QTest::newRow("mbc1: only 5 bits")
        << BoardCase{GB, "mbc1", 2 * M, {{0x2000, 0x25}}, 0x4000, gbBank(5, 0)};
    QTest::newRow("mbc1: BANK2 gives bits 5-6")
        << BoardCase{GB, "mbc1", 2 * M, {{0x2000, 0x01}, {0x4000, 0x02}}, 0x4000, gbBank(0x41, 0)};
    QTest::newRow("mbc1: bank 0x20 shows 0x21 at 0x4000") << BoardCase{
        GB, "mbc1", 2 * M, {{0x6000, 0}, {0x2000, 0x00}, {0x4000, 0x01}}, 0x4000, gbBank(0x21, 0)};
    QTest::newRow("mbc1: mode 1 maps BANK2 at 0x0000")
        << BoardCase{GB, "mbc1", 2 * M, {{0x6000, 1}, {0x4000, 0x01}}, 0x0100, gbBank(0x20, 0x0100)};
    QTest::newRow("mbc1: mode 0 keeps bank 0 at 0x0000") << BoardCase{
        GB, "mbc1", 2 * M, {{0x6000, 1}, {0x4000, 0x01}, {0x6000, 0}}, 0x0100, gbBank(0, 0x0100)};
    QTest::newRow("mbc1: registers decode whole ranges")
        << BoardCase{GB, "mbc1", 2 * M, {{0x3FFF, 0x03}, {0x5FFF, 0x01}}, 0x4000, gbBank(0x23, 0)};
    QTest::newRow("mbc1: RAM enable leaves the bank")
        << BoardCase{GB, "mbc1", 2 * M, {{0x2000, 0x07}, {0x0000, 0x0A}}, 0x4000, gbBank(7, 0)};
    // Zero rule on the full 5 bits: on 256 KiB, 0x10 masks to bank 0 and is shown as such.
    QTest::newRow("mbc1: 256 KiB, 0x10 shows bank 0")
        << BoardCase{GB, "mbc1", 256 * K, {{0x2000, 0x10}}, 0x4000, gbBank(0, 0)};
    QTest::newRow("mbc1: 512 KiB ignores BANK2")
        << BoardCase{GB, "mbc1", 512 * K, {{0x2000, 0x03}, {0x4000, 0x01}}, 0x4000, gbBank(3, 0)};
    QTest::newRow("mbc1: save RAM area undriven") << undriven(GB, "mbc1", 2 * M, {{0x0000, 0x0A}}, 0xA000);

    // MBC2, 256 KiB: the bank register answers only with A8 set.
    QTest::newRow("mbc2: power-on bank 1") << BoardCase{GB, "mbc2", 256 * K, {}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc2: 0x2100 selects")
        << BoardCase{GB, "mbc2", 256 * K, {{0x2100, 5}}, 0x4000, gbBank(5, 0)};
    QTest::newRow("mbc2: 0x2000 does not select")
        << BoardCase{GB, "mbc2", 256 * K, {{0x2000, 5}}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc2: 0x0100 selects")
        << BoardCase{GB, "mbc2", 256 * K, {{0x0100, 3}}, 0x4000, gbBank(3, 0)};
    QTest::newRow("mbc2: 4 bits") << BoardCase{GB, "mbc2", 256 * K, {{0x3F00, 0x17}}, 0x4000, gbBank(7, 0)};
    QTest::newRow("mbc2: bank 0 acts as 1")
        << BoardCase{GB, "mbc2", 256 * K, {{0x2100, 0}}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc2: 0x4100 is no register")
        << BoardCase{GB, "mbc2", 256 * K, {{0x4100, 5}}, 0x4000, gbBank(1, 0)};

    // MBC3, 2 MiB: 7 bits, 0x20/0x40/0x60 reachable.
    QTest::newRow("mbc3: bank 0x20") << BoardCase{GB,     "mbc3",         2 * M, {{0x2000, 0x20}},
                                                  0x4000, gbBank(0x20, 0)};
    QTest::newRow("mbc3: bank 0 acts as 1")
        << BoardCase{GB, "mbc3", 2 * M, {{0x2000, 0}}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc3: 7 bits") << BoardCase{GB, "mbc3", 2 * M, {{0x2000, 0x85}}, 0x4000, gbBank(5, 0)};
    QTest::newRow("mbc3: RAM bank register leaves ROM")
        << BoardCase{GB, "mbc3", 2 * M, {{0x2000, 0x09}, {0x4000, 0x03}}, 0x4000, gbBank(9, 0)};

    // MBC5, 8 MiB: 9-bit bank, bank 0 allowed.
    QTest::newRow("mbc5: power-on bank 1") << BoardCase{GB, "mbc5", 8 * M, {}, 0x4000, gbBank(1, 0)};
    QTest::newRow("mbc5: bank 0 at 0x4000")
        << BoardCase{GB, "mbc5", 8 * M, {{0x2000, 0}}, 0x4000, gbBank(0, 0)};
    QTest::newRow("mbc5: bit 8") << BoardCase{GB,     "mbc5",          8 * M, {{0x3000, 1}, {0x2000, 0}},
                                              0x4000, gbBank(0x100, 0)};
    QTest::newRow("mbc5: bit 8 keeps the low bits")
        << BoardCase{GB, "mbc5", 8 * M, {{0x2FFF, 0x42}, {0x3FFF, 0x03}}, 0x4000, gbBank(0x142, 0)};
    QTest::newRow("mbc5: 4 MiB wraps bank 0x100")
        << BoardCase{GB, "mbc5", 4 * M, {{0x3000, 1}, {0x2000, 2}}, 0x4000, gbBank(2, 0)};
    QTest::newRow("mbc5: 0x4000 is the RAM bank")
        << BoardCase{GB, "mbc5", 8 * M, {{0x2000, 9}, {0x4000, 0x0F}}, 0x4000, gbBank(9, 0)};

    // Mega Drive: linear, repeating at the ROM size; three MiB repeat their last MiB.
    QTest::newRow("md: linear") << BoardCase{MD, "linear", 512 * K, {}, 0x7FFFF, 0x7FFFF};
    QTest::newRow("md: mirror") << BoardCase{MD, "linear", 512 * K, {}, 0x80010, 0x10};
    QTest::newRow("md: 3 MiB folds") << BoardCase{MD, "linear", 3 * M, {}, 0x300004, 0x200004};

    // GBA: ROM, then the halfword address on the bus.
    QTest::newRow("gba: last ROM byte") << BoardCase{GBA, "rom", 4 * M, {}, 0x3FFFFF, 0x3FFFFF};
    QTest::newRow("gba: open bus 0x400000") << BoardCase{GBA, "rom", 4 * M, {}, 0x400000, -1, 0x00};
    QTest::newRow("gba: open bus 0x400002") << BoardCase{GBA, "rom", 4 * M, {}, 0x400002, -1, 0x01};
    QTest::newRow("gba: open bus 0x4001FE") << BoardCase{GBA, "rom", 4 * M, {}, 0x4001FE, -1, 0xFF};
    QTest::newRow("gba: open bus 0x400201") << BoardCase{GBA, "rom", 4 * M, {}, 0x400201, -1, 0x01};
    QTest::newRow("gba: open bus high byte") << BoardCase{GBA, "rom", 4 * M, {}, 0x5ABCD7, -1, 0x5E};
    QTest::newRow("gba: 25 address bits") << BoardCase{GBA, "rom", 4 * M, {}, 0x2000010, 0x10};
}

void BoardsTest::readsAfterWrites() {
    QFETCH(BoardCase, c);
    const std::vector<std::uint8_t> &bytes = image(c.console, c.romSize);
    std::string error;
    auto cart = makeCartridge(c.console, Rom(bytes), c.board, &error);
    QVERIFY2(cart, error.c_str());
    QCOMPARE(cart->console(), c.console);
    for (const Write &w : c.writes)
        cart->write(w.address, w.value);
    const std::uint8_t expected = c.romOffset >= 0 ? bytes.at(std::size_t(c.romOffset)) : c.literal;
    QCOMPARE(int(cart->read(c.address)), int(expected));
    // Neighbouring bytes come from the same place: the whole bank moved, not one byte.
    if (c.romOffset >= 0 && c.address % 0x4000 < 0x3FF0) {
        for (std::uint32_t i = 1; i < 16; ++i)
            QCOMPARE(int(cart->read(c.address + i)), int(bytes.at(std::size_t(c.romOffset + i))));
    }
}

void BoardsTest::defaultBoardFollowsGbHeader_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("board");
    QTest::newRow("ROM ONLY") << 0x00 << "rom";
    QTest::newRow("ROM+RAM+BATTERY") << 0x09 << "rom";
    QTest::newRow("MBC1+RAM+BATTERY") << 0x03 << "mbc1";
    QTest::newRow("MBC2") << 0x05 << "mbc2";
    QTest::newRow("MBC3+TIMER+BATTERY") << 0x0F << "mbc3";
    QTest::newRow("MBC5+RUMBLE+RAM+BATTERY") << 0x1E << "mbc5";
    QTest::newRow("HuC1 is not modelled") << 0xFF << "";
}

void BoardsTest::defaultBoardFollowsGbHeader() {
    QFETCH(int, type);
    QFETCH(QString, board);
    mkrom::ImageSpec wanted;
    wanted.console = Console::GB;
    wanted.size = 0x10000;
    wanted.gbType = std::uint8_t(type);
    const BoardInfo *info = defaultBoard(Console::GB, Rom(mkrom::buildImage(wanted)));
    QCOMPARE(QString(info ? info->name : ""), board);
}

void BoardsTest::unknownBoardIsRefused() {
    std::string error;
    QVERIFY(!makeCartridge(Console::GB, Rom(image(Console::GB, 0x8000)), "mbc9", &error));
    QVERIFY2(error.find("mbc5") != std::string::npos, error.c_str()); // lists what there is
    QVERIFY(!makeCartridge(Console::MD, Rom(image(Console::MD, 0x80000)), "mbc5", &error));
}

void BoardsTest::romFoldsLikeAddressLines() {
    std::vector<std::uint8_t> bytes(0x180000); // 12 Mbit: 8 Mbit, then the last 4 Mbit twice
    for (std::size_t i = 0; i < bytes.size(); i += 0x10000)
        bytes[i] = std::uint8_t(i >> 16);
    const Rom rom(bytes);
    QCOMPARE(rom.fold(0x0FFFFF), std::uint64_t(0x0FFFFF));
    QCOMPARE(rom.fold(0x140000), std::uint64_t(0x140000));
    QCOMPARE(rom.fold(0x1C0000), std::uint64_t(0x140000));
    QCOMPARE(rom.fold(0x200000), std::uint64_t(0));
    QCOMPARE(Rom(std::vector<std::uint8_t>(0x8000)).fold(0x12345), std::uint64_t(0x2345));
    QCOMPARE(int(Rom().at(5)), 0xFF);
}

QTEST_APPLESS_MAIN(BoardsTest)
#include "test_boards.moc"
