#include "stop_signals.h"

#include "safe_save.h"
#include "save_restore.h"

#include <csignal>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace pantograb::cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t progressShown = 0;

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
    if (const char *backup = restore_backup_in_progress()) {
        static const char kStopped[] = "pantograb-cli: stopped while writing the save RAM; its backup is ";
        const char *const parts[] = {kStopped, backup, "\n"};
        for (const char *part : parts)
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, part, std::strlen(part));
    }
#endif
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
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
