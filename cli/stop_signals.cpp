#include "stop_signals.h"

#include "safe_save.h"

#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace pantograb::cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t progressShown = 0;
// Written only while no handler is installed.
char lastWords[4096];
std::size_t lastWordsLength = 0;

// Only async-signal-safe calls here.
void on_stop_signal(int signal) {
    if (stopSignal == 0) {
        stopSignal = signal;
        return;
    }
    remove_unfinished_save();
#ifndef _WIN32
    if (progressShown) {
        static const char kClearLine[] = "\r\033[K";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, kClearLine, sizeof kClearLine - 1);
    }
    if (lastWordsLength > 0) {
        [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, lastWords, lastWordsLength);
    }
#endif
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

} // namespace pantograb::cli
