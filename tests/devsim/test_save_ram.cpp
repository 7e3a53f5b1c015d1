// Save RAM on the boards that carry it: the enable and bank registers, where the RAM shows,
// how a smaller RAM repeats, and what the reader's bus writes change.
#include "bank_probe.h"

using namespace bankprobe;
using devsim::Cartridge;
using devsim::kUndriven;

namespace {

constexpr std::int64_t kAsWithout = -2; // what the same board shows without a save

struct SaveCase {
    Console console;
    const char *board;
    std::uint64_t romSize;
    std::size_t saveSize;
    std::vector<Write> writes;
    std::uint32_t address;
    // The save offset the address shows, kAsWithout, or kEmpty for undriven.
    std::int64_t saveOffset;
};

// Every byte names its place: neighbours differ, and so does the same offset in another bank.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + (i >> 8) * 13 + (i >> 13) * 0x35 + 1);
    return bytes;
}

std::unique_ptr<Cartridge> withSave(Console console, const char *name, const std::vector<std::uint8_t> &rom,
                                    std::size_t saveSize) {
    auto cart = board(console, name, rom);
    if (cart) {
        const std::string why = cart->loadSave(pattern(saveSize));
        if (!why.empty())
            qWarning("%s", why.c_str());
    }
    return cart;
}

} // namespace

Q_DECLARE_METATYPE(SaveCase)

class SaveRamTest : public QObject {
    Q_OBJECT

private slots:
    void ramShows_data();
    void ramShows();
    void writesReachTheRamOnlyWhileItAnswers();
    void gbThroughTheReader();
    void sfcThroughTheReader();
    void mbc3Clock();
    void refusedSaves_data();
    void refusedSaves();
};

