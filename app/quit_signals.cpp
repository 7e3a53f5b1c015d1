#include "quit_signals.h"

#include "restore_note.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t stopsSeen = 0;
const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void write_out(const char *text) {
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, std::strlen(text));
}

// Only async-signal-safe calls here.
void on_signal(int signal) {
    if (stopsSeen == 0) {
        stopsSeen = 1;
        const char number = static_cast<char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &number, 1);
        return;
    }
    static char state[4096 + 512];
    if (pantograb::restore_state_text(state, sizeof state) > 0) {
        write_out("pantograb: stopped at once: ");
        write_out(state);
        write_out(".\n");
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#endif

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent) {
#ifndef _WIN32
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    for (const int signal : kStopSignals)
        std::signal(signal, on_signal);
#endif
}

QuitSignals::~QuitSignals() {
#ifndef _WIN32
    for (const int signal : kStopSignals)
        std::signal(signal, SIG_DFL);
#endif
}

void QuitSignals::readSignal() {
#ifndef _WIN32
    char number = 0;
    if (::read(pipeEnds[1], &number, 1) == 1)
        emit received(number);
#endif
}
