// Super Famicom / SNES: the Info and Dump workers.
//
// Thread use: the fields are written on the GUI thread while the worker is not
// running; run() reads them on the worker's own thread. Everything the worker shows
// goes through its signals.
#pragma once

#include "settings_host.h"

#include <QString>
#include <QThread>

#include <atomic>

class sfcThreadInfo : public QThread {
    Q_OBJECT
public:
    pantograb::SettingsHost *tabGui = nullptr;
    std::atomic<int> cancelRequested{0};

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    void canceled() { cancelRequested = 1; }

protected:
    void run() override;
};

class sfcThreadDump : public QThread {
    Q_OBJECT
public:
    QString fileName;
    int romSize = 0;
    int mmcType = 0;
    std::atomic<int> cancelRequested{0};

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    void canceled() { cancelRequested = 1; }

protected:
    void run() override;
};
