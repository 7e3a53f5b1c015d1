// Device and cartridge text in a log line: escaped so that a line stays one line and
// cannot steer a terminal or reorder the text around it.
#include "log_text.h"

#include <QtTest>

using namespace pantograb;

class LogTextTest : public QObject {
    Q_OBJECT

private slots:
    void shownLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain text and a path") << "Title: POKEMON D\\x/é"
                                               << "Title: POKEMON D\\x/é";
        QTest::newRow("colour escape") << "Title: \x1b[31mRED"
                                       << "Title: \\x1b[31mRED";
        QTest::newRow("window title escape (OSC)") << "Device firmware: \x1b]0;owned\x07"
                                                   << "Device firmware: \\x1b]0;owned\\x07";
        QTest::newRow("a second outcome line") << "Title: A\n>Success!"
                                               << "Title: A\\n>Success!";
        QTest::newRow("carriage return, tab, NUL")
            << QString::fromUtf8("A\rB\tC") + QChar(0) << QString("A\\rB\\tC\\x00");
        QTest::newRow("DEL and C1 controls")
            << QString("a") + QChar(0x7F) + QChar(0x85) + QChar(0x9B) << "a\\x7f\\x85\\x9b";
        QTest::newRow("right-to-left override") << QString("ABC") + QChar(0x202E) + "gpj.exe"
                                                << "ABC<U+202E>gpj.exe";
        QTest::newRow("isolates and marks")
            << QString(QChar(0x2066)) + QChar(0x2069) + QChar(0x200F) + QChar(0x061C)
            << "<U+2066><U+2069><U+200F><U+061C>";
        QTest::newRow("line and paragraph separators")
            << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) << "a<U+2028>b<U+2029>";
        QTest::newRow("the workers' empty row") << kLogLineBreak << kLogLineBreak;
    }

    void shownLine() {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        QCOMPARE(shown_line(line), shown);
    }
};

QTEST_GUILESS_MAIN(LogTextTest)
#include "test_log_text.moc"
