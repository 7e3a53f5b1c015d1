// SIGINT and SIGTERM during a run: the run is asked to cancel instead of the process
// dying in the middle of a save, which would leave a temporary file behind. A second
// such signal ends the process at once, as it would without the program's help.
//
// Thread use: one StopSignals at a time, made and destroyed on the main thread; the
// handler itself only records the signal.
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
};

} // namespace pantograb::cli
