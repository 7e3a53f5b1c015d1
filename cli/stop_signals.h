// SIGINT and SIGTERM during a run: the first asks the run to cancel instead of the process
// dying in the middle of a save, which would leave a temporary file behind. The second ends
// the process at once, whatever the reader does: its handler removes the named temporary
// file of a save under way, clears the progress line, prints the run's last words (what it
// leaves behind), restores the default action and raises the signal again, so that the
// process dies of it. Once the save's file and its report have their names, the run is saved:
// the second signal then says so and ends the process with the status of a saved run. A save
// restore is never saved that way: the second signal prints on stderr what its save RAM holds
// and where the backup is (restore_note.h), and the process dies of the signal.
//
// Thread use: one StopSignals at a time, made and destroyed on the main thread; the
// handler itself only records the signal and, the second time, ends the process.
#pragma once

#include <QByteArray>

class QThread;

namespace pantograb::cli {

class StopSignals {
public:
    // `lastWords`: the line the second signal prints on stdout (without its line break) as
    // the process ends; cut to a few kilobytes.
    explicit StopSignals(const QByteArray &lastWords);
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The signal received since construction, 0 for none.
    static int received();

    // Whether a progress line stands on stderr, which the ending handler then clears.
    static void setProgressShown(bool shown);

    // The exit status of a run that a second signal ends once its file is saved.
    static void setStatusWhenSaved(int status);

    // Starts `worker` with the stop signals blocked in its thread (and in the threads it
    // starts), so that the handler runs on another thread than the save it may wait for.
    static void start(QThread &worker);
};

} // namespace pantograb::cli
