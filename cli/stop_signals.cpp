#include "stop_signals.h"

#include "restore_note.h"
#include "safe_save.h"

#include <QThread>

#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <pthread.h>
#include <unistd.h>
#endif

namespace pantograb::cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t progressShown = 0;
volatile std::sig_atomic_t statusWhenSaved = 0;
// Written only while no handler is installed.
char lastWords[4096];
std::size_t lastWordsLength = 0;

#ifndef _WIN32
void write_out(int fd, const char *text) {
    [[maybe_unused]] const ssize_t written = ::write(fd, text, std::strlen(text));
}
#endif

// Only async-signal-safe calls here.
void on_stop_signal(int signal) {
    if (stopSignal == 0) {
        stopSignal = signal;
        return;
    }
#ifndef _WIN32
    if (progressShown)
        write_out(STDERR_FILENO, "\r\033[K");
    // A save restore never ends saved at a second signal: it says what the save RAM holds and
    // where its backup is, and the process dies of the signal.
    static char state[4096 + 512];
    if (restore_state_text(state, sizeof state) > 0) {
        write_out(STDERR_FILENO, "pantograb-cli: stopped at once: ");
        write_out(STDERR_FILENO, state);
        write_out(STDERR_FILENO, ".\n");
    } else if (const char *saved = saved_file_name()) {
        // Past the point of the save, the run ended saved, whatever comes after.
        write_out(STDOUT_FILENO, "Stopped after the save: ");
        write_out(STDOUT_FILENO, saved);
        write_out(STDOUT_FILENO, " is saved.\n");
        _exit(statusWhenSaved);
    } else if (lastWordsLength > 0) {
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, lastWords, lastWordsLength);
    }
#endif
    remove_unfinished_save();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

StopSignals::StopSignals(const QByteArray &words) {
    stopSignal = 0;
    const QByteArray line = words.left(static_cast<int>(sizeof lastWords) - 1) + '\n';
    std::memcpy(lastWords, line.constData(), static_cast<std::size_t>(line.size()));
    lastWordsLength = words.isEmpty() ? 0 : static_cast<std::size_t>(line.size());
    std::signal(SIGINT, on_stop_signal);
    std::signal(SIGTERM, on_stop_signal);
}

StopSignals::~StopSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

int StopSignals::received() {
    return stopSignal;
}

void StopSignals::setProgressShown(bool shown) {
    progressShown = shown ? 1 : 0;
}

void StopSignals::setStatusWhenSaved(int status) {
    statusWhenSaved = status;
}

void StopSignals::start(QThread &worker) {
#ifndef _WIN32
    sigset_t stops, before;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, &before);
    worker.start();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
#else
    worker.start();
#endif
}

} // namespace pantograb::cli