void SaveRamTest::ramShows_data() {
    QTest::addColumn<SaveCase>("c");
    const Console GB = Console::GB, SFC = Console::SFC, SMS = Console::SMS, MD = Console::MD;
    const std::uint64_t K = 1024, M = 1024 * 1024;
    const Write enable{0x0000, 0x0A}, disable{0x0000, 0x00};

    // No controller: the RAM answers on its address alone.
    QTest::newRow("gb rom: always enabled") << SaveCase{GB, "rom", 32 * K, 8 * K, {}, 0xA123, 0x123};
    QTest::newRow("gb rom: 2 KiB repeats") << SaveCase{GB, "rom", 32 * K, 2 * K, {}, 0xB923, 0x123};

    // MBC1 with 32 KiB: four banks, reachable in mode 1 only.
    QTest::newRow("mbc1: disabled at power-on") << SaveCase{GB, "mbc1", 1 * M, 32 * K, {}, 0xA000, kEmpty};
    QTest::newRow("mbc1: enabled, bank 0") << SaveCase{GB, "mbc1", 1 * M, 32 * K, {enable}, 0xA010, 0x10};
    QTest::newRow("mbc1: mode 1, bank 3") << SaveCase{
        GB, "mbc1", 1 * M, 32 * K, {enable, {0x6000, 1}, {0x4000, 3}}, 0xB000, 3 * 0x2000 + 0x1000};
    QTest::newRow("mbc1: mode 0 shows bank 0")
        << SaveCase{GB, "mbc1", 1 * M, 32 * K, {enable, {0x4000, 3}}, 0xA020, 0x20};
    QTest::newRow("mbc1: disabled again")
        << SaveCase{GB, "mbc1", 1 * M, 32 * K, {enable, {0x6000, 1}, {0x4000, 1}, disable}, 0xA000, kEmpty};
    QTest::newRow("mbc1: 0x0A only in the low bits enables")
        << SaveCase{GB, "mbc1", 1 * M, 32 * K, {{0x1FFF, 0x3A}}, 0xA010, 0x10};
    QTest::newRow("mbc1: 0x0B disables")
        << SaveCase{GB, "mbc1", 1 * M, 32 * K, {enable, {0x1000, 0x0B}}, 0xA010, kEmpty};
    QTest::newRow("mbc1: 8 KiB, bank 1 repeats bank 0")
        << SaveCase{GB, "mbc1", 1 * M, 8 * K, {enable, {0x6000, 1}, {0x4000, 1}}, 0xA040, 0x40};

    // MBC2: 512 cells of four bits on A0-A8; enable with A8 clear.
    QTest::newRow("mbc2: disabled") << SaveCase{GB, "mbc2", 256 * K, 512, {}, 0xA000, kEmpty};
    QTest::newRow("mbc2: enabled") << SaveCase{GB, "mbc2", 256 * K, 512, {enable}, 0xA1F0, 0x1F0};
    QTest::newRow("mbc2: cells repeat") << SaveCase{GB, "mbc2", 256 * K, 512, {enable}, 0xBE05, 0x005};
    QTest::newRow("mbc2: A8 set is no enable")
        << SaveCase{GB, "mbc2", 256 * K, 512, {{0x0100, 0x0A}}, 0xA000, kEmpty};

    // MBC3 with 32 KiB and no timer in its cartridge type: no clock (mbc3Clock has one).
    QTest::newRow("mbc3: bank 2") << SaveCase{
        GB, "mbc3", 1 * M, 32 * K, {enable, {0x4000, 2}}, 0xA100, 2 * 0x2000 + 0x100};
    QTest::newRow("mbc3: clock register undriven")
        << SaveCase{GB, "mbc3", 1 * M, 32 * K, {enable, {0x4000, 0x08}}, 0xA000, kEmpty};
    QTest::newRow("mbc3: disabled again")
        << SaveCase{GB, "mbc3", 1 * M, 32 * K, {enable, {0x4000, 2}, disable}, 0xA100, kEmpty};

    // MBC5 with 128 KiB: sixteen banks.
    QTest::newRow("mbc5: bank 15") << SaveCase{
        GB, "mbc5", 1 * M, 128 * K, {enable, {0x4000, 0x0F}}, 0xA200, 15 * 0x2000 + 0x200};
    QTest::newRow("mbc5: ROM bank register leaves the RAM bank")
        << SaveCase{GB, "mbc5", 1 * M, 128 * K, {enable, {0x4000, 5}, {0x2000, 9}}, 0xA000, 5 * 0x2000};
    QTest::newRow("mbc5: disabled again")
        << SaveCase{GB, "mbc5", 1 * M, 128 * K, {enable, {0x4000, 5}, disable}, 0xA000, kEmpty};
    QTest::newRow("mbc5: no save, nothing answers")
        << SaveCase{GB, "mbc5", 1 * M, 0, {enable}, 0xA000, kEmpty};

    // SFC LoROM: 32 KiB pages from bank 0x70; A15 high and other banks stay ROM.
    QTest::newRow("lorom: 8 KiB at 0x700000") << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0x700100, 0x100};
    QTest::newRow("lorom: 8 KiB repeats in its page")
        << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0x706100, 0x100};
    QTest::newRow("lorom: 64 KiB, bank 0x71") << SaveCase{SFC, "lorom", 1 * M, 64 * K, {}, 0x714000, 0xC000};
    QTest::newRow("lorom: 64 KiB, bank 0x7D repeats 0x71")
        << SaveCase{SFC, "lorom", 1 * M, 64 * K, {}, 0x7D4000, 0xC000};
    QTest::newRow("lorom: A23 not wired") << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0xF00100, 0x100};
    QTest::newRow("lorom: upper half is ROM")
        << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0x708000, kAsWithout};
    QTest::newRow("lorom: bank 0x7E is ROM")
        << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0x7E0000, kAsWithout};
    QTest::newRow("lorom: bank 0x6F is ROM")
        << SaveCase{SFC, "lorom", 1 * M, 8 * K, {}, 0x6F0000, kAsWithout};
    QTest::newRow("hirom: never reached") << SaveCase{SFC, "hirom", 1 * M, 8 * K, {}, 0x700000, kAsWithout};
    QTest::newRow("hirom: nor at 0x306000") << SaveCase{SFC, "hirom", 1 * M, 8 * K, {}, 0x306000, kAsWithout};

    // SMS Sega mapper: 0xFFFC bit 3 maps the RAM into slot 2, bit 2 its bank.
    QTest::newRow("sms: ROM until mapped") << SaveCase{SMS, "sega", 256 * K, 8 * K, {}, 0x8000, kAsWithout};
    QTest::newRow("sms: bank 0") << SaveCase{SMS, "sega", 256 * K, 32 * K, {{0xFFFC, 0x08}}, 0x8100, 0x100};
    QTest::newRow("sms: bank 1") << SaveCase{SMS, "sega", 256 * K, 32 * K, {{0xFFFC, 0x0C}}, 0x8100, 0x4100};
    QTest::newRow("sms: 8 KiB shows twice")
        << SaveCase{SMS, "sega", 256 * K, 8 * K, {{0xFFFC, 0x08}}, 0xA100, 0x100};
    QTest::newRow("sms: 16 KiB, bank 1 repeats bank 0")
        << SaveCase{SMS, "sega", 256 * K, 16 * K, {{0xFFFC, 0x0C}}, 0x9100, 0x1100};
    QTest::newRow("sms: 0x00 gives ROM back")
        << SaveCase{SMS, "sega", 256 * K, 8 * K, {{0xFFFC, 0x08}, {0xFFFC, 0x00}}, 0x8000, kAsWithout};

    // MD up to 2 MiB: odd bytes from 0x200000.
    QTest::newRow("md: first byte") << SaveCase{MD, "linear", 512 * K, 32 * K, {}, 0x200001, 0};
    QTest::newRow("md: last byte") << SaveCase{MD, "linear", 512 * K, 32 * K, {}, 0x20FFF9, 0x7FFC};
    QTest::newRow("md: even bytes undriven") << SaveCase{MD, "linear", 512 * K, 32 * K, {}, 0x200100, kEmpty};
    QTest::newRow("md: repeats") << SaveCase{MD, "linear", 512 * K, 32 * K, {}, 0x310001, 0};
    QTest::newRow("md: below is ROM") << SaveCase{MD, "linear", 512 * K, 32 * K, {}, 0x1FFFF0, kAsWithout};
    QTest::newRow("md: 2 MiB cartridge") << SaveCase{MD, "linear", 2 * M, 32 * K, {}, 0x200001, 0};
    QTest::newRow("md: 4 MiB keeps its ROM")
        << SaveCase{MD, "linear", 4 * M, 32 * K, {}, 0x200001, kAsWithout};
    QTest::newRow("md: no save, ROM repeats") << SaveCase{MD, "linear", 512 * K, 0, {}, 0x200000, kAsWithout};
}

