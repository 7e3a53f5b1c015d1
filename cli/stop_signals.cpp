#include "stop_signals.h"

#include <csignal>

namespace pantograb::cli {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void on_stop_signal(int signal) {
    stopSignal = signal;
    std::signal(signal, SIG_DFL);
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

} // namespace pantograb::cli
