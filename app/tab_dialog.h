// The main window: a row of console buttons above the Dump and About tabs.
//
// Thread use: GUI thread only.
#pragma once

#include "console_table.h"

#include <QDialog>

class QHBoxLayout;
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

public slots:
    // A console button was clicked: retitles tab 0 and hands the console to the Dump tab,
    // while the Dump tab is showing.
    void select_dumper();
};
