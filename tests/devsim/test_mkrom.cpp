// Synthetic images: headers a real console would accept, distinct stamped banks, forged CRCs.
#include "devsim/checksums.h"
#include "devsim/mkrom/builder.h"

#include <QtTest>

#include <set>

using namespace devsim;
using Bytes = std::vector<std::uint8_t>;

namespace {

QByteArray text(const Bytes &image, std::size_t at, std::size_t length) {
    return QByteArray(reinterpret_cast<const char *>(image.data() + at), int(length));
}

std::uint16_t littleEndian16(const Bytes &image, std::size_t at) {
    return std::uint16_t(image[at] | (image[at + 1] << 8));
}

} // namespace

class MkromTest : public QObject {
    Q_OBJECT

private slots:
    void gameBoyHeader();
    void gbaHeader();
    void snesHeader_data();
    void snesHeader();
    void smallerHeaders();
    void mdHeaderCanLie();
    void smsSizeCode_data();
    void smsSizeCode();
    void everyBlockIsStampedAndDistinct();
    void forgeCrc_data();
    void forgeCrc();
};

void MkromTest::gameBoyHeader() {
    mkrom::ImageSpec wanted;
    wanted.console = Console::GB;
    wanted.size = 0x100000;
    wanted.title = "PANTOGRAB DEMO";
    wanted.gbCgbFlag = 0x80;
    wanted.gbRamCode = 0x03;
    const Bytes image = mkrom::buildImage(wanted);
    QCOMPARE(crc32(image.data() + 0x104, 48), 0x46195417u);
    QCOMPARE(text(image, 0x134, 16), QByteArray("PANTOGRAB DEMO\0\x80", 16));
    QCOMPARE(int(image[0x147]), 0x19); // MBC5 above 32 KiB
    QCOMPARE(int(image[0x148]), 0x05); // 1 MiB
    QCOMPARE(int(image[0x149]), 0x03);
    std::uint8_t x = 0;
    for (int i = 0x134; i <= 0x14C; ++i)
        x = std::uint8_t(x - image[i] - 1);
    QCOMPARE(int(image[0x14D]), int(x));
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
        sum = std::uint16_t(sum + (i == 0x14E || i == 0x14F ? 0 : image[i]));
    QCOMPARE(int((image[0x14E] << 8) | image[0x14F]), int(sum));

    // The worked example: 25 zero header bytes check as 0xE7.
    Bytes zeros(0x150, 0);
    QCOMPARE(int(mkrom::gbHeaderChecksum(zeros.data())), 0xE7);
    wanted.size = 0x8000;
    QCOMPARE(int(mkrom::buildImage(wanted)[0x147]), 0x00);
}

void MkromTest::gbaHeader() {
    mkrom::ImageSpec wanted;
    wanted.console = Console::GBA;
    wanted.size = 0x400000;
    wanted.gameCode = "BQJE";
    const Bytes image = mkrom::buildImage(wanted);
    QCOMPARE(crc32(image.data() + 4, 156), 0xD0BEB55Eu);
    QCOMPARE(text(image, 0xAC, 4), QByteArray("BQJE"));
    QCOMPARE(int(image[0xB2]), 0x96);
    std::uint8_t sum = 0;
    for (int i = 0xA0; i <= 0xBC; ++i)
        sum = std::uint8_t(sum + image[i]);
    QCOMPARE(int(std::uint8_t(sum + image[0xBD] + 0x19)), 0);
    // Worked example: only 0x96 set gives 0x51.
    Bytes bare(0xC0, 0);
    bare[0xB2] = 0x96;
    QCOMPARE(int(mkrom::gbaComplementCheck(bare.data())), 0x51);
}

void MkromTest::snesHeader_data() {
    QTest::addColumn<int>("map");
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<qulonglong>("header");
    QTest::addColumn<int>("mapMode");
    QTest::addColumn<int>("sizeExponent");
    QTest::newRow("LoROM 1 MiB") << int(mkrom::SfcMap::LoRom) << 0x100000ull << 0x7FC0ull << 0x20 << 0x0A;
    QTest::newRow("HiROM 4 MiB") << int(mkrom::SfcMap::HiRom) << 0x400000ull << 0xFFC0ull << 0x21 << 0x0C;
    QTest::newRow("LoROM 12 Mbit") << int(mkrom::SfcMap::LoRom) << 0x180000ull << 0x7FC0ull << 0x20 << 0x0B;
    QTest::newRow("ExHiROM 6 MiB") << int(mkrom::SfcMap::ExHiRom) << 0x600000ull << 0x40FFC0ull << 0x25
                                   << 0x0D;
}

