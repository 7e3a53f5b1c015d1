// Super Famicom header decoding: map-mode classes, the ROM-size rules of the boards whose size
// byte does not tell, save RAM with the Super FX exceptions, and the title.
#include "sfc/sfc_cartridge.h"

#include <QtTest>

#include <map>
#include <vector>

using namespace pantograb::sfc;

namespace {

constexpr std::uint32_t M = kMbit;

// The single bytes a case's cartridge answers at 0x00:FFD8, 0x00:7FDA and 0x00:7FBD.
struct OneByteReads {
    int ramExponent = 0;
    int developer = 0;
    int expansionRam = 0;
};

struct HeaderCase {
    int mapMode;
    int type;
    int romExponent;
    QByteArray title; // padded with blanks to 21 bytes
    OneByteReads bytes;
    std::uint32_t romBytes;
    int mapType;
    std::uint32_t ramBytes;
    std::vector<std::uint32_t> reads; // the one-byte reads, in order
};

std::vector<std::uint8_t> header_block(const HeaderCase &c) {
    std::vector<std::uint8_t> block(kHeaderBlockSize, 0);
    auto at = [&block](std::uint32_t address) -> std::uint8_t & {
        return block[address - kHeaderBlockAddress];
    };
    const QByteArray title = c.title.leftJustified(kTitleLength, ' ');
    std::copy(title.begin(), title.end(), &at(kTitleAddress));
    at(kMapModeAddress) = std::uint8_t(c.mapMode);
    at(kTypeAddress) = std::uint8_t(c.type);
    at(kRomExponentAddress) = std::uint8_t(c.romExponent);
    // Decoding must not take these from the block: they hold other values here.
    at(kRamExponentAddress) = 0x0A;
    return block;
}

} // namespace

Q_DECLARE_METATYPE(HeaderCase)

class SfcHeaderTest : public QObject {
    Q_OBJECT

private slots:
    void decodes_data() {
        QTest::addColumn<HeaderCase>("c");
        const std::vector<std::uint32_t> ramByte{kRamExponentAddress};
        const std::vector<std::uint32_t> noExtendedHeader{kDeveloperAddress};
        const std::vector<std::uint32_t> extendedHeader{kDeveloperAddress, kExpansionRamAddress};
        const OneByteReads ram8k{3, 0, 0};

        // Map modes: bit 0 decides from 0x20 to 0x3F, except ExHiROM 0x35.
        QTest::newRow("0x20 LoROM") << HeaderCase{0x20, 0x02, 0x09, "", ram8k, 4 * M, kLoRom, 8192, ramByte};
        QTest::newRow("0x21 HiROM") << HeaderCase{0x21, 0x02, 0x0A, "", ram8k, 8 * M, kHiRom, 8192, ramByte};
        QTest::newRow("0x30 fast LoROM") << HeaderCase{0x30, 0x00, 0x0B, "", {}, 16 * M, kLoRom, 0, ramByte};
        QTest::newRow("0x35 ExHiROM selects HIROM")
            << HeaderCase{0x35, 0x02, 0x0D, "", ram8k, 64 * M, kHiRom, 8192, ramByte};
        QTest::newRow("0x3A HiROM") << HeaderCase{0x3A, 0x02, 0x0C, "", ram8k, 32 * M, kHiRom, 8192, ramByte};
        QTest::newRow("0x00 LoROM") << HeaderCase{0x00, 0x00, 0x08, "", {}, 2 * M, kLoRom, 0, ramByte};
        QTest::newRow("0xFF LoROM") << HeaderCase{0xFF, 0x00, 0x08, "", {}, 2 * M, kLoRom, 0, ramByte};

        // The 48 Mbit board is read through its page registers, which the LoROM choice drives,
        // whatever its map mode and size byte say.
        QTest::newRow("type 0x45") << HeaderCase{0x31, 0x45, 0x08, "", ram8k, 48 * M, kLoRom, 8192, ramByte};

        // CX4: the tenth title character tells 12 or 16 Mbit.
        QTest::newRow("0xF3 '2'") << HeaderCase{0x20,   0xF3,   0x0B, "ROCKMAN X2", {},
                                                12 * M, kLoRom, 0,    ramByte};
        QTest::newRow("0xF3 '3'") << HeaderCase{0x20,   0xF3,   0x0B, "ROCKMAN X3", {},
                                                16 * M, kLoRom, 0,    ramByte};
        QTest::newRow("0xF3 other") << HeaderCase{0x20, 0xF3, 0x0B, "ROCKMAN XX", {}, 0, kLoRom, 0, ramByte};

        // SPC7110: sizes only with a special map mode.
        QTest::newRow("0xF5 with 0x3A")
            << HeaderCase{0x3A, 0xF5, 0x0C, "", ram8k, 24 * M, kHiRom, 8192, ramByte};
        QTest::newRow("0xF5 with 0x20")
            << HeaderCase{0x20, 0xF5, 0x0A, "", ram8k, 8 * M, kLoRom, 8192, ramByte};
        QTest::newRow("0xF9 with 0x3A")
            << HeaderCase{0x3A, 0xF9, 0x0D, "", ram8k, 40 * M, kHiRom, 8192, ramByte};
        QTest::newRow("0xF9 with 0x20")
            << HeaderCase{0x20, 0xF9, 0x0A, "", ram8k, 8 * M, kLoRom, 8192, ramByte};

        // The size byte: 2^R KiB from R = 7 to 21.
        QTest::newRow("R 0") << HeaderCase{0x20, 0x00, 0, "", {}, 0, kLoRom, 0, ramByte};
        QTest::newRow("R 6") << HeaderCase{0x20, 0x00, 6, "", {}, 0, kLoRom, 0, ramByte};
        QTest::newRow("R 7") << HeaderCase{0x20, 0x00, 7, "", {}, 1 * M, kLoRom, 0, ramByte};
        QTest::newRow("R 21") << HeaderCase{0x20, 0x00, 21, "", {}, 0x80000000u, kLoRom, 0, ramByte};
        QTest::newRow("R 22") << HeaderCase{0x20, 0x00, 22, "", {}, 0, kLoRom, 0, ramByte};

        // Save RAM: 2^E KiB, none for 0 and 0xFF.
        QTest::newRow("E 0xFF") << HeaderCase{0x20, 0x02, 0x08, "", {0xFF, 0, 0}, 2 * M, kLoRom, 0, ramByte};
        QTest::newRow("E 21") << HeaderCase{0x20,  0x02,   0x08,        "",     {21, 0, 0},
                                            2 * M, kLoRom, 0x80000000u, ramByte};
        QTest::newRow("E 22") << HeaderCase{0x20, 0x02, 0x08, "", {22, 0, 0}, 2 * M, kLoRom, 0, ramByte};

        // Super FX: the work RAM is in the extended header, or fixed for the early games.
        QTest::newRow("Super FX, no extended header")
            << HeaderCase{0x20, 0x13, 0x0A, "STAR FOX", {5, 0x01, 0}, 8 * M, kLoRom, 32768, noExtendedHeader};
        QTest::newRow("Super FX, STARFOX2")
            << HeaderCase{0x20, 0x15, 0x0A, "STARFOX2", {5, 0x01, 0}, 8 * M, kLoRom, 65536, noExtendedHeader};
        QTest::newRow("Super FX, extended header")
            << HeaderCase{0x20, 0x1A, 0x0B, "STARFOX2", {5, 0x33, 4}, 16 * M, kLoRom, 16384, extendedHeader};
        QTest::newRow("Super FX, extended header without RAM")
            << HeaderCase{0x20, 0x14, 0x0B, "", {5, 0x33, 0}, 16 * M, kLoRom, 0, extendedHeader};
    }

