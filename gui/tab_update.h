// The firmware-update tab: an "Update Firmware" button, a log view and a progress bar,
// driven by UpdateThread. The worker only shows progress; nothing reaches the device.
//
// Thread use: TabUpdate lives on the GUI thread; UpdateThread::run() runs on its own
// thread and reaches the tab only through its queued signals.
#pragma once

#include <QString>
#include <QThread>
#include <QWidget>

class Console;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class UpdateThread : public QThread {
    Q_OBJECT
public:
    // The wait before each of the 100 steps; tests shorten it.
    unsigned long stepMilliseconds = 300;

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

protected:
    // Stops early, silently, only when the owner asks for interruption on its way out.
    void run() override;
};

class TabUpdate : public QWidget {
    Q_OBJECT
public:
    explicit TabUpdate(QWidget *parent = nullptr);
    ~TabUpdate() override;

    QPushButton *updateButton = nullptr;
    Console *logView = nullptr;
    QProgressBar *progressBar = nullptr;
    QVBoxLayout *buttonBox = nullptr;
    QVBoxLayout *logBox = nullptr;
    QVBoxLayout *progressBox = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    UpdateThread *worker = nullptr;

public slots:
    void push_update();
    void setProgress(int ile, int max);
    void info(QString text);
    void print_error(int err);
};
