// What a dump and a save backup share on their way to a file: the result they fill, their one
// way out without a file, the claim of the reader, the read of one pass over the cartridge,
// the save, and the lines every saved file logs. Each run is a struct of stages on top of it
// (dump.cpp, save_backup.cpp).
//
// Thread use: the worker's own thread, inside run().
#pragma once

#include "cartridge_link.h"
#include "results.h"
#include "safe_save.h"
#include "worker_io.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace pantograb {

// One pass over cartridge bytes [0, end): each unit read with `routine` into
// destination(offset), handed to `arrived` (may be empty), then progress(offset, length) (the
// bar's value after it, out of `progressMax`) and, when `stoppable`, the cancel check.
struct UnitPass {
    std::uint32_t unit = 0;
    std::uint32_t end = 0;
    ReadRoutine routine;
    std::function<std::uint8_t *(std::uint32_t offset)> destination;
    std::function<void(std::uint32_t offset, std::uint32_t length)> arrived;
    std::function<std::uint32_t(std::uint32_t offset, std::uint32_t length)> progress;
    int progressMax = 1;
    bool stoppable = true;
};

// The typed result a run fills: a run derives from it before FileRun, so that it exists
// before FileRun takes the shared part of it.
template <class Result> struct Holds { Result result{}; };

struct FileRun {
    enum class PassEnd { Done, Unreadable, Canceled };

    const WorkerIo &io;
    // What every run to a file learns: the shared part of the run's own result.
    RunResult &shared;
    // The file or folder the request asked for, for the line of a failed save.
    const QString output;

    FileRun(const WorkerIo &io, RunResult &shared, QString output)
        : io(io)
        , shared(shared)
        , output(std::move(output)) {}

    // Ends the run without a file: logs the reason lines, records them and `outcome` in the
    // result, and ends the progress bar. Returns false.
    bool fail(QStringList reason, RunResult::Outcome outcome = RunResult::Outcome::Failed);
    // Ends a run that was canceled, with its own line `line` (marked with QT_TR_NOOP).
    bool cancel(const char *line);

    // Fails unless `path` can take the file (asked before the device is taken).
    bool checkOutput(const QString &path);

    // Claims the reader (or logs why there is none), records its label and firmware, and asks
    // `check` (when there is one), which logs why it refuses the device. False after fail().
    bool open(const DeviceCheck &check);

    // Reads one pass. Unreadable: `reason` holds where (or the link's failure) and "No file was
    // written."; nothing is logged, so that the caller can first hide what it showed.
    PassEnd readPass(CartridgeLink &link, const UnitPass &pass, QStringList &reason) const;

    // Gives a file written with write_save its name at `target` (name_save), with `companion`
    // named right after it when given: a cancel ends the run with `cancelLine`, a failure with
    // "Save file error.". The path the file took becomes savedAs, and why the companion was not
    // saved reportProblem.
    SaveResult name(WrittenSave &written, const SaveTarget &target, const char *cancelLine,
                    const Companion *companion = nullptr);

    // Writes `length` bytes for `target` (write_save) and names them as name() does.
    SaveResult save(const SaveTarget &target, const std::uint8_t *data, std::size_t length,
                    const char *cancelLine, const Companion *companion = nullptr);

    // Logs the lines of the saved file and ends the progress bar.
    void finish(const QStringList &lines);

private:
};

// The lines every saved file starts with: "Save file success." with the path and "File CRC:
// 0x"; and the read time that ends them, "Read N bytes in T s (R MB/s).".
QStringList saved_file_lines(const WorkerIo &io, const RunResult &result);
QString read_time_line(const WorkerIo &io, const RunResult &result);
// The warning that the report beside the file could not be written; none when it was.
QStringList report_problem_lines(const WorkerIo &io, const RunResult &result);

} // namespace pantograb
