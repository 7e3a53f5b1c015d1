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
#include "info.h"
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
    // Info workers: the host of the settings panel to which what the run finds goes, as it is
    // found (none: the findings come only with `found`).
    SettingsHost *tabGui = nullptr;
    // Dump and Save-RAM workers: what the next run is asked to do. The front ends fill it
    // before start(); the run reads it as it stands when it starts.
    DumpRequest request;
    // The same request's image file, size in bytes and cartridge-type value (for the consoles
    // whose row says so, ConsoleEntry::takesType), under the names the Dump tab writes.
    QString &fileName = request.output;
    int &romSize = request.romSize;
    int &mmcType = request.type;
    // Dump workers: the known dumps and the header rules a saved image is verified with, from
    // the console's row (console_workers.h).
    VerifyRules verify;
    std::atomic<int> cancelRequested{0};
    // Hears the device operations of the next runs, while set (a recorded run; not owned).
    DeviceRecorder *recorder = nullptr;

    // What the last Dump or Save-RAM run learned; read it once the thread has finished.
    const DumpResult &result() const { return result_; }

signals:
    void log(QString text);
    // The same events with their kind: a line, the rule that ends a block, an empty row.
    void logged(pantograb::LogEvent event);
    void set_progress(int ile, int max);
    // Dump workers: the bar that follows is the whole cartridge read again, pass `pass` (2).
    void read_pass(int pass);
    // Save-restore workers: the run entered a stage.
    void write_stage(pantograb::WriteStage stage);
    // Dump and Save-RAM workers, once the run ended: everything it learned, then its outcome
    // as `error` gives it (1 saved, 0 not).
    void ended(pantograb::DumpResult result);
    void error(int err);
    // Info workers, once the run ended: the title and the selections it found, in order.
    void found(pantograb::InfoResult result);

public slots:
    void canceled() { cancelRequested = 1; }

protected:
    // This worker as the shared run code sees it.
    WorkerIo io();
    // Runs an Info plan: its findings go to tabGui's panel as they are made, then out as `found`.
    void runInfo(const InfoPlan &plan);
    // Keeps the result of a run and sends it on: ended, then error.
    void finish(DumpResult result);

private:
    DumpResult result_;
};

} // namespace pantograb

Q_DECLARE_METATYPE(pantograb::DumpResult)
Q_DECLARE_METATYPE(pantograb::LogEvent)
Q_DECLARE_METATYPE(pantograb::InfoResult)
Q_DECLARE_METATYPE(pantograb::WriteStage)
