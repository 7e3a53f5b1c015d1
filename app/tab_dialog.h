// The main window: a row of console buttons above the Dump and About tabs.
//
// Thread use: GUI thread only.
#pragma once

#include "console_table.h"

#include <QDialog>

class QCloseEvent;
class QHBoxLayout;
class TabGui;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

class TabDialog : public QDialog {
    Q_OBJECT
public:
    // Applies to every console button: a gradient while hovered or pressed.
    static const char buttonStyle[];

    explicit TabDialog(QWidget *parent = nullptr);

    // In the order of the console table; each carries its console code as the property
    // "consoleCode".
    QToolButton *consoleButtons[pantograb::kConsoleCount] = {};
    QTabWidget *tabWidget = nullptr;

    TabGui *dumpTab = nullptr;

public slots:
    // A console button was clicked: retitles tab 0 and hands the console to the Dump tab,
    // while the Dump tab is showing.
    void select_dumper();
    // A stop signal reached the program: the window closes as when the user closes it, but a
    // save being written is put back without asking first.
    void stopBySignal();
    // Escape closes the window like its close button.
    void reject() override;

protected:
    // While a save is being written to the cartridge the window asks before it closes, and a
    // yes keeps it open until the old save is back (TabGui::mayClose).
    void closeEvent(QCloseEvent *event) override;
};
