// The main window: start-up state, console selection from both tabs, the About tab.
#include "console_table.h"
#include "device_link.h"
#include "known_lists.h"
#include "log_lines.h"
#include "progress_meter.h"
#include "settings.h"
#include "tab_about.h"
#include "tab_dialog.h"
#include "tab_gui.h"
#include "verdict_line.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <openssl/opensslv.h>
#include <zlib.h>

using pantograb::SettingsList;

namespace {

TabGui *dump_tab(const TabDialog &window) {
    return qobject_cast<TabGui *>(window.tabWidget->widget(0));
}

QToolButton *button_of(const TabDialog &window, const char *name) {
    for (QToolButton *button : window.consoleButtons) {
        if (button->toolTip() == QString::fromUtf8(name))
            return button;
    }
    return nullptr;
}

// Tab 0's title, its icon's pixels, the console in force and the log, together.
struct Seen {
    QString title;
    QImage icon;
    int code;
    QStringList log;
    bool operator==(const Seen &o) const {
        return title == o.title && icon == o.icon && code == o.code && log == o.log;
    }
};

Seen seen(const TabDialog &window) {
    return {window.tabWidget->tabText(0), window.tabWidget->tabIcon(0).pixmap(36, 36).toImage(),
            dump_tab(window)->consoleCode, log_lines(dump_tab(window)->logView)};
}

QImage icon_image(const char *path) {
    return QIcon(QString::fromLatin1(path)).pixmap(36, 36).toImage();
}

// One test row per console, by its button's index.
void console_rows() {
    QTest::addColumn<int>("row");
    for (const pantograb::ConsoleEntry &console : pantograb::kConsoles)
        QTest::newRow(console.name) << console.index;
}

// The controls a user reads or presses: every visible button, list, label, group, text view and
// bar of the window, the tab bar among them.
QList<QWidget *> controls(const TabDialog &window) {
    QList<QWidget *> found;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isVisibleTo(&window) &&
            (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
             qobject_cast<QLabel *>(widget) || qobject_cast<QGroupBox *>(widget) ||
             qobject_cast<QTextEdit *>(widget) || qobject_cast<QProgressBar *>(widget) ||
             qobject_cast<QTabBar *>(widget)))
            found << widget;
    }
    return found;
}

