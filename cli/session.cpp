#include "session.h"

#include "console_workers.h"
#include "device_link.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace pantograb::cli {

namespace {

const QString kSeparator = QStringLiteral("<hr><br>");
const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

Session::Session(bool showProgress)
    : showProgress_(showProgress) {}

int Session::runInfo(const ConsoleEntry &console) {
    model_.setConsole(console.code);
    std::unique_ptr<WorkerBase> worker = console_workers(console.code)->makeInfo();
    worker->tabGui = this;
    run(*worker);
    // The run's last examination of the drive tells whether it found the reader.
    const bool deviceFound = !remembered_device().empty();
    printLine(QStringLiteral("Settings: type=%1 rom-size=%2 ram-type=%3 ram-size=%4")
                  .arg(model_.mmcTypeValue())
                  .arg(model_.romSizeValue())
                  .arg(model_.ramTypeValue())
                  .arg(model_.ramSizeValue()));
    return deviceFound ? 0 : 1;
}

int Session::runDump(const ConsoleEntry &console, const DumpInput &input, bool requireVerified) {
    model_.setConsole(console.code);
    std::unique_ptr<WorkerBase> worker = console_workers(console.code)->makeDump();
    worker->fileName = input.fileName;
    worker->romSize = input.romSize;
    if (console.takesType)
        worker->mmcType = input.type;
    run(*worker);
    if (outcome_ < 0) {
        // A worker must end every dump with its outcome; without one nothing was saved for sure.
        printLine(QStringLiteral("The dump ended without an outcome."));
        onOutcome(0);
    }
    clearProgress();
    if (requireVerified && outcome_ == 1 && standing_ != static_cast<int>(Verification::Standing::Passed))
        return 1;
    return outcome_ == 1 ? 0 : 1;
}

// The worker's signals cross to this thread as queued calls, in emission order.
void Session::run(WorkerBase &worker) {
    connect(&worker, &WorkerBase::log, this, &Session::onLog, Qt::QueuedConnection);
    connect(&worker, &WorkerBase::set_progress, this, &Session::onProgress, Qt::QueuedConnection);
    connect(&worker, &WorkerBase::error, this, &Session::onOutcome, Qt::QueuedConnection);
    connect(&worker, &WorkerBase::verification, this, &Session::onVerification, Qt::QueuedConnection);
    QEventLoop loop;
    // Queued behind every signal the worker emitted before it finished.
    connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker.start();
    loop.exec();
    worker.wait();
    QCoreApplication::sendPostedEvents();
}

void Session::onLog(const QString &text) {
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
    const long long percent = max > 0 ? static_cast<long long>(ile) * 100 / max : 0;
    const QByteArray text = QStringLiteral("Progress: %1%").arg(percent).toUtf8();
    clearProgress();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
    progressWidth_ = text.size();
}

void Session::onOutcome(int err) {
    if (outcome_ != 0)
        outcome_ = err == 1 ? 1 : 0;
    printLine(err == 1 ? QStringLiteral(">Success!") : QStringLiteral(">Operation failure."));
    onLog(kSeparator);
}

void Session::onVerification(int standing) {
    standing_ = standing;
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
