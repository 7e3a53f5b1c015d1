// What the shared run code needs from a worker: its three signals, its translation
// context and its cancel flag.
//
// Thread use: built and used on the worker's own thread, inside run().
#pragma once

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <functional>

namespace pantograb {

struct WorkerIo {
    const char *context = "";
    std::function<void(const QString &)> log;
    std::function<void(int, int)> progress;
    std::function<void(int)> outcome;
    std::atomic<int> *cancel = nullptr;

    // A log text translated in the worker's own context (its class name).
    QString tr(const char *source) const { return QCoreApplication::translate(context, source); }
    void say(const char *source) const { log(tr(source)); }
    bool cancelRequested() const { return cancel && cancel->load() != 0; }
};

} // namespace pantograb
