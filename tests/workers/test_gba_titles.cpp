// The Game Boy Advance title table as shipped, and the lookup over it: rows found by game
// code, their sizes and save memory, and the decoding of save-type texts.
#include "console_table.h"
#include "gba/gba_cartridge.h"
#include "gba/gba_titles.h"

#include <QtTest>

#include <cstring>

using namespace pantograb;
using namespace pantograb::gba;

namespace {

// The table keeps its strings as WideText handles; every comparison goes through this to get a
// QString.
QString text(WideText utf16) {
    return QString::fromUtf16(gbaTitles.text(utf16));
}

// Checks only the first option_count entries, so the end marker never matches.
bool offered(const OptionEntry *table, int value) {
    for (int i = 0; i < option_count(table); ++i)
        if (table[i].value == value)
            return true;
    return false;
}

} // namespace

// Every case runs on the shipped gbaTitles table and the panel tables; none needs a reader.
class GbaTitlesTest : public QObject {
    Q_OBJECT

private slots:
    // Type 1 comes from sram, 2 from flash and 3 from eeprom. A size suffix changes the bytes,
    // while _rtc does not; for example gba_flash_1m_rtc gives 131072, like gba_flash_1m. Texts
    // matched by no rule give type 0 and 0 bytes.
    void saveTypeTexts_data() {
        QTest::addColumn<QString>("saveType");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bytes");
        QTest::newRow("sram") << "gba_sram" << 1 << 32768;
        QTest::newRow("eeprom 4k") << "gba_eeprom_4k" << 3 << 512;
        QTest::newRow("eeprom 64k, not eeprom") << "gba_eeprom_64k" << 3 << 8192;
        QTest::newRow("eeprom") << "gba_eeprom" << 3 << 512;
        QTest::newRow("flash 512") << "gba_flash_512" << 2 << 65536;
        QTest::newRow("flash 1m, not flash") << "gba_flash_1m" << 2 << 131072;
        QTest::newRow("flash") << "gba_flash" << 2 << 65536;
        QTest::newRow("flash 1m with clock") << "gba_flash_1m_rtc" << 2 << 131072;
        QTest::newRow("flash with clock") << "gba_flash_rtc" << 2 << 65536;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("special board") << "gba_boktai" << 0 << 0;
        // Matching is exact, so upper case finds no type.
        QTest::newRow("case matters") << "GBA_SRAM" << 0 << 0;
    }
    void saveTypeTexts() {
        QFETCH(QString, saveType);
        QFETCH(int, type);
        QFETCH(int, bytes);
        // save_memory takes UTF-16, so the QString is converted first.
        const SaveMemory save = save_memory(saveType.toStdU16String());
        QCOMPARE(save.type, type);
        QCOMPARE(save.bytes, bytes);
    }