// Four neighbouring bytes (MD: odd bytes) come from the expected place, so a whole bank moved.
void SaveRamTest::ramShows() {
    QFETCH(SaveCase, c);
    const std::vector<std::uint8_t> &rom = image(c.console, c.romSize);
    const auto cart =
        c.saveSize ? withSave(c.console, c.board, rom, c.saveSize) : board(c.console, c.board, rom);
    const auto plain = board(c.console, c.board, rom);
    QVERIFY(cart && plain && cart->save().size() == c.saveSize);
    for (const Write &w : c.writes) {
        cart->write(w.address, w.value);
        plain->write(w.address, w.value);
    }
    const std::vector<std::uint8_t> save = pattern(c.saveSize);
    const std::uint32_t stride = c.console == Console::MD ? 2 : 1;
    const std::uint8_t upper = QByteArray(c.board) == "mbc2" ? 0xF0 : 0x00;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t address = c.address + i * stride;
        const int expected = c.saveOffset == kEmpty       ? kUndriven
                             : c.saveOffset == kAsWithout ? plain->read(address)
                                                          : upper | save[(c.saveOffset + i) % save.size()];
        QCOMPARE(int(cart->read(address)), expected);
    }
}

// A write changes the cell a read at the same address shows, and nothing while the RAM is
// disabled or not mapped; MBC2 keeps four bits.
void SaveRamTest::writesReachTheRamOnlyWhileItAnswers() {
    struct Step {
        Console console;
        const char *board;
        std::size_t saveSize;
        std::vector<Write> writes;
        std::vector<std::pair<std::size_t, std::uint8_t>> changed; // save offset, new value
    };
    const Step steps[] = {
        {Console::GB,
         "mbc5",
         0x8000,
         {{0xA000, 0x11}, {0x0000, 0x0A}, {0x4000, 2}, {0xA001, 0x22}, {0x0000, 0x00}, {0xA002, 0x33}},
         {{0x4001, 0x22}}},
        {Console::GB, "mbc2", 0x200, {{0x0000, 0x0A}, {0xA003, 0x5C}}, {{3, 0xFC}}},
        {Console::SFC,
         "lorom",
         0x2000,
         {{0x700004, 0x44}, {0x708004, 0x55}, {0xF00005, 0x66}},
         {{4, 0x44}, {5, 0x66}}},
        {Console::SFC, "hirom", 0x2000, {{0x700004, 0x44}, {0x306004, 0x44}}, {}},
        {Console::SMS,
         "sega",
         0x8000,
         {{0x8000, 0x77}, {0xFFFC, 0x0C}, {0xBFFF, 0x88}, {0xFFFC, 0x00}, {0x8001, 0x99}},
         {{0x7FFF, 0x88}}},
    };
    for (const Step &step : steps) {
        const auto cart = withSave(step.console, step.board, image(step.console, 0x100000), step.saveSize);
        QVERIFY(cart);
        for (const Write &w : step.writes)
            cart->write(w.address, w.value);
        std::vector<std::uint8_t> expected = pattern(step.saveSize);
        for (const auto &change : step.changed)
            expected[change.first] = change.second;
        QVERIFY2(cart->save() == expected, step.board);
    }
}

