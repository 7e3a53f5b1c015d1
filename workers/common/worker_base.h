// The base of every Info and Dump worker: the signals, the cancel slot and the fields,
// declared once. Each console's worker classes derive from it, keep their own
// Q_OBJECT (their class name is their translation context) and override run().
//
// Thread use: the fields are written on the thread that owns the worker (the GUI thread,
// or the command line's main thread) while the worker is not running; run() reads them on
// the worker's own thread. A worker never touches a widget: everything it shows goes through
// its signals, which reach their receivers queued and in emission order, and an Info worker
// reaches the settings panel only through request_selection(). canceled() may come from any
// thread while the worker runs.
#pragma once

#include "dump_result.h"
#include "settings_host.h"
#include "worker_io.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace pantograb {

// How long a cancelled run may go on before a front end says that it waits for the reader: a
// run stops at its next read, well within this, unless the reader leaves a read unanswered.
constexpr int kCancelPatienceMs = 1000;

class WorkerBase : public QThread {
    Q_OBJECT
public:
    // Info workers: the host of the settings panel the run fills.
    SettingsHost *tabGui = nullptr;
    // Dump workers: the image file, its size in bytes, and the cartridge-type value of the
    // consoles whose row says so (ConsoleEntry::takesType).
    QString fileName;
    int romSize = 0;
    int mmcType = 0;
    // Dump workers: when the cartridge is read twice.
    DumpRequest::Confirm confirm = DumpRequest::Confirm::Auto;
    // Save-RAM workers: the panel's RAM type and RAM size.
    int ramType = 0;
    int ramSize = 0;
    // Dump workers: a report is saved beside the image.
    bool writeReport = true;
    // Dump workers: the known dumps and the header rules a saved image is verified with, and
    // the console code, from the console's row (console_workers.h).
    VerifyRules verify;
    int consoleCode = 0;
    std::atomic<int> cancelRequested{0};

    // Dump workers: the request the fields above make, and filling them from one.
    DumpRequest request() const;
    void setRequest(const DumpRequest &request);
    // What the last Dump run learned; read it once the thread has finished.
    const DumpResult &result() const { return result_; }

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    // Dump workers: the bar that follows is the whole cartridge read again, pass `pass` (2).
    void read_pass(int pass);
    void error(int err);
    // Dump workers, after a successful save and before `error`: how the image stands
    // (Verification::Standing) and the summary line for the window's status line.
    void verification(int standing, QString summary);

public slots:
    void canceled() { cancelRequested = 1; }

protected:
    // This worker as the shared run code sees it.
    WorkerIo io();
    void remember(DumpResult result) { result_ = std::move(result); }

private:
    DumpResult result_;
};

} // namespace pantograb
