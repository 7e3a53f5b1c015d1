// One run of the command line: runs the worker on its thread and prints what it reports; an
// Info run's findings as the values the panel's lists would take.
//
// Thread use: lives on the main thread; the worker's signals arrive as queued calls.
#pragma once

#include "consoles.h"
#include "progress_gate.h"
#include "progress_meter.h"
#include "run_record.h"
#include "save_workers.h"
#include "settings_model.h"
#include "worker_base.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace pantograb::cli {

class Session : public QObject {
    Q_OBJECT
public:
    // A dump's progress bar, with its rate and time left, is drawn on stderr only when
    // asked (stderr is a terminal).
    explicit Session(bool showProgress);

    // Each returns the exit status: 0 when the device was found (info) or the image
    // was saved (dump; with `requireVerified` only when it was verified as well), 128 + the
    // signal number when SIGINT or SIGTERM stopped the run, else 1.
    int runInfo(const ConsoleEntry &console);
    int runDump(const DumpRequest &request, bool requireVerified = false);
    // read-save and write-save: the same statuses as a dump without --require-verified.
    int runSave(const ReadSaveRequest &request);
    int runRestore(const WriteSaveRequest &request);

    // Every run of this process from now on is recorded as `setup` says (--record).
    static void recordRuns(const RecordSetup &setup);
    static const RecordSetup &recordSetup();

public slots:
    void onLog(const pantograb::LogEvent &event);
    void onProgress(int ile, int max);
    // The bar that follows is read pass `pass` of the cartridge.
    void onReadPass(int pass);
    // A save restore entered a stage.
    void onWriteStage(pantograb::WriteStage stage);
    // The run ended: its outcome line; `verified`: a dump verified what it saved.
    void onEnded(const pantograb::RunResult &result, bool verified);

private:
    // `lastWords`: what a second stop signal, which ends the program at once, prints.
    void run(WorkerBase &worker, const QString &lastWords);
    // Opens the record of the run of `worker` when one is asked for; nullptr otherwise.
    std::unique_ptr<RunRecord> openRecord();
    void closeRecord(RunRecord &record);
    // Runs a Dump, ReadSave or WriteSave worker on `request` and returns its exit status.
    template <class Job, class Request>
    int runToFile(Job &worker, const Request &request, bool requireVerified);
    void printLine(const QString &line);
    void drawProgress();
    void clearProgress();

    ProgressGate progressGate_;
    bool showProgress_;
    int progressWidth_ = 0;
    QString passLabel_; // "read 2/2" while the second read runs, a save restore's stage
    ProgressMeter meter_;
    QElapsedTimer clock_;
    QTimer meterTimer_;
    // The outcome of the run once it ended: saved, and (a dump) verified.
    std::optional<bool> saved_;
    bool verified_ = false;
    int stopSignal_ = 0;
};

} // namespace pantograb::cli
