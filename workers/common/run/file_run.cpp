/*
 * Implements the stages that a run ending in a file shares. fail and cancel end a run by recording
 * its reason and outcome in the shared result. open claims the reader and records its label and
 * firmware, and readPass walks the cartridge one unit at a time. name and save hand a written file
 * to name_save and record where it went. Every way out ends with progress(1, 1), so the bar is
 * full whether the run saved, failed or was canceled.
 */
#include "file_run.h"

#include "device_link.h"
#include "device_run.h"

#include <algorithm>

namespace pantograb {

// Returns false so that a stage can end with `return fail(...)`. An empty reason logs nothing,
// which suits callers whose own check already logged why.
bool FileRun::fail(QStringList reason, RunResult::Outcome outcome) {
    for (const QString &line : reason)
        io.log(line);
    shared.reason = std::move(reason);
    shared.outcome = outcome;
    io.progress(1, 1);
    return false;
}

bool FileRun::cancel(const char *line) {
    return fail({io.tr(line)}, RunResult::Outcome::Canceled);
}

bool FileRun::checkOutput(const QString &path) {
    const QString problem = output_problem(io, path);
    // The short-circuit gives true when the path has no problem. Otherwise it gives false through
    // fail(), with the path appended to "Save file error." and the problem as the second line.
    return problem.isEmpty() || fail({io.tr("Save file error.") + path, problem});
}

bool FileRun::open(const DeviceCheck &check) {
    const ReaderClaim claim = claim_reader(io);
    if (claim != ReaderClaim::Claimed) {
        if (claim == ReaderClaim::NoDevice)
            say_no_reader(io);
        // claim_reader and say_no_reader have already logged what went wrong, so this failure
        // carries no lines of its own.
        return fail({});
    }
    shared.readerLabel = QString::fromUtf8(volume_label().c_str());
    shared.firmware = QString::fromUtf8(device_info().c_str());
    return !check || check(io) || fail({});
}

FileRun::PassEnd FileRun::readPass(CartridgeLink &link, const UnitPass &pass, QStringList &reason) const {
    for (std::uint32_t offset = 0; offset < pass.end; offset += pass.unit) {
        // The last unit is cut to what is left: with unit 0x8000 and end 0x14000 the offsets are
        // 0, 0x8000 and 0x10000, and the last read takes 0x4000 bytes.
        const std::uint32_t length = std::min(pass.unit, pass.end - offset);
        if (!pass.routine(link, pass.destination(offset), offset, length)) {
            reason << (link.failed() ? link.failure()
                                     : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16))
                   << io.tr("No file was written.");
            return PassEnd::Unreadable;
        }
        if (pass.arrived)
            pass.arrived(offset, length);
        io.progress(static_cast<int>(pass.progress(offset, length)), pass.progressMax);
        // The cancel is checked only after a unit has arrived and been counted, so a canceled pass
        // never stops inside a unit.
        if (pass.stoppable && io.cancelRequested())
            return PassEnd::Canceled;
    }
    return PassEnd::Done;
}

SaveResult FileRun::name(WrittenSave &written, const SaveTarget &target, const char *cancelLine,
                         const Companion *companion) {
    QString reason;
    SaveNote note;
    const SaveResult saved = name_save(io, written, target, reason, companion, &note);
    switch (saved) {
    case SaveResult::Saved:
        shared.savedAs = note.file;
        shared.reportProblem = note.companionProblem;
        break;
    case SaveResult::Canceled:
        cancel(cancelLine);
        break;
    case SaveResult::Failed:
        // The line names the request's output (the file or folder asked for), followed by
        // name_save's reason.
        fail({io.tr("Save file error.") + output, reason});
        break;
    }
    return saved;
}

SaveResult FileRun::save(const SaveTarget &target, const std::uint8_t *data, std::size_t length,
                         const char *cancelLine, const Companion *companion) {
    WrittenSave written = write_save(io, target, data, length);
    return name(written, target, cancelLine, companion);
}

void FileRun::finish(const QStringList &lines) {
    for (const QString &line : lines)
        io.log(line);
    io.progress(1, 1);
}

QStringList saved_file_lines(const WorkerIo &io, const RunResult &result) {
    return {io.tr("Save file success.") + result.savedAs,
            io.tr("File CRC: 0x") + QString::number(result.crc32, 16)};
}

QString read_time_line(const WorkerIo &io, const RunResult &result) {
    return io.tr("Read %1 bytes in %2 s (%3 MB/s).")
        .arg(result.size)
        .arg(result.readSeconds(), 0, 'f', 2)
        .arg(result.rate() / 1e6, 0, 'f', 2);
}

QStringList report_problem_lines(const WorkerIo &io, const RunResult &result) {
    if (result.reportProblem.isEmpty())
        return {};
    return {io.tr("Warning: the report could not be written: %1").arg(result.reportProblem)};
}

} // namespace pantograb
