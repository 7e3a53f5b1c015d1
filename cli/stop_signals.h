// SIGINT and SIGTERM during a run: the first asks the run to cancel instead of the process
// dying in the middle of a save, which would leave a temporary file behind. The second ends
// the process at once, whatever the reader does: its handler removes the named temporary
// file of a save under way, clears the progress line, names the backup of a save restore
// that was writing the cartridge, restores the default action and
// raises the signal again, so that the process dies of it.
//
// Thread use: one StopSignals at a time, made and destroyed on the main thread; the
// handler itself only records the signal and, the second time, ends the process.
#pragma once

namespace pantograb::cli {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The signal received since construction, 0 for none.
    static int received();

    // Whether a progress line stands on stderr, which the ending handler then clears.
    static void setProgressShown(bool shown);
};

} // namespace pantograb::cli