QRect in_window(const QWidget *widget, const TabDialog &window) {
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// Each control lies inside the window, has at least the size it asks for at least, and
// covers no other control beside it (a control inside another is not beside it).
void verify_laid_out(const TabDialog &window) {
    const QList<QWidget *> shown = controls(window);
    QVERIFY(shown.size() > 20);
    for (QWidget *widget : shown) {
        const QString name = widget->metaObject()->className() + QStringLiteral(" ") +
                             widget->property("text").toString() + widget->toolTip();
        const QRect rect = in_window(widget, window);
        QVERIFY2(window.rect().contains(rect), qPrintable(name));
        const QSize least = widget->minimumSizeHint();
        QVERIFY2(widget->width() >= least.width() && widget->height() >= least.height(),
                 qPrintable(QStringLiteral("%1: %2x%3, needs %4x%5")
                                .arg(name)
                                .arg(widget->width())
                                .arg(widget->height())
                                .arg(least.width())
                                .arg(least.height())));
        for (QWidget *other : shown) {
            if (other == widget || widget->isAncestorOf(other) || other->isAncestorOf(widget))
                continue;
            QVERIFY2(!rect.intersects(in_window(other, window)),
                     qPrintable(name + QStringLiteral(" overlaps ") + other->metaObject()->className()));
        }
    }
}

// Shows the window at its smallest: resizing below the minimum leaves it there.
void show_smallest(TabDialog &window) {
    window.setWindowFlags(Qt::Window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1, 1);
    QTRY_COMPARE(window.size(), window.minimumSize());
    window.layout()->activate();
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir noReader;
    QTemporaryDir data;

private slots:
    void initTestCase() {
        pantograb::set_device_root(noReader.path().toStdString());
        // The known-dump lists come from this data folder, not the user's.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
    }

    void icons() {
        for (const pantograb::ConsoleEntry &console : pantograb::kConsoles) {
            const QImage image(QString::fromLatin1(console.icon));
            QVERIFY2(!image.isNull(), console.icon);
            QCOMPARE(image.size(), QSize(256, 256));
        }
    }

    void startUp() {
        TabDialog window;
        // The date the window's own file was compiled, which an incremental build may leave older
        // than this test's.
        const QRegularExpression title(
            "^Drevik Pantograb client build - [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4}$");
        QVERIFY2(title.match(window.windowTitle()).hasMatch(), qPrintable(window.windowTitle()));
        QCOMPARE(window.tabWidget->count(), 2);
        QCOMPARE(window.tabWidget->tabText(0), QString("MD/GEN"));
        QCOMPARE(window.tabWidget->tabIcon(0).pixmap(36, 36).toImage(), icon_image(":/images/md.png"));
        QCOMPARE(window.tabWidget->tabText(1), QString("About"));
        QVERIFY(qobject_cast<TabAbout *>(window.tabWidget->widget(1)));
        QCOMPARE(dump_tab(window)->consoleCode, 19);
        QCOMPARE(dump_tab(window)->settings->model()->consoleCode(), 19);
        QCOMPARE(log_lines(dump_tab(window)->logView),
                 QStringList({"Please select a console", "Default is MD", ""}));

        QCOMPARE(qstrlen(TabDialog::buttonStyle), 1005u);
        QCOMPARE(window.styleSheet(), QString::fromLatin1(TabDialog::buttonStyle));
        for (const pantograb::ConsoleEntry &console : pantograb::kConsoles) {
            QToolButton *button = window.consoleButtons[console.index];
            QCOMPARE(button->toolTip(), QString(console.name));
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->iconSize(), QSize(36, 36));
            QCOMPARE(button->icon().pixmap(36, 36).toImage(), icon_image(console.icon));
        }
    }

    // At its minimum size, for the lists of every console and with a verdict under the log,
    // the window shows every control whole.
    void minimumSizeShowsEveryControl_data() { console_rows(); }

    void minimumSizeShowsEveryControl() {
        QFETCH(int, row);
        TabDialog window;
        QTest::mouseClick(window.consoleButtons[row], Qt::LeftButton);
        dump_tab(window)->verdictLine->showVerdict(
            3, "Not verified: no known dump has this size and CRC-32. Global checksum: mismatch (header "
               "0x1234, computed 0x5678). See the warnings in the log.");
        show_smallest(window);
        verify_laid_out(window);
        QVERIFY(window.minimumSize().width() >= window.minimumSizeHint().width());
    }

    // At the window's smallest size the About tab's texts wrap or scroll: each label, once
    // scrolled to, shows whole, with room for all of its text, a known-dump list's too.
    void aboutTextsShowWholeAtMinimumSize() {
        QFile list(pantograb::known_lists_folder() + "/long.dat");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("<datafile><header><name>A list of the known dumps with a name that is long enough "
                   "to wrap</name><version>2024-01-02</version></header>"
                   "<game name=\"A\"><rom name=\"a\" size=\"4\" crc=\"01234567\"/></game></datafile>");
        list.close();
        TabDialog window;
        QFile::remove(list.fileName());
        window.tabWidget->setCurrentIndex(1);
        show_smallest(window);

        const QList<QLabel *> labels = window.tabWidget->widget(1)->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 8);
        for (QLabel *label : labels) {
            for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
                if (auto *scroll = qobject_cast<QScrollArea *>(up))
                    scroll->ensureWidgetVisible(label, 0, 0);
            }
            const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                           label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            const QString name = QStringLiteral("%1: %2x%3, needs %4x%5, shows %6")
                                     .arg(label->text().left(40))
                                     .arg(label->width())
                                     .arg(label->height())
                                     .arg(needed.width())
                                     .arg(needed.height())
                                     .arg(QString::number(label->visibleRegion().boundingRect().height()));
            QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                     qPrintable(name));
            QVERIFY2(label->visibleRegion().boundingRect() == label->rect(), qPrintable(name));
        }
    }

    // Every text the bar shows during a run (a dump's second read, each stage of a save
    // restore, with the widest figures) fits the bar whole, at the window's first size and at
    // its smallest, in English and in Japanese.
    void barTextsFit_data() {
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<bool>("smallest");
        QTest::newRow("English, first size") << false << false;
        QTest::newRow("English, smallest") << false << true;
        QTest::newRow("Japanese, first size") << true << false;
        QTest::newRow("Japanese, smallest") << true << true;
    }

    void barTextsFit() {
        QFETCH(bool, japanese);
        QFETCH(bool, smallest);
        QTranslator catalogue;
        if (japanese) {
            QVERIFY(catalogue.load(QStringLiteral(PANTOGRAB_CATALOGUE)));
            QCoreApplication::installTranslator(&catalogue);
        }
        TabDialog window;
        if (smallest) {
            show_smallest(window);
        } else {
            window.setWindowFlags(Qt::Window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QProgressBar *bar = dump_tab(window)->progressBar;
        const QStringList labels = TabGui::barLabels();
        QCOMPARE(labels.size(), 6);
        QCOMPARE(labels.last(), japanese ? QString::fromUtf8("バックアップを書き戻し中")
                                         : QString("Putting the backup back"));
        for (const QString &label : labels) {
            for (const QString &figures : pantograb::ProgressMeter::widestTexts()) {
                bar->setFormat(TabGui::barText(label, figures));
                QStyleOptionProgressBar option;
                option.initFrom(bar);
                option.text = bar->text();
                option.textVisible = true;
                option.textAlignment = bar->alignment();
                const QRect room = bar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar);
                const int needed = bar->fontMetrics().horizontalAdvance(option.text);
                QVERIFY2(needed <= room.width(), qPrintable(QString("%1: %2 of %3 pixels, window %4 wide")
                                                                .arg(option.text)
                                                                .arg(needed)
                                                                .arg(room.width())
                                                                .arg(window.width())));
            }
        }
        if (japanese)
            QCoreApplication::removeTranslator(&catalogue);
    }

    // The log takes the height the window gains; the rows above and below it keep theirs.
    void logTakesTheExtraHeight() {
        TabDialog window;
        show_smallest(window);
        TabGui *tab = dump_tab(window);
        const QList<QWidget *> others{tab->settings, tab->infoButton, tab->progressBar, tab->cancelButton};
        QList<int> heights;
        for (QWidget *widget : others)
            heights << widget->height();
        const int logHeight = tab->logView->height();
        window.resize(window.width() + 200, window.height() + 300);
        QTRY_COMPARE(tab->logView->height(), logHeight + 300);
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(others[i]->height(), heights[i]);
        // No empty area opens under the bottom row.
        QCOMPARE(tab->bottomRow->geometry().bottom() + tab->layout()->contentsMargins().bottom(),
                 tab->rect().bottom());
        verify_laid_out(window);
    }

    void selectOnDumpTab_data() { console_rows(); }

    void selectOnDumpTab() {
        QFETCH(int, row);
        const pantograb::ConsoleEntry &console = pantograb::kConsoles[row];
        TabDialog window;
        TabGui *tab = dump_tab(window);
        const int before = log_lines(tab->logView).size();
        QTest::mouseClick(window.consoleButtons[row], Qt::LeftButton);
        QCOMPARE(window.tabWidget->tabText(0), QString(console.name));
        QCOMPARE(window.tabWidget->tabIcon(0).pixmap(36, 36).toImage(), icon_image(console.icon));
        QCOMPARE(window.tabWidget->tabText(1), QString("About"));
        QCOMPARE(tab->consoleCode, console.code);
        QCOMPARE(tab->settings->model()->consoleCode(), console.code);
        QCOMPARE(log_lines(tab->logView).mid(before), QStringList{QString("Select : ") + console.name});

        // The console already selected: one more line, the hand-picked ROM size stays.
        QComboBox *rom = tab->settings->list(SettingsList::RomSize);
        QTest::keyClick(rom, Qt::Key_Down);
        const QString picked = rom->currentText();
        const int pickedValue = tab->settings->model()->romSizeValue();
        QTest::mouseClick(window.consoleButtons[row], Qt::LeftButton);
        QCOMPARE(log_lines(tab->logView).mid(before),
                 QStringList({QString("Select : ") + console.name, QString("Select : ") + console.name}));
        QCOMPARE(rom->currentText(), picked);
        QCOMPARE(tab->settings->model()->romSizeValue(), pickedValue);
    }

    // While the About tab shows, a console button changes nothing at all.
    void selectOnAboutTab() {
        TabDialog window;
        QTest::mouseClick(button_of(window, "GB/GBC"), Qt::LeftButton);
        const Seen before = seen(window);
        window.tabWidget->setCurrentIndex(1);
        QTest::mouseClick(button_of(window, "SMS"), Qt::LeftButton);
        window.tabWidget->setCurrentIndex(0);
        QVERIFY(seen(window) == before);
        QCOMPARE(dump_tab(window)->settings->model()->consoleCode(), 2);
        QCOMPARE(window.tabWidget->tabText(1), QString("About"));
    }

    void escapeCloses() {
        TabDialog window;
        window.setWindowFlags(Qt::Window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void about() {
        TabAbout about;
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.groupBox->title(), QString("Drevik Cartridge Driver/Dumper"));
        QStringList texts;
        QList<bool> external;
        for (int i = 0; i < about.innerLayout->count(); ++i) {
            if (auto *label = qobject_cast<QLabel *>(about.innerLayout->itemAt(i)->widget())) {
                texts << label->text();
                external << label->openExternalLinks();
            }
        }
        QCOMPARE(texts.size(), 7);
        QVERIFY(about.innerLayout->itemAt(7)->spacerItem());
        QCOMPARE(texts[1], about.productLabel->text());
        QCOMPARE(texts[2], about.versionLabel->text());
        QCOMPARE(texts[3], about.noticeLabel->text());
        QCOMPARE(texts[4], about.webLabel->text());
        QCOMPARE(texts[5], about.forumLabel->text());
        QCOMPARE(external, QList<bool>({false, false, false, false, true, true, true}));

        // The credits name the libraries this program was built with.
        QVERIFY(texts[0].contains("* zlib " ZLIB_VERSION));
        QVERIFY(texts[0].contains("* Qt " QT_VERSION_STR));
        QVERIFY(texts[0].indexOf("zlib") < texts[0].indexOf("* Qt "));
        // libcrypto makes the MD5, SHA-1 and SHA-256 sums; its licence is its version's.
        const int crypto = texts[0].indexOf("* OpenSSL libcrypto ");
        QVERIFY2(crypto > texts[0].indexOf("zlib") && crypto < texts[0].indexOf("* Qt "),
                 qPrintable(texts[0]));
        const QString cryptoLine = texts[0].mid(crypto).section('\n', 0, 1);
        QVERIFY2(cryptoLine.contains(QString::number(OPENSSL_VERSION_NUMBER >> 28)) &&
                     cryptoLine.contains("MD5, SHA-1 and SHA-256") &&
                     cryptoLine.contains(OPENSSL_VERSION_NUMBER >= 0x30000000L
                                             ? "Apache License 2.0"
                                             : "OpenSSL and SSLeay licences"),
                 qPrintable(cryptoLine));
        QCOMPARE(texts[1], QString("Drevik Cartridge Dumper"));
        QCOMPARE(texts[2], QString("Version " PANTOGRAB_VERSION));
        QVERIFY(texts[4].startsWith("Web site: <a href=\""));
        QVERIFY(texts[5].startsWith("Support BBS : <a href=\""));
        QVERIFY(texts[6].startsWith("Email: <a href=\"mailto:"));
    }

    // The window loads the folder's lists at start: a broken one is a warning in the log, the
    // About tab lists the rest and opens the folder.
    void knownLists() {
        const QString folder = pantograb::known_lists_folder();
        QVERIFY(folder.startsWith(data.path()));
        QFile good(folder + "/good.dat");
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("<datafile><header><name>Club</name><version>3</version></header>"
                   "<game name=\"A\"><rom name=\"a\" size=\"4\" crc=\"01234567\"/></game></datafile>");
        good.close();
        QFile broken(folder + "/other.xml");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<softwarelist/>");
        broken.close();

        TabDialog window;
        QCOMPARE(log_lines(dump_tab(window)->logView).mid(3),
                 QStringList({"Warning: the known-dump list " + folder +
                              "/other.xml could not be read at line 1: the root element is not datafile"}));
        auto *about = qobject_cast<TabAbout *>(window.tabWidget->widget(1));
        QCOMPARE(about->listsLabel->text(),
                 "Folder of the known-dump lists: " + folder + "\nClub 3, entries: 1, from good.dat");
        QList<QUrl> opened;
        about->openUrl = [&opened](const QUrl &url) {
            opened << url;
            return true;
        };
        about->openListsButton->click();
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QFile::remove(good.fileName());
        QFile::remove(broken.fileName());
    }
};

QTEST_MAIN(WindowTest)
#include "test_window.moc"
