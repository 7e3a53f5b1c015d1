#include "progress_meter.h"

#include <algorithm>
#include <cmath>

namespace pantograb {

void ProgressMeter::sample(qint64 ms, qint64 done, qint64 total) {
    if (total != total_ || (!samples_.empty() && done < samples_.back().done))
        samples_.clear();
    total_ = total;
    samples_.push_back({ms, done});
    // Keep one sample at or before the window's start: the rate's baseline.
    while (samples_.size() > 2 && samples_[1].ms <= ms - kWindowMs)
        samples_.pop_front();
}

void ProgressMeter::reset() {
    samples_.clear();
    total_ = 0;
}

bool ProgressMeter::report(qint64 ms, int ile, int max) {
    if (max <= 1) {
        reset();
        return false;
    }
    sample(ms, ile, max);
    return true;
}

double ProgressMeter::rate(qint64 ms) const {
    if (samples_.empty() || ms - samples_.front().ms < kSettleMs)
        return -1;
    const Sample &last = samples_.back();
    // Between samples the rate holds; after a stall it falls with every second without data.
    const qint64 end = std::max(last.ms, ms - kStallMs);
    const qint64 start = end - kWindowMs;
    // The newest sample at or before the window's start, else the oldest one.
    auto base = samples_.begin();
    for (auto it = samples_.begin(); it != samples_.end() && it->ms <= start; ++it)
        base = it;
    if (end <= base->ms)
        return -1;
    return double(last.done - base->done) * 1000.0 / double(end - base->ms);
}

qint64 ProgressMeter::secondsLeft(qint64 ms) const {
    const double r = rate(ms);
    if (r <= 0 || samples_.empty())
        return -1;
    const qint64 left = std::max<qint64>(0, total_ - samples_.back().done);
    return qint64(std::ceil(double(left) / r));
}

int ProgressMeter::percent() const {
    if (samples_.empty() || total_ <= 0)
        return 0;
    return int(std::clamp<qint64>(samples_.back().done * 100 / total_, 0, 100));
}

QString ProgressMeter::text(qint64 ms) const {
    return figures(percent(), rate(ms), secondsLeft(ms));
}

QString ProgressMeter::figures(int percent, double rate, qint64 secondsLeft) {
    const QString dot = QStringLiteral(" \u00B7 ");
    QString text = QStringLiteral("%1 %").arg(percent);
    if (rate < 0)
        return text;
    if (rate == 0)
        return text + dot + tr("stalled");
    text += dot + rateText(rate);
    if (secondsLeft > 0)
        text += dot + tr("%1 left").arg(durationText(secondsLeft));
    return text;
}

QStringList ProgressMeter::widestTexts() {
    QStringList texts;
    for (const double rate : {999e3, 9.9e6, 99e6})
        texts << figures(99, rate, 59 * 60 + 59);
    return texts;
}

QString ProgressMeter::rateText(double bytesPerSecond) {
    const double kilo = bytesPerSecond / 1000.0;
    const double mega = kilo / 1000.0;
    if (mega >= 10)
        return tr("%1 MB/s").arg(QString::number(mega, 'f', 0));
    if (mega >= 1)
        return tr("%1 MB/s").arg(QString::number(mega, 'f', 1));
    return tr("%1 KB/s").arg(QString::number(kilo, 'f', kilo >= 10 ? 0 : 1));
}

QString ProgressMeter::durationText(qint64 seconds) {
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const QChar zero = QLatin1Char('0');
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, zero).arg(s, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, zero);
}

} // namespace pantograb
