// File names made from a cartridge's title, and the numbered name that keeps an existing file.
#include "console_table.h"
#include "file_names.h"

#include <QFile>
#include <QTemporaryDir>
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
    }

    void nameFromTitle() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(file_name_from_title(title), name);
    }

    // The first pattern of each console's save filter, in the order of the button row.
    void extensions() {
        QStringList got;
        for (const ConsoleEntry &console : kConsoles)
            got << console_extension(console.code);
        QCOMPARE(got, (QStringList{"md", "sms", "rom", "sfc", "gb", "gba"}));
    }

    void unusedNameKeepsFiles() {
        QTemporaryDir dir;
        QCOMPARE(unused_file_name(dir.path(), "game", "gba"), dir.filePath("game.gba"));
        for (const char *name : {"game.gba", "game (2).gba"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(unused_file_name(dir.path(), "game", "gba"), dir.filePath("game (3).gba"));
        // A link that points nowhere is a name taken too.
        QVERIFY(QFile::link(dir.filePath("nowhere"), dir.filePath("link.gba")));
        QCOMPARE(unused_file_name(dir.path(), "link", "gba"), dir.filePath("link (2).gba"));
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "test_file_names.moc"
