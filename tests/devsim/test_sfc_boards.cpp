// Super Famicom boards against the hardware: which ROM bank each 24-bit bus address reaches,
// and the 48 Mbit board's page registers.
#include "bank_probe.h"

using namespace bankprobe;

class SfcBoardsTest : public QObject {
    Q_OBJECT

private slots:
    void busAddresses_data();
    void busAddresses();
    void headerNamesTheBoard_data();
    void headerNamesTheBoard();
    void pagesThroughTheReader();
};

void SfcBoardsTest::busAddresses_data() {
    QTest::addColumn<MapperCase>("c");
    const std::uint32_t K64 = 0x10000;

    // LoROM: 32 KiB per bank; A15 and A23 are not wired.
    QTest::newRow("lorom: bank 0, both halves")
        << MapperCase{"lorom", M1, {}, {{0x000000, K32, 0}, {0x008000, K32, 0}}};
    QTest::newRow("lorom: bank n is 32 KiB bank n")
        << MapperCase{"lorom", M1, {}, {{0x050000, K32, 5}, {0x1F8000, K32, 0x1F}}};
    QTest::newRow("lorom: A23 ignored")
        << MapperCase{"lorom", M1, {}, {{0x850000, K32, 5}, {0xC18000, K32, 0x01}}};
    QTest::newRow("lorom: banks wrap at the ROM") << MapperCase{"lorom", M1, {}, {{0x7F0000, K32, 0x1F}}};
    QTest::newRow("lorom: 0x007F52 is no register")
        << MapperCase{"lorom", 4 * M1, {{0x007F52, 0}, {0x007F52, 1}}, {{0x400000, K32, 0x40}}};

    // HiROM: 64 KiB per bank, A22 and A23 not wired.
    QTest::newRow("hirom: banks 0xC0 and up")
        << MapperCase{"hirom", 4 * M1, {}, {{0xC00000, K64, 0}, {0xC10000, K64, 1}, {0xFF0000, K64, 0x3F}}};
    QTest::newRow("hirom: 0x40-0x7F and 0x00-0x3F repeat them")
        << MapperCase{"hirom", 4 * M1, {}, {{0x410000, K64, 1}, {0x000000, K64, 0}, {0x3F0000, K64, 0x3F}}};

    // ExHiROM: A23 inverted to A22. 48 Mbit: 4 MiB, then the last 2 MiB twice.
    QTest::newRow("exhirom: 0xC0-0xFF hold the first 4 MiB")
        << MapperCase{"exhirom", 6 * M1, {}, {{0xC00000, K64, 0}, {0xFF0000, K64, 0x3F}}};
    QTest::newRow("exhirom: 0x40-0x7F and 0x00-0x3F the rest") << MapperCase{
        "exhirom", 6 * M1, {}, {{0x400000, K64, 0x40}, {0x000000, K64, 0x40}, {0x5F0000, K64, 0x5F}}};
    QTest::newRow("exhirom: 48 Mbit repeats its last 2 MiB")
        << MapperCase{"exhirom", 6 * M1, {}, {{0x600000, K64, 0x40}, {0x7F0000, K64, 0x5F}}};

    // 48 Mbit board: 0x4804-0x4807 pick the 1 MiB pages of banks 0xC0-0xFF; 0x00-0x3F:8000 show
    // the first 2 MiB LoROM style.
    QTest::newRow("sdd1: power-on pages") << MapperCase{
        "sdd1", 6 * M1, {}, {{0xC00000, M1, 0}, {0xD00000, M1, 1}, {0xE00000, M1, 2}, {0xF00000, M1, 3}}};
    QTest::newRow("sdd1: 0x4804 pages banks 0xC0-0xCF")
        << MapperCase{"sdd1", 6 * M1, {{0x004804, 5}}, {{0xC00000, M1, 5}, {0xD00000, M1, 1}}};
    QTest::newRow("sdd1: registers in banks 0x80-0xBF too")
        << MapperCase{"sdd1", 6 * M1, {{0xBF4807, 4}}, {{0xF00000, M1, 4}}};
    QTest::newRow("sdd1: not in banks 0x40-0x7F")
        << MapperCase{"sdd1", 6 * M1, {{0x404804, 5}}, {{0xC00000, M1, 0}}};
    QTest::newRow("sdd1: four page bits")
        << MapperCase{"sdd1", 6 * M1, {{0x004804, 0x14}}, {{0xC00000, M1, 4}}};
    QTest::newRow("sdd1: page 6 is page 4 again")
        << MapperCase{"sdd1", 6 * M1, {{0x004804, 6}}, {{0xC00000, M1, 4}}};
    QTest::newRow("sdd1: LoROM area") << MapperCase{
        "sdd1", 6 * M1, {{0x004804, 5}}, {{0x008000, K32, 0}, {0x3F8000, K32, 0x3F}, {0x808000, K32, 0}}};
    QTest::newRow("sdd1: bit 7 of 0x4805 folds banks 0x20-0x3F") << MapperCase{
        "sdd1", 6 * M1, {{0x004805, 0x80}}, {{0x218000, K32, 1}, {0xA18000, K32, 0x21}, {0xD00000, M1, 0}}};
    QTest::newRow("sdd1: nothing else answers") << MapperCase{
        "sdd1", 6 * M1, {}, {{0x000000, K32, kEmpty}, {0x400000, K64, kEmpty}, {0x7F0000, K64, kEmpty}}};
}