// gb_bus_write reaches the registers and the RAM; the window shows the RAM at 0xA000.
void SaveRamTest::gbThroughTheReader() {
    using namespace devsim;
    Reader reader(board(Console::GB, "mbc1", image(Console::GB, 0x100000)));
    const std::vector<std::uint8_t> save = pattern(0x8000);
    QCOMPARE(reader.loadSave(save), std::string());
    command(reader, 0x02F0);
    command(reader, 0x0102);
    auto busWrite = [&reader](std::uint32_t address, std::uint32_t value) {
        command(reader, 0x0D02, {{"address", address}, {"value", value}});
    };
    std::vector<std::uint8_t> window(0x2000);
    QCOMPARE(reader.read(DeviceFile::Window, 0xA000, window.data(), window.size()), 0x2000LL);
    QCOMPARE(window, std::vector<std::uint8_t>(0x2000, 0xFF));

    busWrite(0x0000, 0x0A);
    busWrite(0x6000, 0x01);
    busWrite(0x4000, 0x02);
    busWrite(0xA7FF, 0xAB);
    QCOMPARE(reader.read(DeviceFile::Window, 0xA000, window.data(), window.size()), 0x2000LL);
    std::vector<std::uint8_t> expected(save.begin() + 0x4000, save.begin() + 0x6000);
    expected[0x7FF] = 0xAB;
    QCOMPARE(window, expected);
    busWrite(0x0000, 0x00);
    QCOMPARE(reader.read(DeviceFile::Window, 0xA000, window.data(), window.size()), 0x2000LL);
    QCOMPARE(window, std::vector<std::uint8_t>(0x2000, 0xFF));
    QCOMPARE(int(reader.save().at(0x47FF)), 0xAB);
}

// The window's SFC bus address reaches the RAM at bank 0x70, sfc_bus_write writes it.
void SaveRamTest::sfcThroughTheReader() {
    using namespace devsim;
    Reader reader(board(Console::SFC, "lorom", image(Console::SFC, 0x100000)));
    const std::vector<std::uint8_t> save = pattern(0x2000);
    QCOMPARE(reader.loadSave(save), std::string());
    command(reader, 0x010F);
    command(reader, 0x030F, {{"address", 0x700010}, {"value", 0x5A}});
    std::vector<std::uint8_t> window(0x8000);
    QCOMPARE(reader.read(DeviceFile::Window, 0x700000, window.data(), window.size()), 0x8000LL);
    std::vector<std::uint8_t> expected = save;
    expected[0x10] = 0x5A;
    for (std::size_t i = 0; i < window.size(); i += save.size())
        QVERIFY(std::equal(expected.begin(), expected.end(), window.begin() + std::ptrdiff_t(i)));
}

