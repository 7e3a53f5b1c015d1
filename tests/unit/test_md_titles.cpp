// The Mega Drive title table as generated from data/md_titles.tsv, and its lookup.
#include "md/md_titles.h"

#include <QtTest>

using namespace pantograb;

class MdTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void textsAreGbkDecodedForDisplay() {
        const MdTitleRecord *bond = md::find_title(0xAC8C113E);
        QVERIFY(bond);
        QCOMPARE(bond, &mdTitles[0]);
        QCOMPARE(md::title_text(bond->title), QString("James Bond 007 - The Duel (Jpn)"));
        QCOMPARE(md::title_text(bond->altTitle),
                 QString::fromUtf8("007 死闘 JAMES BOND THE DUEL ~ 007 Shitou - The Duel (Box)"));
        // Stored as GBK bytes: 死 is CB C0 (in UTF-8 it would be E6 AD BB).
        QCOMPARE(QByteArray(mdTitles.text(bond->altTitle)).mid(4, 2), QByteArray("\xcb\xc0"));

        const MdTitleRecord *mahjong = md::find_title(0x9F3374B7);
        QVERIFY(mahjong);
        QCOMPARE(md::title_text(mahjong->altTitle), QString::fromUtf8("十六張麻將"));
        QCOMPARE(md::title_text(mahjong->year), QString("199?"));
    }

    void firstRowWithAKeyWins() {
        const MdTitleRecord *row = md::find_title(0x9FD07B6A);
        QVERIFY(row);
        QCOMPARE(md::title_text(row->title), QString("Sonic & Knuckles (World)"));
        QCOMPARE(row->romSize, 0x200000u);
        const MdTitleRecord *later = row + 1;
        QVERIFY(later < mdTitles.end());
        QCOMPARE(later->key, row->key);
        QCOMPARE(later->romSize, 0x280000u);
    }

    void unknownKeyHasNoRow() { QVERIFY(!md::find_title(0x12345678)); }

    void everyRowHasATitleAndASize() {
        QVERIFY(mdTitles.size() > 0);
        for (const MdTitleRecord &row : mdTitles) {
            QVERIFY(!md::title_text(row.title).isEmpty() && !md::title_text(row.year).isEmpty() &&
                    !md::title_text(row.publisher).isEmpty());
            QVERIFY(row.romSize > 0);
        }
    }
};

QTEST_APPLESS_MAIN(MdTitlesTest)
#include "test_md_titles.moc"
