// The window with the Japanese catalogue installed: texts translate, console names, the
// separator and the build date do not. And which catalogue start-up picks.
#include "catalogue.h"
#include "log_lines.h"
#include "progress_meter.h"
#include "tab_dialog.h"
#include "tab_gui.h"
#include "worker_io.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

// Shares one translator, loaded from the build's Japanese catalogue, across every test; it is a
// member so it outlives each slot, because an installed QTranslator must stay alive while
// installed.
class CatalogueTest : public QObject {
    Q_OBJECT
    QTranslator translator;

private slots:
    // Runs before any test, so every later comparison against Japanese text relies on this
    // install; a failed load aborts with the catalogue path in the message.
    void initTestCase() {
        const QString catalogue = QStringLiteral(PANTOGRAB_CATALOGUE);
        QVERIFY2(translator.load(catalogue), qPrintable(catalogue));
        QCoreApplication::installTranslator(&translator);
    }

    // An installed tree: bin/ and share/pantograb/translations/.
    void pickedCatalogue_data() {
        // `beside` puts a catalogue in bin/, `installed` puts one in the share tree; `expected` is
        // relative to the temporary root, and empty means no catalogue is picked.
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("expected");
        const QStringList japanese{"ja-JP", "en-US"};
        const QStringList english{"en-US", "ja-JP"};
        // A catalogue beside the executable is picked even when English comes first.
        QTest::newRow("beside the executable, whatever the language")
            << true << true << english << "bin/pantograb_jpn.qm";
        QTest::newRow("installed, Japanese desktop")
            << false << true << japanese << "share/pantograb/translations/pantograb_jpn.qm";
        QTest::newRow("installed, plain ja")
            << false << true << QStringList{"ja"} << "share/pantograb/translations/pantograb_jpn.qm";
        // These rows show that only the first preferred language decides: "ja-JP" after "en-US"
        // picks nothing. "jv-ID" is not taken for Japanese.
        QTest::newRow("installed, Japanese only second") << false << true << english << "";
        QTest::newRow("installed, Javanese desktop") << false << true << QStringList{"jv-ID"} << "";
        QTest::newRow("Japanese desktop, nothing installed") << false << false << japanese << "";
    }

