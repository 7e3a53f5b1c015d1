#include "tab_dialog.h"

#include "console_table.h"
#include "known_lists.h"
#include "tab_about.h"
#include "tab_gui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

// The runs of blanks belong to the literal; they do not change the rendering.
const char TabDialog::buttonStyle[] =
    "QToolButton:hover{                         color:rgb(255, 255, 255);"
    "                        min-height:20;                        border-style:solid;"
    "                        border-top-left-radius:2px;"
    "                        border-top-right-radius:2px;"
    "                        background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 rgb(226,236,"
    "241),                                                     stop: 0.3 rgb(160,160,160),"
    "                                                      stop: 1 rgb(120,120,120));"
    "                        border:1px;                        border-radius:5px;padding:2px 4px;"
    "                        }QToolButton:pressed{color:rgb(255, 255, 255);min-height:20;"
    "border-style:solid;border-top-left-radius:2px;border-top-right-radius:2px;"
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 rgb(226,236,241),"
    "                             stop: 0.3 rgb(190,190,190),"
    "                              stop: 1 rgb(160,160,160));border:1px;border-radius:5px;"
    "padding:2px 4px;}";

TabDialog::TabDialog(QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Drevik Pantograb client build - ") + QStringLiteral(__DATE__));

    // Before the tabs: the Dump tab's workers verify with the lists, the About tab shows them.
    const QStringList listWarnings = pantograb::load_known_lists();
    tabWidget = new QTabWidget;
    dumpTab = new TabGui;
    for (const QString &warning : listWarnings)
        dumpTab->info(warning);
    tabWidget->addTab(dumpTab, tr("Dump"));
    tabWidget->addTab(new TabAbout, tr("About"));

    auto *mainLayout = new QVBoxLayout;
    auto *buttonRow = new QHBoxLayout;
    for (const pantograb::ConsoleEntry &console : pantograb::kConsoles) {
        auto *button = new QToolButton;
        button->setIcon(QIcon(QString::fromLatin1(console.icon)));
        button->setIconSize(QSize(36, 36));
        button->setToolTip(QString::fromUtf8(console.name));
        button->setProperty("consoleCode", console.code);
        buttonRow->addWidget(button);
        consoleButtons[console.index] = button;
    }
    buttonRow->setSpacing(2);
    setStyleSheet(QString::fromLatin1(buttonStyle));
    buttonRow->addStretch();
    mainLayout->addLayout(buttonRow);
    // The window's minimum size is what its layout needs; the tabs take any height above it.
    mainLayout->addWidget(tabWidget, 1);
    setLayout(mainLayout);

    for (QToolButton *button : consoleButtons)
        connect(button, &QToolButton::clicked, this, &TabDialog::select_dumper);

    connect(dumpTab, &TabGui::closeWhenDone, this, &QDialog::close);

    const pantograb::ConsoleEntry &first = pantograb::kConsoles[0];
    tabWidget->setTabText(0, QString::fromUtf8(first.name));
    tabWidget->setTabIcon(0, QIcon(QString::fromLatin1(first.icon)));
}

void TabDialog::select_dumper() {
    if (tabWidget->currentIndex() != 0)
        return;
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return;
    const pantograb::ConsoleEntry *console =
        pantograb::row_with_code(pantograb::kConsoles, button->property("consoleCode").toInt());
    if (!console)
        return;
    tabWidget->setTabText(0, QString::fromUtf8(console->name));
    tabWidget->setTabIcon(0, QIcon(QString::fromLatin1(console->icon)));
    if (auto *dumpTab = qobject_cast<TabGui *>(tabWidget->currentWidget()))
        dumpTab->setConsole(console->code);
}

void TabDialog::closeEvent(QCloseEvent *event) {
    if (dumpTab->mayClose(true))
        event->accept();
    else
        event->ignore();
}

void TabDialog::reject() {
    if (dumpTab->mayClose(true))
        QDialog::reject();
}

void TabDialog::stopBySignal() {
    if (dumpTab->mayClose(false))
        close();
}
