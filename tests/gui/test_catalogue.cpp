// The window with the Japanese catalogue installed: texts translate, console names, the
// separator and the build date do not.
#include "log_lines.h"
#include "tab_dialog.h"
#include "tab_gui.h"

#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

class CatalogueTest : public QObject {
    Q_OBJECT
    QTranslator translator;

private slots:
    void initTestCase() {
        // Built into the translations folder, or beside the executables.
        const QString builtHere = QStringLiteral(QT_TESTCASE_BUILDDIR "/translations/pantograb_jpn.qm");
        const QString besideExe = QCoreApplication::applicationDirPath() + "/pantograb_jpn.qm";
        const QString catalogue = QFile::exists(builtHere) ? builtHere : besideExe;
        if (!QFile::exists(catalogue))
            QSKIP("the catalogue is built only where the Qt translation tools are installed");
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }

    void translatedWindow() {
        TabDialog window;
        const QString title = window.windowTitle();
        QVERIFY2(title.startsWith(QString::fromUtf8("Drevik Pantograb クライアント ビルド - ")),
                 qPrintable(title));
        QVERIFY(title.endsWith(__DATE__));
        QCOMPARE(window.tabWidget->tabText(0), QString("MD/GEN"));
        QCOMPARE(window.tabWidget->tabText(1), QString::fromUtf8("情報"));

        auto *tab = qobject_cast<TabGui *>(window.tabWidget->widget(0));
        QCOMPARE(tab->dumpButton->text(), QString::fromUtf8("ダンプ"));
        const int before = log_lines(tab->logView).size();
        QCOMPARE(log_lines(tab->logView), QStringList({QString::fromUtf8("ゲーム機を選んでください"),
                                                       QString::fromUtf8("初期設定はMDです"), ""}));

        QTest::mouseClick(window.consoleButtons[1], Qt::LeftButton);
        tab->print_error(1);
        QCOMPARE(window.tabWidget->tabText(0), QString("SMS"));
        QCOMPARE(log_lines(tab->logView).mid(before),
                 QStringList({"Select : SMS", QString::fromUtf8(">成功しました!")}) + kSeparatorLines);
    }
};

QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