    void pickedCatalogue() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QStringList, languages);
        QFETCH(QString, expected);
        // The files are left empty, because only the choice of path is checked here, not loading.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin") && QDir(root.path()).mkpath("share/pantograb/translations"));
        if (beside)
            QVERIFY(QFile(root.filePath("bin/pantograb_jpn.qm")).open(QIODevice::WriteOnly));
        if (installed)
            QVERIFY(QFile(root.filePath("share/pantograb/translations/pantograb_jpn.qm"))
                        .open(QIODevice::WriteOnly));
        // The installed directory is given relative to bin/, so "../share/..." is resolved against
        // the executable's directory.
        const QString picked = catalogue_path(root.filePath("bin"),
                                              QStringLiteral("../share/pantograb/translations"), languages);
        QCOMPARE(picked, expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // The window started from the build tree (bin/pantograb) on a Japanese desktop finds the
    // catalogue the build made, the way an installed window finds the installed one.
    void buildTreeCatalogue() {
        const QString picked =
            catalogue_path(QStringLiteral(PANTOGRAB_BIN_DIR),
                           QStringLiteral(PANTOGRAB_INSTALLED_CATALOGUE_DIR), QStringList{"ja-JP", "en-US"});
        QVERIFY2(!picked.isEmpty(), "no catalogue where the window looks from " PANTOGRAB_BIN_DIR);
        // Both paths are compared in canonical form, so a ".." segment or a symlink in either path
        // cannot cause a mismatch.
        QCOMPARE(QFileInfo(picked).canonicalFilePath(), QFileInfo(PANTOGRAB_CATALOGUE).canonicalFilePath());
        QTranslator built;
        QVERIFY(built.load(picked));
        // Loading the picked file and translating one text proves it is a real catalogue, not just
        // a file that exists.
        QCOMPARE(built.translate("TabAbout", "About"), QString::fromUtf8("バージョン情報"));
    }

    // The toolkit's own catalogue comes with ours: the save dialog's overwrite question
    // speaks Japanese too. Without a catalogue of ours, neither is loaded.
    void toolkitCatalogueBesideOurs() {
        // This is the toolkit's own source text in the "QFileDialog" context, which our catalogue
        // does not translate.
        const char *question = "%1 already exists.\nDo you want to replace it?";
        const auto asked = [question] { return QCoreApplication::translate("QFileDialog", question); };
        const QString toolkitDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        QVERIFY2(!toolkit_catalogue_path(toolkitDir).isEmpty(),
                 "the toolkit's Japanese catalogue is not installed (qttranslations5-l10n)");
        QTemporaryDir empty;
        QCOMPARE(toolkit_catalogue_path(empty.path()), QString());
        {
            // Each WindowCatalogues lives only inside its braces. The check after both blocks
            // shows that destroying one removes what it installed.
            const WindowCatalogues none(QString(), toolkitDir);
            QCOMPARE(asked(), QString(question));
        }
        {
            const WindowCatalogues both(QStringLiteral(PANTOGRAB_CATALOGUE), toolkitDir);
            QCOMPARE(asked(), QString::fromUtf8("%1 は既に存在します。\n置き換えますか?"));
        }
        QCOMPARE(asked(), QString(question));
    }

    // A worker finds the texts that every worker shares in the context "Workers"; its own
    // class's context comes first.
    void workerTexts() {
        // `context` picks the class context that is searched first. Texts missing there come from
        // "Workers", and texts missing everywhere come back unchanged.
        pantograb::WorkerIo io;
        io.context = "mdThreadDump";
        QCOMPARE(io.tr("Can not open dump device."), QString::fromUtf8("ダンプデバイスを開けません。"));
        io.context = "gbaThreadInfo";
        QCOMPARE(io.tr("Read %1 bytes in %2 s (%3 MB/s)."),
                 QString::fromUtf8("%1 バイトを %2 秒で読み出しました (%3 MB/s)。"));
        QCOMPARE(io.tr("a text nobody translated"), QString("a text nobody translated"));
        // The duration is shown as minutes:seconds, so 12 seconds reads "0:12".
        QCOMPARE(pantograb::ProgressMeter::durationText(12), QString("0:12"));
        pantograb::ProgressMeter meter;
        // After 10 of 100 units at 3000, nothing more arrives by 9000. The text then shows 10 %
        // and the translated stalled state instead of a rate.
        meter.sample(0, 0, 100);
        meter.sample(3000, 10, 100);
        QCOMPARE(meter.text(9000), QString::fromUtf8("10 % · 停止中"));
    }

    void translatedWindow() {
        TabDialog window;
        const QString title = window.windowTitle();
        // Only the fixed prefix is translated; the build date from __DATE__ must stay as it is, at
        // the end.
        QVERIFY2(title.startsWith(QString::fromUtf8("Drevik Pantograb クライアント ビルド - ")),
                 qPrintable(title));
        QVERIFY(title.endsWith(__DATE__));
        QCOMPARE(window.tabWidget->tabText(0), QString("MD/GEN"));
        QCOMPARE(window.tabWidget->tabText(1), QString::fromUtf8("バージョン情報"));

        auto *tab = qobject_cast<TabGui *>(window.tabWidget->widget(0));
        QCOMPARE(tab->dumpButton->text(), QString::fromUtf8("ダンプ"));
        QCOMPARE(tab->infoButton->text(), QString::fromUtf8("情報"));
        // The tab's start-up lines are counted first, so the later check can look only at lines
        // added by the click.
        const int before = log_lines(tab->logView).size();
        QCOMPARE(log_lines(tab->logView), QStringList({QString::fromUtf8("ゲーム機を選んでください"),
                                                       QString::fromUtf8("初期設定はMDです"), ""}));

        // Button 1 is SMS, as the tab text checked below shows. The selection line stays
        // untranslated, but the success line from print_error(1) is translated.
        QTest::mouseClick(window.consoleButtons[1], Qt::LeftButton);
        tab->print_error(1);
        QCOMPARE(window.tabWidget->tabText(0), QString("SMS"));
        QCOMPARE(log_lines(tab->logView).mid(before),
                 QStringList({"Select : SMS", QString::fromUtf8(">成功しました!")}) + kSeparatorLines);
    }
};

QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
