/*
 * On Windows the work runs in place. Elsewhere the process forks, and the parent loops on waitpid
 * and sigtimedwait, forwarding SIGINT and SIGTERM and counting them. It then ends as the child
 * did, with its exit code or by the same signal.
 */
#include "run_apart.h"

#ifndef _WIN32
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#endif

namespace pantograb::cli {

#ifdef _WIN32

int run_apart(const std::function<int()> &work) {
    return work();
}

#else

namespace {

constexpr long kLastWaitNs = 500'000'000;

// The default action is restored and the signal unblocked, since the parent keeps it blocked, and
// then the signal is raised; _exit with 128 plus the number runs only if raise returns.
[[noreturn]] void die_of(int signal) {
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    _exit(128 + signal);
}

int passed_on(int status) {
    if (WIFSIGNALED(status))
        die_of(WTERMSIG(status));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

long ns_between(const timespec &from, const timespec &to) {
    return (to.tv_sec - from.tv_sec) * 1'000'000'000L + (to.tv_nsec - from.tv_nsec);
}

} // namespace

int run_apart(const std::function<int()> &work) {
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGINT);
    sigaddset(&watched, SIGTERM);
    sigaddset(&watched, SIGCHLD);
    sigset_t before;
    // The signals are blocked before the fork, so one that arrives early stays pending for
    // sigtimedwait; the old mask is kept for the child.
    sigprocmask(SIG_BLOCK, &watched, &before);
    const pid_t parent = getpid();
    // Flushed so that buffered stdio output is not written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    // A failed fork (-1) also lands here and runs the work in this process.
    if (child <= 0) {
#ifdef __linux__
        // If getppid differs, the parent already ended before the death signal was armed.
        if (child == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent))
            _exit(1);
#endif
        sigprocmask(SIG_SETMASK, &before, nullptr);
        return work();
    }

    int signals = 0;
    int last = 0;
    timespec lastAt{};
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            return passed_on(status);
        if (ended < 0 && errno != EINTR)
            return 1;
        // A SIGCHLD wakes the wait; the timeout only guards against a missed one.
        timespec wait{0, 200'000'000};
        if (signals >= 2) {
            const long left = kLastWaitNs - ns_between(lastAt, now());
            if (left <= 0)
                die_of(last);
            wait.tv_nsec = std::min(wait.tv_nsec, left);
        }
        siginfo_t info{};
        const int signal = sigtimedwait(&watched, &info, &wait);
        if (signal != SIGINT && signal != SIGTERM)
            continue;
        // The terminal sends its signals to the child as well.
        if (info.si_code != SI_KERNEL)
            kill(child, signal);
        // Only the second signal starts the countdown; later ones are forwarded but do not restart
        // it.
        if (++signals == 2) {
            last = signal;
            lastAt = now();
        }
    }
}

#endif

} // namespace pantograb::cli
