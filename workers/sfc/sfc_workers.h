// Super Famicom / SNES: the Info and Dump workers.
//
// Thread use: the fields are written on the GUI thread while the worker is not
// running; run() reads them on the worker's own thread. Everything the worker shows
// goes through its signals.
#pragma once

#include "cartridge_link.h"
#include "settings_host.h"
#include "sfc_titles.h"
#include "worker_io.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace pantograb::sfc {

// The Info run after the device lines: selects the port, reads the header block, reports
// the title database's row for its CRC-32 and, when there is none or the row has no ROM
// size, what the header says. False when a command or read failed (the link says which).
bool identify(const WorkerIo &io, CartridgeLink &link, SettingsHost *host,
              const DataTable<SfcTitleRecord> &titles = sfcTitles);

} // namespace pantograb::sfc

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