void MkromTest::snesHeader() {
    QFETCH(int, map);
    QFETCH(qulonglong, size);
    QFETCH(qulonglong, header);
    QFETCH(int, mapMode);
    QFETCH(int, sizeExponent);
    mkrom::ImageSpec wanted;
    wanted.console = Console::SFC;
    wanted.size = size;
    wanted.sfcMap = mkrom::SfcMap(map);
    wanted.title = "PANTOGRAB";
    wanted.sfcRamExponent = 3;
    const Bytes image = mkrom::buildImage(wanted);
    QCOMPARE(text(image, header, 21), QByteArray("PANTOGRAB            "));
    QCOMPARE(int(image[header + 0x15]), mapMode);
    QCOMPARE(int(image[header + 0x17]), sizeExponent);
    QCOMPARE(int(image[header + 0x18]), 3);
    const std::uint16_t complement = littleEndian16(image, header + 0x1C);
    const std::uint16_t checksum = littleEndian16(image, header + 0x1E);
    QCOMPARE(int(complement ^ checksum), 0xFFFF);
    // The sum covers the image as it mirrors up to a power of two: a size of P + R (P and R
    // powers of two) counts the last R bytes P / R times.
    std::uint64_t lower = 1;
    while (lower * 2 <= size)
        lower *= 2;
    const std::uint64_t rest = size - lower;
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
        sum = std::uint16_t(sum + image[i] * (i >= lower && rest ? lower / rest : 1));
    QCOMPARE(int(checksum), int(sum));
}

void MkromTest::smallerHeaders() {
    const Bytes md = mkrom::buildImage(Console::MD, 0x80000);
    QCOMPARE(text(md, 0x100, 4), QByteArray("SEGA"));
    QCOMPARE(int((md[0x1A4] << 24) | (md[0x1A5] << 16) | (md[0x1A6] << 8) | md[0x1A7]), 0x7FFFF);
    std::uint16_t mdSum = 0;
    for (std::size_t i = 0x200; i < md.size(); i += 2)
        mdSum = std::uint16_t(mdSum + ((md[i] << 8) | md[i + 1]));
    QCOMPARE(int((md[0x18E] << 8) | md[0x18F]), int(mdSum));

    const Bytes sms = mkrom::buildImage(Console::SMS, 0x40000);
    QCOMPARE(text(sms, 0x7FF0, 8), QByteArray("TMR SEGA"));
    QCOMPARE(int(sms[0x7FFF]), 0x40); // export, 256 KiB
    std::uint16_t smsSum = 0;
    for (std::size_t i = 0; i < sms.size(); ++i)
        smsSum = std::uint16_t(smsSum + (i >= 0x7FF0 && i < 0x8000 ? 0 : sms[i]));
    QCOMPARE(int(littleEndian16(sms, 0x7FFA)), int(smsSum));
    QCOMPARE(text(mkrom::buildImage(Console::SMS, 0x4000), 0x3FF0, 8), QByteArray("TMR SEGA"));

    mkrom::ImageSpec msx;
    msx.console = Console::MSX;
    msx.size = 0x4000;
    msx.msxPage = 0x8000;
    const Bytes basic = mkrom::buildImage(msx);
    QCOMPARE(text(basic, 0, 2), QByteArray("AB"));
    QCOMPARE(int(littleEndian16(basic, 2)), 0x8010);
}

void MkromTest::mdHeaderCanLie() {
    mkrom::ImageSpec wanted;
    wanted.console = Console::MD;
    wanted.size = 0x100000;
    wanted.title = "DOMESTIC";
    wanted.mdOverseasTitle = "OVERSEAS";
    wanted.mdSystem = "SEGA GENESIS";
    wanted.mdSerial = "GM T-12345 -01";
    wanted.mdRomStart = 0x10;
    wanted.mdRomEnd = 0x3FFFFF;
    wanted.mdChecksum = 0x1234;
    wanted.mdRegion = "U";
    const Bytes image = mkrom::buildImage(wanted);
    QCOMPARE(text(image, 0x100, 16), QByteArray("SEGA GENESIS    "));
    QCOMPARE(text(image, 0x120, 48), QByteArray("DOMESTIC").leftJustified(48, ' '));
    QCOMPARE(text(image, 0x150, 48), QByteArray("OVERSEAS").leftJustified(48, ' '));
    QCOMPARE(text(image, 0x180, 14), QByteArray("GM T-12345 -01"));
    QCOMPARE(text(image, 0x18E, 2), QByteArray("\x12\x34", 2));
    QCOMPARE(text(image, 0x1A0, 8), QByteArray("\x00\x00\x00\x10\x00\x3F\xFF\xFF", 8));
    QCOMPARE(text(image, 0x1F0, 16), QByteArray("U               "));
}