void SfcBoardsTest::busAddresses() {
    QFETCH(MapperCase, c);
    run(Console::SFC, c);
}

void SfcBoardsTest::headerNamesTheBoard_data() {
    QTest::addColumn<int>("map");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("board");
    const int LoRom = int(devsim::mkrom::SfcMap::LoRom), HiRom = int(devsim::mkrom::SfcMap::HiRom);
    QTest::newRow("LoROM") << LoRom << 0x00 << int(M1) << "lorom";
    QTest::newRow("HiROM") << HiRom << 0x02 << int(4 * M1) << "hirom";
    QTest::newRow("ExHiROM") << int(devsim::mkrom::SfcMap::ExHiRom) << 0x02 << int(6 * M1) << "exhirom";
    QTest::newRow("LoROM with an S-DD1") << LoRom << 0x45 << int(6 * M1) << "sdd1";
}

void SfcBoardsTest::headerNamesTheBoard() {
    QFETCH(int, map);
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QString, board);
    devsim::mkrom::ImageSpec wanted;
    wanted.console = Console::SFC;
    wanted.size = std::uint64_t(size);
    wanted.sfcMap = devsim::mkrom::SfcMap(map);
    wanted.sfcType = std::uint8_t(type);
    const devsim::BoardInfo *info =
        devsim::defaultBoard(Console::SFC, devsim::Rom(devsim::mkrom::buildImage(wanted)));
    QCOMPARE(QString(info ? info->name : ""), board);
}

// The bus write and the A23 latch of the reader reach the board: each 1 MiB page of the
// 48 Mbit board, put into banks 0xC0-0xCF by 0x004804, reads back through the window.
void SfcBoardsTest::pagesThroughTheReader() {
    using namespace devsim;
    const std::vector<std::uint8_t> &bytes = image(Console::SFC, 6 * M1);
    Reader reader(board(Console::SFC, "sdd1", bytes));
    command(reader, 0x010F);
    std::vector<std::uint8_t> window(M1);
    for (std::uint32_t page = 0; page < 6; ++page) {
        command(reader, 0x030F, {{"address", 0x004804}, {"value", page}});
        command(reader, 0x040F, {{"a23", 1}});
        QCOMPARE(reader.read(DeviceFile::Window, 0x400000, window.data(), window.size()), (long long)M1);
        QVERIFY2(std::equal(window.begin(), window.end(), bytes.begin() + page * M1),
                 qPrintable(QString::number(page)));
    }
    command(reader, 0x040F, {{"a23", 0}});
    QCOMPARE(reader.read(DeviceFile::Window, 0x00FFC0, window.data(), 32), 32LL);
    QVERIFY(std::equal(window.begin(), window.begin() + 32, bytes.begin() + 0x7FC0));
}

QTEST_APPLESS_MAIN(SfcBoardsTest)
#include "test_sfc_boards.moc"