    // Rows that identify well-known cartridges, checked against the shipped table.
    void knownCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<quint32>("romSize");
        QTest::addColumn<QString>("saveType");
        QTest::newRow("ALXP") << "ALXP" << QStringList{"Ace Lightning (Europe)"} << 4194304u
                              << "gba_eeprom_4k";
        const QString hotWheels =
            "2 Game Pack!: Hot Wheels - Stunt Track Challenge + Hot Wheels - World Race "
            "(Europe, USA)";
        // Two codes share one title; each lookup finds only its own row.
        QTest::newRow("BQJE") << "BQJE" << QStringList{hotWheels} << 16777216u << "";
        QTest::newRow("BQJP") << "BQJP" << QStringList{hotWheels} << 16777216u << "";
        QTest::newRow("AWRP") << "AWRP" << QStringList{"Advance Wars (Europe)"} << 8388608u << "gba_flash";
        QTest::newRow("BVDJ") << "BVDJ" << QStringList{"bit Generations - Boundish (Japan)"} << 4194304u
                              << "gba_sram";
        // Rows come back in table order, so the revised title comes first here.
        QTest::newRow("U32J, table order")
            << "U32J"
            << QStringList{"Zoku Bokura no Taiyou - Taiyou Shounen Django (Japan, rev. 1)",
                           "Zoku Bokura no Taiyou - Taiyou Shounen Django (Japan)"}
            << 16777216u << "gba_boktai";
        QTest::newRow("BPRE, accented")
            << "BPRE"
            << QStringList{QString::fromUtf8("Pok\u00e9mon - FireRed Version (Europe, USA, rev. 1)"),
                           QString::fromUtf8("Pok\u00e9mon - FireRed Version (USA)")}
            << 16777216u << "gba_flash_1m";
    }
    // Each row found must carry the one ROM size and save text given for its code, and the titles
    // must match in order.
    void knownCodes() {
        QFETCH(QString, code);
        QFETCH(QStringList, titles);
        QFETCH(quint32, romSize);
        QFETCH(QString, saveType);
        const auto rows = titles_with_code(code);
        QStringList found;
        for (const GbaTitleRecord *row : rows) {
            found << text(row->title);
            QCOMPARE(row->romSize, romSize);
            QCOMPARE(text(row->saveType), saveType);
        }
        QCOMPARE(found, titles);
    }

    // An empty code, an unknown one and a lower-case one all find nothing, so the lookup is
    // case-sensitive.
    void codesThatFindNothing() {
        QVERIFY(titles_with_code(QString()).empty());
        QVERIFY(titles_with_code("ZZZZ").empty());
        QVERIFY(titles_with_code("alxp").empty());
    }

    // A code cut short by a zero byte, or with characters no code has, is found inside the
    // serial texts of hundreds of rows; it names no cartridge and finds nothing.
    void textsThatAreNoGameCodeFindNothing_data() {
        QTest::addColumn<QString>("code");
        // Codes that are too short, contain a dash, are lower case or have five characters.
        for (const char *code : {"A", "AL", "AGB", "GB-B", "E-US", "bpre", "BPRE5"})
            QTest::newRow(code) << code;
    }

    // is_game_code rejects these codes before the lookup, so partial serial matches never surface.
    void textsThatAreNoGameCodeFindNothing() {
        QFETCH(QString, code);
        QVERIFY(!is_game_code(code));
        QVERIFY(titles_with_code(code).empty());
    }

    // Every row must select a row of the panel, or the Info run would leave a stale choice.
    void everyRowFitsThePanel() {
        // The lower bound keeps the loop from passing without checking anything when the table is
        // empty or cut short.
        QVERIFY(gbaTitles.size() > 2000);
        for (const GbaTitleRecord &row : gbaTitles) {
            const QString what = text(row.title);
            // A title's ROM size, save type and save bytes must each be a value the panel offers;
            // the row's title names the failure.
            QVERIFY2(offered(gbaRomSizes, static_cast<int>(row.romSize)), qPrintable(what));
            const SaveMemory save = save_memory(gbaTitles.text(row.saveType));
            QVERIFY2(offered(gbaRamTypes, save.type), qPrintable(what));
            QVERIFY2(offered(gbaRamSizes, save.bytes), qPrintable(what));
            QVERIFY2(!text(row.serial).isEmpty(), qPrintable(what));
        }
    }

    // The four code bytes are decoded as ISO 8859-1, so 0xE9 becomes é, and a zero byte ends the
    // code: a zero first gives an empty code.
    void gameCodeFromHeader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("code");
        QTest::newRow("four characters") << QByteArray("BPRE", 4) << "BPRE";
        QTest::newRow("zero in third place") << QByteArray("AB\0D", 4) << "AB";
        QTest::newRow("zero first") << QByteArray("\0BCD", 4) << "";
        QTest::newRow("ISO 8859-1") << QByteArray("A\xE9"
                                                  "CD",
                                                  4)
                                    << QString::fromUtf8("A\u00e9CD");
    }
    void gameCodeFromHeader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, code);
        // Zero-filled, so only the code bytes and the byte after them differ from zero.
        std::uint8_t header[kInfoBlock] = {};
        std::memcpy(header + kGameCodeOffset, bytes.constData(), kGameCodeSize);
        header[kGameCodeOffset + kGameCodeSize] = 'X'; // the maker code follows; never part of the code
        QCOMPARE(game_code(header), code);
    }
};

QTEST_GUILESS_MAIN(GbaTitlesTest)
#include "test_gba_titles.moc"
