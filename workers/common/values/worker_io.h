// What the shared run code needs from a worker: its signals, its translation context, its
// cancel flag and, for a dump, how the saved image is verified. A run's outcome is not among
// them: the run returns it, and the worker hands it on (end_job, worker_base.h).
//
// Thread use: built and used on the worker's own thread, inside run().
#pragma once

#include "log_text.h"
#include "verify.h"

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

namespace pantograb {

class DeviceRecorder;

// The stages of a save restore, in order; the Restore stage writes the backup back.
enum class WriteStage { Backup, Probe, Write, ReadBack, Restore };

struct WorkerIo {
    // Where translations/catalogue.cmake lists the texts workers log.
    static constexpr const char *kSharedContext = "Workers";

    const char *context = "";
    // Where the run's log events go, in order.
    std::function<void(const LogEvent &)> event;
    std::function<void(int, int)> progress;
    // A dump reads the whole cartridge again: the pass's number (2), after progress (0, 1)
    // ended the bar of the pass before. May be empty.
    std::function<void(int)> pass;
    // A save restore enters `stage`, before the progress of that stage. May be empty.
    std::function<void(WriteStage)> stage;
    std::atomic<int> *cancel = nullptr;
    VerifyRules verify;
    // Hears the run's device operations, when the front end records the run (DeviceRun).
    DeviceRecorder *recorder = nullptr;

    // A log text translated in the worker's own context (its class name), else in the
    // context "Workers", which holds the texts that every worker shares.
    QString tr(const char *source) const {
        const QString own = QCoreApplication::translate(context, source);
        return own != QString::fromUtf8(source) ? own : QCoreApplication::translate(kSharedContext, source);
    }
    // A line of text.
    void log(const QString &text) const { event({LogEvent::Kind::Text, text}); }
    void say(const char *source) const { log(tr(source)); }
    // The rule that ends a block of lines, and an empty row.
    void rule() const { event({LogEvent::Kind::Separator, QString()}); }
    void blankRow() const { event({LogEvent::Kind::LineBreak, QString()}); }
    bool cancelRequested() const { return cancel && cancel->load() != 0; }
    void enter(WriteStage entered) const {
        if (stage)
            stage(entered);
    }
};

} // namespace pantograb
