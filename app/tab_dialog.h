// The main window: a row of console buttons above the Dump and About tabs.
//
// Thread use: GUI thread only.
#pragma once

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

    QToolButton *consoleButtons[6] = {};
    QTabWidget *tabWidget = nullptr;

public slots:
    // A console button was clicked: retitles tab 0 and hands the console to the Dump tab,
    // while the Dump tab is showing.
    void select_dumper();
};
