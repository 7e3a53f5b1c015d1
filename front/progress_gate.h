// Progress on its way from a worker to a display. A worker reports after every read unit,
// which on a fast link is hundreds of times a second; a progress bar needs a few updates a
// second, and each report that crosses threads wakes the display's event loop. The gate
// lets a value through at once when its maximum differs from the last one let through (the
// start and the end of a run) or when `interval` has passed since then; otherwise it holds
// the newest value and lets it through when the interval is up. Values arrive in the order
// offered, the last one always.
//
// Thread use: offer() from any thread (connect the worker's set_progress to it with
// Qt::DirectConnection); progress() is emitted on the gate's own thread, queued behind
// whatever the worker emitted before, so its order against the worker's other signals holds.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <mutex>

namespace pantograb {

class ProgressGate : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 33; // about 30 updates a second

    explicit ProgressGate(QObject *parent = nullptr, int intervalMs = kIntervalMs);

public slots:
    void offer(int ile, int max);

signals:
    void progress(int ile, int max);

private:
    void pass(int ile, int max);
    void release();

    const int intervalMs_;
    std::mutex mutex_;
    QElapsedTimer clock_;
    qint64 lastPassed_ = 0;
    int lastMax_ = 0;
    bool anyPassed_ = false;
    bool held_ = false;
    int heldIle_ = 0;
    int heldMax_ = 0;
    bool releaseArmed_ = false;
    QTimer releaseTimer_;
};

} // namespace pantograb
