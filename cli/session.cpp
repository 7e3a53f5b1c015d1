#include "session.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace pantograb::cli {

namespace {

const QString kSeparator = QStringLiteral("<hr><br>");
const QString kLineBreak = QStringLiteral("\r\n");
// The first line of an Info run that found the device. The command line loads no
// translation, so the worker emits the source text.
const QString kDeviceHead = QStringLiteral("--Device information--");

} // namespace

Session::Session(bool showProgress)
    : showProgress_(showProgress) {
    clock_.start();
    // Redraws the figures between units too, so that a stall shows.
    meterTimer_.setInterval(500);
    connect(&meterTimer_, &QTimer::timeout, this, &Session::drawProgress);
}

int Session::runInfo(const CliConsole &console) {
    model_.setConsole(console.code);
    std::unique_ptr<QThread> worker = console.makeInfo(*this);
    run(*worker);
    printLine(QStringLiteral("Settings: type=%1 rom-size=%2 ram-type=%3 ram-size=%4")
                  .arg(model_.mmcTypeValue())
                  .arg(model_.romSizeValue())
                  .arg(model_.ramTypeValue())
                  .arg(model_.ramSizeValue()));
    return deviceFound_ ? 0 : 1;
}

int Session::runDump(const CliConsole &console, const DumpInput &input) {
    model_.setConsole(console.code);
    std::unique_ptr<QThread> worker = console.makeDump(*this, input);
    run(*worker);
    if (outcome_ < 0) {
        // A worker must end every dump with its outcome; without one nothing was saved for sure.
        printLine(QStringLiteral("The dump ended without an outcome."));
        onOutcome(0);
    }
    meterTimer_.stop();
    clearProgress();
    return outcome_ == 1 ? 0 : 1;
}

void Session::run(QThread &worker) {
    QEventLoop loop;
    // Queued behind every signal the worker emitted before it finished.
    connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker.start();
    loop.exec();
    worker.wait();
    QCoreApplication::sendPostedEvents();
}

void Session::onLog(const QString &text) {
    if (text == kDeviceHead)
        deviceFound_ = true;
    if (text == kSeparator)
        printLine(QString(40, QLatin1Char('-')));
    else if (text == kLineBreak)
        printLine(QString());
    else
        printLine(text);
}

void Session::onProgress(int ile, int max) {
    if (!showProgress_)
        return;
    if (!meter_.report(clock_.elapsed(), ile, max)) {
        meterTimer_.stop();
        clearProgress();
        return;
    }
    if (!meterTimer_.isActive())
        meterTimer_.start();
    drawProgress();
}

void Session::drawProgress() {
    constexpr int kBarWidth = 24;
    const int filled = meter_.percent() * kBarWidth / 100;
    const QString bar = QStringLiteral("[%1%2] ").arg(QString(filled, QLatin1Char('#')),
                                                      QString(kBarWidth - filled, QLatin1Char('-')));
    const QString text = bar + meter_.text(clock_.elapsed());
    clearProgress();
    const QByteArray bytes = text.toUtf8();
    std::fputs(bytes.constData(), stderr);
    std::fflush(stderr);
    progressWidth_ = text.size();
}

void Session::onOutcome(int err) {
    if (outcome_ != 0)
        outcome_ = err == 1 ? 1 : 0;
    printLine(err == 1 ? QStringLiteral(">Success!") : QStringLiteral(">Operation failure."));
    onLog(kSeparator);
}

void Session::printLine(const QString &line) {
    clearProgress();
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Session::clearProgress() {
    if (progressWidth_ == 0)
        return;
    std::fprintf(stderr, "\r%*s\r", progressWidth_, "");
    std::fflush(stderr);
    progressWidth_ = 0;
}

} // namespace pantograb::cli
