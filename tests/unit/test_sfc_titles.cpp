// The Super Famicom title table as generated from data/sfc_titles.tsv, and its lookup.
#include "sfc/sfc_titles.h"

#include <QtTest>

using namespace pantograb;
using namespace pantograb::sfc;

class SfcTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void shippedRows_data() {
        QTest::addColumn<quint32>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("altName");
        QTest::addColumn<quint32>("romSize");
        QTest::addColumn<quint32>("ramSize");
        QTest::addColumn<int>("mapType");
        QTest::addColumn<quint32>("imageCrc");

        QTest::newRow("Super Mario World") << 0xEDC99FF3u << "Super Mario World (USA)"
                                           << "1991"
                                           << "Nintendo"
                                           << "" << 0x80000u << 0x800u << 1 << 0xB19ED489u;
        QTest::newRow("Star Ocean") << 0x74D8DFABu << "Star Ocean (Jpn)"
                                    << "1996"
                                    << "Enix" << QString::fromUtf8("スターオーシャン") << 0x600000u << 0x2000u
                                    << 1 << 0x3DBDFDBFu;
        QTest::newRow("Tales of Phantasia") << 0x11E08794u << "Tales of Phantasia (Jpn)"
                                            << "1995"
                                            << "Namco" << QString::fromUtf8("テイルズ オブ ファンタジア")
                                            << 0x600000u << 0x2000u << 3 << 0xE9946B84u;
        QTest::newRow("Tengai Makyou Zero")
            << 0xD066F8BEu << "Tengai Makyou Zero (Jpn)"
            << "1995"
            << "Hudson" << QString::fromUtf8("天外魔境 ゼロ") << 0x500000u << 0x2000u << 2 << 0x1E327BD9u;
        QTest::newRow("Star Fox") << 0x79160E6Du << "Star Fox (Jpn)"
                                  << "1993"
                                  << "Nintendo" << QString::fromUtf8("スターフォックス") << 0x100000u
                                  << 0x8000u << 1 << 0x41A60B3Fu;
    }

    void shippedRows() {
        QFETCH(quint32, key);
        QFETCH(QString, title);
        QFETCH(QString, year);
        QFETCH(QString, company);
        QFETCH(QString, altName);
        QFETCH(quint32, romSize);
        QFETCH(quint32, ramSize);
        QFETCH(int, mapType);
        QFETCH(quint32, imageCrc);

        const SfcTitleRecord *row = find_title(key);
        QVERIFY(row);
        const auto text = [](WideText cell) { return QString::fromUtf16(sfcTitles.text(cell)); };
        QCOMPARE(text(row->title), title);
        QCOMPARE(text(row->year), year);
        QCOMPARE(text(row->company), company);
        QCOMPARE(text(row->altName), altName);
        QCOMPARE(row->romSize, romSize);
        QCOMPARE(row->ramSize, ramSize);
        QCOMPARE(title_map_type(*row), std::optional<int>(mapType));
        QCOMPARE(row->imageCrc, imageCrc);
    }

    void lookup() {
        const SfcTitleRecord rows[] = {
            {{}, {}, {}, {}, 0x80000, 0, 1, 0, 0x1234},
            {{}, {}, {}, {}, 0x100000, 0, 2, 0, 0x1234},
            {{}, {}, {}, {}, 0x100000, 0, 0x105, 0, 0x5678},
        };
        const DataTable<SfcTitleRecord> table{rows, 3};
        QCOMPARE(find_title(0x1234, table), &rows[0]);
        QCOMPARE(find_title(0x5678, table), &rows[2]);
        QCOMPARE(find_title(0x9ABC, table), nullptr);
        QCOMPARE(find_title(0x1234, DataTable<SfcTitleRecord>{rows, 0}), nullptr);
        QCOMPARE(find_title(0x12345678), nullptr);

        // Only the low byte of the mapper names the reader; 0 and 5 name none.
        QCOMPARE(title_map_type(rows[2]), std::optional<int>());
        const SfcTitleRecord wide{{}, {}, {}, {}, 0, 0, 0x103, 0, 0};
        QCOMPARE(title_map_type(wide), std::optional<int>(3));
    }
};

QTEST_APPLESS_MAIN(SfcTitlesTest)
#include "test_sfc_titles.moc"
