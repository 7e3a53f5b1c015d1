#include "session.h"

#include "console_workers.h"
#include "device_link.h"
#include "log_text.h"
#include "reader_patience.h"
#include "stop_signals.h"
#include "write_stages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace pantograb::cli {

Session::Session(bool showProgress)
    : showProgress_(showProgress) {
    connect(&progressGate_, &ProgressGate::progress, this, &Session::onProgress);
    clock_.start();
    // Redraws the figures between units too, so that a stall shows.
    meterTimer_.setInterval(500);
    connect(&meterTimer_, &QTimer::timeout, this, &Session::drawProgress);
}

int Session::runInfo(const ConsoleEntry &console) {
    std::unique_ptr<InfoWorker> worker = console_workers(console.code)->makeInfo();
    InfoResult found;
    connect(worker.get(), &InfoWorker::found, this, [&found](const InfoResult &result) { found = result; });
    run(*worker, QStringLiteral("Stopped at once."));
    // The run's last examination of the drive tells whether it found the reader.
    const bool deviceFound = !remembered_device().empty();
    const std::array<int, kSettingsLists> values = selected_values(console.code, found.selections);
    const auto value = [&values](SettingsList list) { return values[static_cast<std::size_t>(list)]; };
    printLine(QStringLiteral("Settings: type=%1 rom-size=%2 ram-type=%3 ram-size=%4")
                  .arg(value(SettingsList::MmcType))
                  .arg(value(SettingsList::RomSize))
                  .arg(value(SettingsList::RamType))
                  .arg(value(SettingsList::RamSize)));
    if (stopSignal_ != 0)
        return 128 + stopSignal_;
    return deviceFound ? 0 : 1;
}

int Session::runDump(const DumpRequest &request, bool requireVerified) {
    return runToFile(*console_workers(request.console)->makeDump(), request, requireVerified);
}

int Session::runSave(const ReadSaveRequest &request) {
    return runToFile(*console_workers(request.console)->makeSave(), request, false);
}

int Session::runRestore(const WriteSaveRequest &request) {
    return runToFile(*console_workers(request.console)->makeRestore(), request, false);
}

namespace {

bool verified(const DumpResult &result) {
    return result.verification.standing() == Verification::Standing::Passed;
}

bool verified(const RunResult &) {
    return false;
}

} // namespace

template <class Job, class Request>
int Session::runToFile(Job &worker, const Request &request, bool requireVerified) {
    worker.request = request;
    connect(
        &worker, &Job::ended, this, [this](const auto &result) { onEnded(result, verified(result)); },
        Qt::QueuedConnection);
    // A run stopped once its image is saved has printed no verdict: not one that it verified.
    StopSignals::setStatusWhenSaved(requireVerified ? 1 : 0);
    // What a second signal leaves: it comes while the cancelled run has not ended, and a
    // cancelled save never gives the image its name.
    const QString output = request.output;
    run(worker,
        QFileInfo(output).isFile()
            ? QStringLiteral("Stopped at once: no file was written; %1 is as it was.").arg(shown_line(output))
            : QStringLiteral("Stopped at once: no file was written."));
    meterTimer_.stop();
    clearProgress();
    if (!saved_) {
        // A worker must end every run with its result; without one nothing was saved for sure.
        printLine(QStringLiteral("The dump ended without an outcome."));
        onEnded(RunResult(), false);
    }
    if (*saved_)
        return requireVerified && !verified_ ? 1 : 0;
    return stopSignal_ != 0 ? 128 + stopSignal_ : 1;
}

// The worker's signals cross to this thread as queued calls, in emission order; its progress
// through the gate, which keeps that order.
namespace {

RecordSetup &record_setup() {
    static RecordSetup setup;
    return setup;
}

} // namespace

void Session::recordRuns(const RecordSetup &setup) {
    record_setup() = setup;
}

const RecordSetup &Session::recordSetup() {
    return record_setup();
}

std::unique_ptr<RunRecord> Session::openRecord() {
    if (record_setup().path.isEmpty())
        return nullptr;
    auto record = std::make_unique<RunRecord>();
    QString problem;
    if (record->open(record_setup(), problem))
        return record;
    printLine(QStringLiteral("The record cannot be written to %1: %2")
                  .arg(shown_line(record_setup().path), shown_line(problem)));
    return nullptr;
}