void MkromTest::smsSizeCode_data() {
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<int>("given"); // -1: from the size
    QTest::addColumn<int>("code");
    QTest::addColumn<qulonglong>("range"); // of the checksum
    QTest::newRow("32 KiB") << 0x8000ull << -1 << 0xC << 0x8000ull;
    QTest::newRow("128 KiB") << 0x20000ull << -1 << 0xF << 0x20000ull;
    QTest::newRow("432 KiB names 256") << 0x6C000ull << -1 << 0x0 << 0x40000ull;
    QTest::newRow("512 KiB") << 0x80000ull << -1 << 0x1 << 0x80000ull;
    QTest::newRow("512 KiB saying 128") << 0x80000ull << 0xF << 0xF << 0x20000ull;
    QTest::newRow("32 KiB saying 256") << 0x8000ull << 0x0 << 0x0 << 0x8000ull;
}

void MkromTest::smsSizeCode() {
    QFETCH(qulonglong, size);
    QFETCH(int, given);
    QFETCH(int, code);
    QFETCH(qulonglong, range);
    mkrom::ImageSpec wanted;
    wanted.console = Console::SMS;
    wanted.size = size;
    if (given >= 0)
        wanted.smsSizeCode = std::uint8_t(given);
    wanted.smsRegion = 0x3;
    const Bytes image = mkrom::buildImage(wanted);
    QCOMPARE(text(image, 0x7FF0, 8), QByteArray("TMR SEGA"));
    QCOMPARE(int(image[0x7FFF]), 0x30 | code);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < range; ++i)
        sum = std::uint16_t(sum + (i >= 0x7FF0 && i < 0x8000 ? 0 : image[i]));
    QCOMPARE(int(littleEndian16(image, 0x7FFA)), int(sum));
}

void MkromTest::everyBlockIsStampedAndDistinct() {
    mkrom::ImageSpec wanted;
    wanted.console = Console::MSX;
    wanted.size = 0x200000;
    const Bytes image = mkrom::buildImage(wanted);
    std::set<std::uint32_t> crcs;
    for (std::size_t block = 0; block < image.size(); block += 0x2000) {
        QCOMPARE(text(image, block + mkrom::kStampOffset, 15), QByteArray(mkrom::bankStamp(block).c_str()));
        crcs.insert(crc32(image.data() + block, 0x2000));
    }
    QCOMPARE(crcs.size(), image.size() / 0x2000);
    QCOMPARE(QString::fromStdString(mkrom::bankStamp(0x4A000)), QString("PGB BANK 0012.B"));
    wanted.seed = 2;
    QVERIFY(mkrom::buildImage(wanted) != image);
}

void MkromTest::forgeCrc_data() {
    QTest::addColumn<qulonglong>("length");
    QTest::addColumn<qulonglong>("patch");
    QTest::addColumn<uint>("target");
    QTest::newRow("8 KiB block, middle") << 0x2000ull << 0x1000ull << 0x12345678u;
    QTest::newRow("patch at the start") << 0x2000ull << 0ull << 0u;
    QTest::newRow("patch at the end") << 0x2000ull << 0x1FFCull << 0xFFFFFFFFu;
    QTest::newRow("just the patch") << 4ull << 0ull << 0xCBF43926u;
    QTest::newRow("whole 1 MiB image") << 0x100000ull << 0xFF000ull << 0xDEADBEEFu;
}

void MkromTest::forgeCrc() {
    QFETCH(qulonglong, length);
    QFETCH(qulonglong, patch);
    QFETCH(uint, target);
    Bytes data = mkrom::buildImage(Console::GBA, std::max<std::uint64_t>(length, 0x2000));
    data.resize(length);
    const Bytes before = data;
    mkrom::forgeCrc32(data.data(), data.size(), patch, target);
    QCOMPARE(crc32(data.data(), data.size()), std::uint32_t(target));
    QVERIFY(std::equal(data.begin(), data.begin() + patch, before.begin()));
    QVERIFY(std::equal(data.begin() + patch + 4, data.end(), before.begin() + patch + 4));
    QVERIFY_EXCEPTION_THROWN(mkrom::forgeCrc32(data.data(), data.size(), length - 3, 0),
                             std::invalid_argument);
}

QTEST_APPLESS_MAIN(MkromTest)
#include "test_mkrom.moc"
