// Master System boards against the hardware: mapper register writes, then which 16 KiB bank
// each slot shows.
#include "bank_probe.h"

using namespace bankprobe;

class SmsBoardsTest : public QObject {
    Q_OBJECT

private slots:
    void bankSlots_data();
    void bankSlots();
    void firstKilobyteStaysBankZero();
    void registersReachThroughTheReader();
};

void SmsBoardsTest::bankSlots_data() {
    QTest::addColumn<MapperCase>("c");
    const std::uint64_t K = 1024;

    // Power-on banks are 0, 1, 2; slot 0 is probed in its upper half, above the fixed 1 KiB.
    QTest::newRow("sega: power-on") << MapperCase{
        "sega", 256 * K, {}, {{0x2000, K8, 1}, {0x4000, K16, 1}, {0x8000, K16, 2}, {0xC000, K16, kEmpty}}};
    QTest::newRow("sega: three slots")
        << MapperCase{"sega",
                      512 * K,
                      {{0xFFFD, 7}, {0xFFFE, 0x1E}, {0xFFFF, 0x1F}},
                      {{0x2000, K8, 15}, {0x4000, K16, 0x1E}, {0x8000, K16, 0x1F}}};
    QTest::newRow("sega: bank 0x7F is 0x3F")
        << MapperCase{"sega", 1024 * K, {{0xFFFF, 0x7F}}, {{0x8000, K16, 0x3F}}};
    QTest::newRow("sega: banks wrap at the ROM")
        << MapperCase{"sega", 128 * K, {{0xFFFE, 9}, {0xFFFF, 0x20}}, {{0x4000, K16, 1}, {0x8000, K16, 0}}};
    QTest::newRow("sega: 32 KiB, bank 2 is bank 0") << MapperCase{"sega", 32 * K, {}, {{0x8000, K16, 0}}};
    QTest::newRow("sega: 512 KiB, bank 32 is bank 0")
        << MapperCase{"sega", 512 * K, {{0xFFFF, 32}}, {{0x8000, K16, 0}}};
    QTest::newRow("sega: 432 KiB, bank 26")
        << MapperCase{"sega", 432 * K, {{0xFFFE, 26}, {0xFFFF, 27}}, {{0x4000, K16, 26}}};
    QTest::newRow("sega: RAM enable takes slot 2") << MapperCase{
        "sega", 256 * K, {{0xFFFF, 5}, {0xFFFC, 0x08}}, {{0x4000, K16, 1}, {0x8000, K16, kEmpty}}};
    QTest::newRow("sega: RAM disable gives it back")
        << MapperCase{"sega", 256 * K, {{0xFFFF, 5}, {0xFFFC, 0x08}, {0xFFFC, 0x00}}, {{0x8000, K16, 5}}};
    QTest::newRow("sega: RAM mirror 0xDFFF is no register")
        << MapperCase{"sega", 256 * K, {{0xDFFF, 5}}, {{0x8000, K16, 2}}};

    // No mapper: the chip repeats through the cartridge area; writes reach nothing.
    QTest::newRow("rom: 8 KiB repeats") << MapperCase{"rom", 8 * K, {}, {{0x6000, K8, 0}, {0xA000, K8, 0}}};
    QTest::newRow("rom: 16 KiB repeats")
        << MapperCase{"rom", 16 * K, {}, {{0x4000, K16, 0}, {0x8000, K16, 0}}};
    QTest::newRow("rom: 32 KiB, slot 2 repeats slot 0")
        << MapperCase{"rom", 32 * K, {{0xFFFF, 1}}, {{0x4000, K16, 1}, {0x8000, K16, 0}}};
    QTest::newRow("rom: 48 KiB linear") << MapperCase{
        "rom", 48 * K, {{0xFFFD, 2}}, {{0x0000, K16, 0}, {0x8000, K16, 2}, {0xC000, K16, kEmpty}}};
}

void SmsBoardsTest::bankSlots() {
    QFETCH(MapperCase, c);
    run(Console::SMS, c);
}

void SmsBoardsTest::firstKilobyteStaysBankZero() {
    const std::vector<std::uint8_t> &bytes = image(Console::SMS, 0x40000);
    const auto cart = board(Console::SMS, "sega", bytes);
    cart->write(0xFFFD, 5);
    QCOMPARE(readBytes(*cart, 0x0000, 0x400),
             QByteArray(reinterpret_cast<const char *>(bytes.data()), 0x400));
    QCOMPARE(readBytes(*cart, 0x0400, 0x3C00),
             QByteArray(reinterpret_cast<const char *>(bytes.data()) + 5 * K16 + 0x400, 0x3C00));
}

// sms_bus_write carries a 32-bit address and a count; the board sees the Z80 address.
void SmsBoardsTest::registersReachThroughTheReader() {
    using namespace devsim;
    const std::vector<std::uint8_t> &bytes = image(Console::SMS, 0x40000);
    Reader reader(board(Console::SMS, "sega", bytes));
    command(reader, 0x0112);
    command(reader, 0x0312, {{"address", 0xFFFE}, {"count", 1}, {"value", 6}});
    command(reader, 0x0312, {{"address", 0xFFFF}, {"count", 1}, {"value", 7}});
    std::vector<std::uint8_t> window(0x8000);
    QCOMPARE(reader.read(DeviceFile::Window, 0x4000, window.data(), window.size()), 0x8000LL);
    QVERIFY(std::equal(window.begin(), window.end(), bytes.begin() + 6 * K16));
}

QTEST_APPLESS_MAIN(SmsBoardsTest)
#include "test_sms_boards.moc"
