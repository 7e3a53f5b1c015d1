// File names made from a cartridge's title, and the numbered names of an output folder.
#include "console_table.h"
#include "file_names.h"

#include <QFile>
#include <QtTest>

using namespace pantograb;

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    void nameFromTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Farbe (Germany)"
                               << "Farbe (Germany)";
        QTest::newRow("refused characters") << "A/B\\C:D*E?F\"G<H>I|J"
                                            << "A_B_C_D_E_F_G_H_I_J";
        QTest::newRow("controls") << QString("Tab\there\nline\x1b[0m") << "Tab_here_line_[0m";
        QTest::newRow("blanks around") << "  ZELDA  "
                                       << "ZELDA";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("long") << QString(130, 'x') << QString(120, 'x');
        // A character outside the basic plane at the cut goes whole.
        QTest::newRow("surrogate at the cut")
            << QString(119, 'x') + QString::fromUcs4(U"\U0001F600") + "yy" << QString(119, 'x');
        // A leading dot hides a file on Linux; Windows drops a trailing dot or blank.
        QTest::newRow("only dots") << ".."
                                   << "";
        QTest::newRow("leading dots") << "...Hidden"
                                      << "Hidden";
        QTest::newRow("trailing dots and blanks") << " . Title . ."
                                                  << "Title";
        QTest::newRow("dots inside kept") << "Vol. 2.5"
                                          << "Vol. 2.5";
        QTest::newRow("dot at the cut") << QString(119, 'x') + ". yy" << QString(119, 'x');
        QTest::newRow("kana kept") << QString::fromUtf8("ゼルダの伝説") << QString::fromUtf8("ゼルダの伝説");
        // Three bytes each: 66 of them fill the 200 bytes, with room for " (n)", an extension
        // and ".txt" in the 255 bytes a file system takes.
        const QString katakana = QString::fromUtf8("カ");
        QTest::newRow("kana cut by bytes") << katakana.repeated(120) << katakana.repeated(66);
        QTest::newRow("kana under the bytes") << katakana.repeated(66) << katakana.repeated(66);
        // Four bytes each, never cut in two.
        QTest::newRow("emoji cut by bytes")
            << QString::fromUcs4(U"\U0001F600").repeated(60) << QString::fromUcs4(U"\U0001F600").repeated(50);
        // Direction controls would show the name reversed; format characters go.
        QTest::newRow("direction controls")
            << QString("evil") + QChar(0x202E) + "abg.exe" + QChar(0x2066) + "x"
            << "evilabg.exex";
        QTest::newRow("zero-width and byte order marks")
            << QString("Zero") + QChar(0x200B) + "Width" + QChar(0xFEFF) + QChar(0x200F) << "ZeroWidth";
    }

    void nameFromTitle() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        const QString made = file_name_from_title(title);
        QCOMPARE(made, name);
        QVERIFY(made.size() <= kLongestTitleName && QFile::encodeName(made).size() <= kLongestTitleBytes);
    }

    // The first pattern of each console's save filter, in the order of the button row.
    void extensions() {
        QStringList got;
        for (const ConsoleEntry &console : kConsoles)
            got << console_extension(console.code);
        QCOMPARE(got, (QStringList{"md", "sms", "rom", "sfc", "gb", "gba"}));
    }

    void numberedNames() {
        QCOMPARE(numbered_file_name("out", "game", "gba", 1), QString("out/game.gba"));
        QCOMPARE(numbered_file_name("out", "game", "gba", 2), QString("out/game (2).gba"));
        QCOMPARE(numbered_file_name("out", "game", "gba", kHighestNameNumber),
                 QString("out/game (%1).gba").arg(kHighestNameNumber));
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "test_file_names.moc"