void Session::closeRecord(RunRecord &record) {
    if (!record.close())
        printLine(
            QStringLiteral("The record %1 could not be written completely.").arg(shown_line(record.path())));
}

void Session::run(WorkerBase &worker, const QString &lastWords) {
    const std::unique_ptr<RunRecord> record = openRecord();
    std::optional<RecordedRun> recorded;
    if (record)
        recorded.emplace(worker, *record);
    const StopSignals stop(lastWords.toUtf8());
    connect(&worker, &WorkerBase::logged, this, &Session::onLog, Qt::QueuedConnection);
    connect(&worker, &WorkerBase::set_progress, &progressGate_, &ProgressGate::offer, Qt::DirectConnection);
    connect(&worker, &WorkerBase::read_pass, this, &Session::onReadPass, Qt::QueuedConnection);
    connect(&worker, &WorkerBase::write_stage, this, &Session::onWriteStage, Qt::QueuedConnection);
    QEventLoop loop;
    // Queued behind every signal the worker emitted before it finished.
    connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // Asked again at every tick until the run ends: a run clears its flag when it starts.
    QTimer watch;
    ReaderPatience patience;
    connect(&watch, &QTimer::timeout, &worker, [this, &worker, &patience] {
        if (StopSignals::received() == 0)
            return;
        worker.canceled();
        if (stopSignal_ == 0) {
            stopSignal_ = StopSignals::received();
            // The run is ending: its bar would stand above the lines that say how.
            meterTimer_.stop();
            clearProgress();
            patience.start(clock_.elapsed());
        }
        // A run that goes on without a read or a write returning waits for a reader that
        // leaves one unanswered.
        if (patience.runsOut(clock_.elapsed()) && worker.isRunning())
            printLine(QStringLiteral("Waiting for the reader to answer... press Ctrl-C again to leave now"));
    });
    watch.start(50);
    StopSignals::start(worker);
    loop.exec();
    worker.wait();
    QCoreApplication::sendPostedEvents();
    if (StopSignals::received() != 0)
        stopSignal_ = StopSignals::received();
    recorded.reset();
    if (record)
        closeRecord(*record);
}

void Session::onLog(const LogEvent &event) {
    switch (event.kind) {
    case LogEvent::Kind::Separator:
        printLine(QString(40, QLatin1Char('-')));
        break;
    case LogEvent::Kind::LineBreak:
        printLine(QString());
        break;
    case LogEvent::Kind::Text:
        printLine(shown_line(event.text));
        break;
    }
}

void Session::onProgress(int ile, int max) {
    if (!showProgress_ || stopSignal_ != 0)
        return;
    if (!meter_.report(clock_.elapsed(), ile, max)) {
        meterTimer_.stop();
        clearProgress();
        passLabel_.clear();
        return;
    }
    if (!meterTimer_.isActive())
        meterTimer_.start();
    drawProgress();
}

void Session::onReadPass(int pass) {
    // The whole cartridge is read at most twice.
    passLabel_ = QStringLiteral("read %1/%1 ").arg(pass);
}

void Session::onWriteStage(WriteStage stage) {
    if (stage == WriteStage::Restore)
        printLine(stopSignal_ != 0
                      ? QStringLiteral("Putting the old save back on the cartridge... Ctrl-C again "
                                       "leaves the save RAM holding neither.")
                      : QStringLiteral("Putting the old save back on the cartridge..."));
    passLabel_ = QLatin1String(write_stage_name(stage)) + QLatin1Char(' ');
}

void Session::drawProgress() {
    constexpr int kBarWidth = 24;
    const int filled = meter_.percent() * kBarWidth / 100;
    const QString bar = QStringLiteral("[%1%2] ").arg(QString(filled, QLatin1Char('#')),
                                                      QString(kBarWidth - filled, QLatin1Char('-')));
    const QString text = bar + passLabel_ + meter_.text(clock_.elapsed());
    clearProgress();
    const QByteArray bytes = text.toUtf8();
    std::fputs(bytes.constData(), stderr);
    std::fflush(stderr);
    progressWidth_ = text.size();
    StopSignals::setProgressShown(true);
}

void Session::onEnded(const RunResult &result, bool verified) {
    saved_ = result.saved();
    verified_ = verified;
    printLine(result.saved() ? QStringLiteral(">Success!") : QStringLiteral(">Operation failure."));
    onLog({LogEvent::Kind::Separator, QString()});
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
    StopSignals::setProgressShown(false);
}

} // namespace pantograb::cli
