// The workers of the jobs: one thread runs one job. Each console's Info and Dump worker
// classes derive from InfoWorker and DumpWorker, keep their own Q_OBJECT (their class name is
// their translation context) and override run() with the console's plan.
//
// Thread use: the fields are written on the thread that owns the worker (the GUI thread,
// or the command line's main thread) while the worker is not running; run() reads them on
// the worker's own thread. A worker never touches a widget: everything it shows goes through
// its signals, which reach their receivers queued and in emission order, and an Info worker
// reaches the settings panel only through request_selection(). canceled() may come from any
// thread while the worker runs.
#pragma once

#include "info.h"
#include "results.h"
#include "settings_host.h"
#include "worker_io.h"

#include <QString>
#include <QThread>

#include <atomic>

namespace pantograb {

// How long a cancelled run may go on before a front end says that it waits for the reader: a
// run stops at its next read, well within this, unless the reader leaves a read unanswered.
constexpr int kCancelPatienceMs = 1000;

// Keeps a job's result in `kept` and sends it on: the worker's `ended`, then `error`.
template <class Worker, class Result> void end_job(Worker &worker, Result &kept, Result result) {
    static const int registered = qRegisterMetaType<Result>();
    Q_UNUSED(registered)
    kept = std::move(result);
    emit worker.ended(kept);
    emit worker.error(kept.saved() ? 1 : 0);
}

// What every job's worker has: the cancel flag, the recorder, and the signals of a run's log,
// progress and outcome. A job's worker adds its request, its result and the signal that
// carries the result (InfoWorker, DumpWorker here; the save jobs' workers in save_workers.h).
class WorkerBase : public QThread {
    Q_OBJECT
public:
    std::atomic<int> cancelRequested{0};
    // Hears the device operations of the next runs, while set (a recorded run; not owned).
    DeviceRecorder *recorder = nullptr;

signals:
    void log(QString text);
    // The same events with their kind: a line, the rule that ends a block, an empty row.
    void logged(pantograb::LogEvent event);
    void set_progress(int ile, int max);
    // Dump workers: the bar that follows is the whole cartridge read again, pass `pass` (2).
    void read_pass(int pass);
    // WriteSave workers: the run entered a stage.
    void write_stage(pantograb::WriteStage stage);
    // Dump, ReadSave and WriteSave workers, once the run ended and after the result: its
    // outcome (1 saved, 0 not).
    void error(int err);

public slots:
    void canceled() { cancelRequested = 1; }

protected:
    // This worker as the shared run code sees it; a dump's image is verified with `verify`.
    WorkerIo io(const VerifyRules &verify = {});
};

// The Info job: the cartridge's header read and what it names selected. Its request is its
// console, which the worker class is.
class InfoWorker : public WorkerBase {
    Q_OBJECT
public:
    // The host of the settings panel to which what the run finds goes, as it is found (none:
    // the findings come only with `found`).
    SettingsHost *tabGui = nullptr;

signals:
    // Once the run ended: the title and the selections it found, in order.
    void found(pantograb::InfoResult result);

protected:
    // Runs an Info plan: its findings go to tabGui's panel as they are made, then out as `found`.
    void runInfo(const InfoPlan &plan);
};

// The Dump job: the cartridge's ROM read into an image file and verified.
class DumpWorker : public WorkerBase {
    Q_OBJECT
public:
    // What the next run is asked to do. The front ends fill it before start(); the run reads it
    // as it stands when it starts.
    DumpRequest request;
    // The same request's image file, size in bytes and cartridge-type value (for the consoles
    // whose row says so, ConsoleEntry::takesType), under the names the Dump tab writes.
    QString &fileName = request.output;
    int &romSize = request.romSize;
    int &mmcType = request.type;
    // The known dumps and the header rules a saved image is verified with, from the console's
    // row (console_workers.h).
    VerifyRules verify;

    // What the last run learned; read it once the thread has finished.
    const DumpResult &result() const { return result_; }

signals:
    // Once the run ended, before `error`: everything it learned.
    void ended(pantograb::DumpResult result);

protected:
    WorkerIo io() { return WorkerBase::io(verify); }
    // Keeps the result of a run and sends it on: ended, then error.
    void finish(DumpResult result) { end_job(*this, result_, std::move(result)); }

private:
    DumpResult result_;
};

} // namespace pantograb

Q_DECLARE_METATYPE(pantograb::LogEvent)
Q_DECLARE_METATYPE(pantograb::InfoResult)
Q_DECLARE_METATYPE(pantograb::WriteStage)
