// The figures a dump's progress bar shows beside the percentage: the rate, smoothed over
// the last seconds, and the time left, e.g. "42 % · 1.1 MB/s · 0:12 left". The window and
// the command line share it.
//
// Pure: the caller passes the time of every sample and of every reading, so that tests run
// it on a fake clock. Not thread-safe; each front end keeps one on its own thread.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <deque>

namespace pantograb {

class ProgressMeter {
    Q_DECLARE_TR_FUNCTIONS(ProgressMeter)
public:
    // The rate covers this much of the recent past.
    static constexpr qint64 kWindowMs = 3000;
    // Neither rate nor time left is shown before the dump has run this long: the first
    // units include the select commands and say little about the rest.
    static constexpr qint64 kSettleMs = 1000;
    // A sample this old without a newer one counts as a stall: the rate then falls.
    static constexpr qint64 kStallMs = 2000;

    // `done` of `total` bytes at `ms` milliseconds of a steady clock. A sample with
    // `total` different from the last one starts a new measurement.
    void sample(qint64 ms, qint64 done, qint64 total);
    void reset();
    // A worker's progress report (ile, max) at `ms`. A dump counts bytes; (0, 1) and (1, 1)
    // are the empty and the full bar, which end the measurement. True while figures apply.
    bool report(qint64 ms, int ile, int max);

    // Bytes per second at `ms`; negative while unknown.
    double rate(qint64 ms) const;
    // Whole seconds left at `ms`, rounded up; negative while unknown.
    qint64 secondsLeft(qint64 ms) const;
    int percent() const;
    // "42 %", then " · 1.1 MB/s · 0:12 left" once they are known, or " · stalled".
    QString text(qint64 ms) const;
    // The same of a percentage, a rate and the seconds left (negative: unknown).
    static QString figures(int percent, double rate, qint64 secondsLeft);

    // The texts of a run at its widest, for the room a bar gives them: 99 %, a rate of three
    // figures in each unit, and most of an hour left.
    static QStringList widestTexts();

    // "850 KB/s", "1.1 MB/s", "23 MB/s" (1 KB = 1000 bytes).
    static QString rateText(double bytesPerSecond);
    // "0:07", "12:40", "1:02:03".
    static QString durationText(qint64 seconds);

private:
    struct Sample {
        qint64 ms;
        qint64 done;
    };
    std::deque<Sample> samples_;
    qint64 total_ = 0;
};

} // namespace pantograb
