#include "progress_gate.h"

#include <algorithm>

namespace pantograb {

ProgressGate::ProgressGate(QObject *parent, int intervalMs)
    : QObject(parent)
    , intervalMs_(intervalMs) {
    clock_.start();
    releaseTimer_.setSingleShot(true);
    connect(&releaseTimer_, &QTimer::timeout, this, &ProgressGate::release);
}

void ProgressGate::offer(int ile, int max) {
    std::lock_guard<std::mutex> lock(mutex_);
    const qint64 now = clock_.elapsed();
    if (!anyPassed_ || max != lastMax_ || now - lastPassed_ >= intervalMs_) {
        held_ = false;
        anyPassed_ = true;
        lastMax_ = max;
        lastPassed_ = now;
        // Queued even on the gate's own thread, so that the value keeps its place among the
        // worker's other signals.
        QMetaObject::invokeMethod(
            this, [this, ile, max] { emit progress(ile, max); }, Qt::QueuedConnection);
        return;
    }
    held_ = true;
    heldIle_ = ile;
    heldMax_ = max;
    if (!releaseArmed_) {
        releaseArmed_ = true;
        const int wait = std::max(0, int(intervalMs_ - (now - lastPassed_)));
        QMetaObject::invokeMethod(
            this, [this, wait] { releaseTimer_.start(wait); }, Qt::QueuedConnection);
    }
}

void ProgressGate::release() {
    int ile = 0;
    int max = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        releaseArmed_ = false;
        if (!held_)
            return;
        held_ = false;
        ile = heldIle_;
        max = heldMax_;
        lastMax_ = max;
        lastPassed_ = clock_.elapsed();
    }
    emit progress(ile, max);
}

} // namespace pantograb