// An MBC3 whose cartridge type names a timer has a clock: a write sets a counting register, a
// latch (0x6000 <- 0x00, then 0x01) copies them all to what 0xA000 shows, and they count
// while not halted, carrying into minutes, hours, the nine-bit day and its carry bit.
void SaveRamTest::mbc3Clock() {
    std::vector<std::uint8_t> rom = image(Console::GB, 0x100000);
    rom[0x147] = 0x10; // MBC3+TIMER+RAM+BATTERY
    const auto cart = board(Console::GB, "mbc3", rom);
    QVERIFY(cart);
    cart->passTime(0);
    const auto set = [&cart](std::uint8_t reg, std::uint8_t value) {
        cart->write(0x4000, reg);
        cart->write(0xA000, value);
    };
    const auto latch = [&cart] {
        cart->write(0x6000, 0x00);
        cart->write(0x6000, 0x01);
    };
    const auto shown = [&cart] {
        QList<int> values;
        for (std::uint8_t reg = 0x08; reg <= 0x0C; ++reg) {
            cart->write(0x4000, reg);
            values << cart->read(0xA000);
        }
        return values;
    };
    QCOMPARE(shown(), (QList<int>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF})); // the RAM and clock are disabled
    cart->write(0x0000, 0x0A);
    set(0x0C, 0x40); // halted while it is set
    set(0x08, 58);
    set(0x09, 59);
    set(0x0A, 23);
    set(0x0B, 0xFF);
    set(0x0C, 0x41);                                // day 511, halted
    QCOMPARE(shown(), (QList<int>{0, 0, 0, 0, 0})); // nothing latched yet
    latch();
    QCOMPARE(shown(), (QList<int>{58, 59, 23, 0xFF, 0x41}));
    cart->passTime(10);
    latch();
    QCOMPARE(shown(), (QList<int>{58, 59, 23, 0xFF, 0x41}));

    set(0x0C, 0x01); // running
    cart->passTime(2);
    QCOMPARE(shown(), (QList<int>{58, 59, 23, 0xFF, 0x41})); // until the next latch
    latch();
    QCOMPARE(shown(), (QList<int>{0, 0, 0, 0, 0x80})); // day 512 is day 0 with the carry
    cart->passTime(3);
    cart->write(0x6000, 0x01); // 0x01 without 0x00 before it latches nothing
    QCOMPARE(shown(), (QList<int>{0, 0, 0, 0, 0x80}));
    latch();
    QCOMPARE(shown(), (QList<int>{3, 0, 0, 0, 0x80}));

    // A RAM bank selected again shows the RAM, not the clock.
    QCOMPARE(cart->loadSave(pattern(0x2000)), std::string());
    cart->write(0x4000, 0x00);
    QCOMPARE(int(cart->read(0xA001)), int(pattern(0x2000)[1]));

    // Without a timer in its cartridge type, an MBC3 has no clock.
    rom[0x147] = 0x13;
    const auto plain = board(Console::GB, "mbc3", rom);
    plain->write(0x0000, 0x0A);
    plain->write(0x4000, 0x08);
    QCOMPARE(int(plain->read(0xA000)), int(kUndriven));
}

void SaveRamTest::refusedSaves_data() {
    QTest::addColumn<int>("console");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("size");
    QTest::newRow("GBA has none") << int(Console::GBA) << "rom" << 0x8000;
    QTest::newRow("SMS without a mapper has none") << int(Console::SMS) << "rom" << 0x2000;
    QTest::newRow("not a power of two") << int(Console::GB) << "mbc5" << 0x3000;
    QTest::newRow("empty") << int(Console::GB) << "mbc5" << 0;
    QTest::newRow("beyond MBC1's banks") << int(Console::GB) << "mbc1" << 0x10000;
    QTest::newRow("beyond MBC2's cells") << int(Console::GB) << "mbc2" << 0x400;
    QTest::newRow("beyond two SMS banks") << int(Console::SMS) << "sega" << 0x10000;
}

void SaveRamTest::refusedSaves() {
    QFETCH(int, console);
    QFETCH(QString, board);
    QFETCH(int, size);
    const Console c = Console(console);
    devsim::Reader reader(bankprobe::board(c, qPrintable(board), image(c, 0x8000)));
    QVERIFY(!reader.loadSave(pattern(std::size_t(size))).empty());
    QVERIFY(reader.save().empty());
    QCOMPARE(devsim::Reader().loadSave(pattern(0x2000)), std::string("the slot is empty"));
}

QTEST_APPLESS_MAIN(SaveRamTest)
#include "test_save_ram.moc"