    void decodes() {
        QFETCH(HeaderCase, c);
        const std::vector<std::uint8_t> block = header_block(c);

        const RomLayout rom = rom_layout(block.data());
        QCOMPARE(rom.bytes, c.romBytes);
        QCOMPARE(int(rom.mapType), c.mapType);

        const std::map<std::uint32_t, int> answers{{kRamExponentAddress, c.bytes.ramExponent},
                                                   {kDeveloperAddress, c.bytes.developer},
                                                   {kExpansionRamAddress, c.bytes.expansionRam}};
        std::vector<std::uint32_t> reads;
        std::uint32_t ram = 12345;
        QVERIFY(save_ram_bytes(
            block.data(),
            [&](std::uint32_t address, std::uint8_t &value) {
                reads.push_back(address);
                value = std::uint8_t(answers.at(address));
                return true;
            },
            ram));
        QCOMPARE(ram, c.ramBytes);
        QCOMPARE(reads, c.reads);
    }

    void aFailedByteReadFails_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("failing");
        QTest::newRow("RAM exponent") << 0x02 << quint32(kRamExponentAddress);
        QTest::newRow("developer code") << 0x13 << quint32(kDeveloperAddress);
        QTest::newRow("expansion RAM") << 0x13 << quint32(kExpansionRamAddress);
    }

    void aFailedByteReadFails() {
        QFETCH(int, type);
        QFETCH(quint32, failing);
        const std::vector<std::uint8_t> block = header_block({0x20, type, 0x08, "", {}, 0, 0, 0, {}});
        std::uint32_t ram = 0;
        QVERIFY(!save_ram_bytes(
            block.data(),
            [failing](std::uint32_t address, std::uint8_t &value) {
                value = 0x33;
                return address != failing;
            },
            ram));
    }

    void title_data() {
        QTest::addColumn<QByteArray>("field"); // 21 bytes
        QTest::addColumn<QString>("title");
        QTest::newRow("blanks stay") << QByteArray("SUPER MARIOWORLD     ") << "SUPER MARIOWORLD     ";
        QTest::newRow("21 bytes, no zero") << QByteArray("ABCDEFGHIJKLMNOPQRSTU") << "ABCDEFGHIJKLMNOPQRSTU";
        QTest::newRow("cut at a zero") << QByteArray("STAR\0OCEAN           ", 21) << "STAR";
        QTest::newRow("zero first") << QByteArray(21, '\0') << "";
    }

    void title() {
        QFETCH(QByteArray, field);
        QFETCH(QString, title);
        std::vector<std::uint8_t> block(kHeaderBlockSize, 0);
        std::copy(field.begin(), field.end(), block.begin() + (kTitleAddress - kHeaderBlockAddress));
        // The byte after the field is no part of it.
        block[kTitleAddress + kTitleLength - kHeaderBlockAddress] = 'X';
        QCOMPARE(header_title(block.data()), title);
    }
};

QTEST_APPLESS_MAIN(SfcHeaderTest)
#include "test_sfc_header.moc"
