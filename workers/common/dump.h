// The dump skeleton that every Dump worker runs, in stages: check the output; take the
// device and read the image (the device lock, opening, image buffer, the select commands,
// the read loop with progress and cancel); sum and verify the image beside its save, which
// never destroys an existing file; and the lines, verdict and outcome of the result.
//
// An image that its SHA-1 does not verify is read a second time before it is saved (see
// DumpRequest::Confirm): dirty contacts give a few wrong bytes that differ from read to read.
// Units whose two reads differ are read alone again until two of their reads agree.
//
// A console hands in what differs as a DumpPlan.
#pragma once

#include "cartridge_link.h"
#include "dump_result.h"
#include "safe_save.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace pantograb {

struct DumpPlan {
    enum class Progress { UnitStart, BytesDone };

    DumpPlan() = default;
    DumpPlan(std::uint32_t unit, Progress progress, SelectStep select, ReadRoutine readUnit,
             QString unknownType = QString())
        : unit(unit)
        , progress(progress)
        , select(std::move(select))
        , readUnit(std::move(readUnit))
        , unknownType(std::move(unknownType)) {}

    // Bytes read per unit; progress is reported after each.
    std::uint32_t unit = 0;

    // What progress value follows a unit: its start offset, or the bytes read so far.
    Progress progress = Progress::BytesDone;

    // Sent once before the first read (select commands); may be empty.
    SelectStep select;

    // Reads image bytes [offset, offset + length) into `destination`; length is at most
    // `unit`. False when a command or read failed (the link holds the reason). Empty
    // when the chosen cartridge type has no read routine: the run then logs
    // `unknownType` and fails.
    ReadRoutine readUnit;

    // Reads one unit out of turn, when readUnit relies on what the units before it sent (a
    // page register written only where a page begins). Empty when readUnit does for that.
    ReadRoutine readAlone;

    // Logged when readUnit is empty (for example "Unknow mapper.").
    QString unknownType;

    // May be empty: every device serves the console.
    DeviceCheck checkDevice = {};

    // Bytes the reads cover when a console reads whole blocks past the end of the ROM; at
    // most romSize (or 0) reads romSize bytes. Only romSize bytes are saved, and progress
    // counts against romSize.
    std::uint32_t extent = 0;
};

// The plan of a request whose ROM size was checked: `romSize` is at least 1.
using PlanFor = std::function<DumpPlan(std::uint32_t romSize)>;

// One whole Dump run; it holds the device for its length. Logs as it goes, emits the verdict
// and the outcome, and returns what it learned.
DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const PlanFor &planFor);
// The same with a plan that does not depend on the size.
DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const DumpPlan &plan);

// The lines a saved image adds to the log: "Save file success.", "File CRC: 0x", the
// verification lines and the read time; the same for the window and the command line.
QStringList saved_lines(const WorkerIo &io, const DumpResult &result);
// Its parts that every saved file shares: "Save file success." with the path and "File CRC:
// 0x"; and the read time, "Read N bytes in T s (R MB/s).".
QStringList saved_file_lines(const WorkerIo &io, const DumpResult &result);
QString read_time_line(const WorkerIo &io, const DumpResult &result);

// The opening of every Dump run: finds the reader and claims it (claim_reader); or logs
// the no-reader lines (say_no_reader) or why the wait ended, emits set_progress(1, 1) and
// error(0), and returns false.
bool open_dump(const WorkerIo &io);

// open_dump, then records the reader's label and firmware in `result` and asks `check` (when
// there is one), which logs why it refuses the device; a refusal ends the run as fail_dump does.
bool open_run(const WorkerIo &io, DumpResult &result, const DeviceCheck &check);

// Ends a failed Dump run after its reason was logged: set_progress(1, 1), error(0).
void fail_dump(const WorkerIo &io);

// Ends a run without a file: logs the reason lines, records them and `outcome` in `result`,
// and ends the run as fail_dump does. Returns false.
bool fail_run(const WorkerIo &io, DumpResult &result, QStringList reason,
              DumpResult::Outcome outcome = DumpResult::Outcome::Failed);

// Why `fileName` cannot take an image, or empty when it can: it must be absent or a
// regular file (a FIFO, a socket, a device node or a folder is never replaced), and its
// folder must take a new file.
QString output_problem(const WorkerIo &io, const QString &fileName);

// Asks the target again (the path may have changed during the reads), then saves the image
// with save_file_safely: a failure, or a cancel request before the image takes the target's
// name, leaves an existing file as it was and no temporary file; `reason` says why a save
// failed. `keep`, when given, is asked just before the image takes the target's name: false
// drops the written copy the same way (Withheld). The companion's name is asked too: what is
// not a regular file there (a symbolic link, a FIFO, a folder) is left as it is, and the
// image is saved without its companion (note->companionProblem says why).
SaveResult save_image(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                      std::size_t length, QString &reason, const std::function<bool()> &keep = {},
                      const Companion *companion = nullptr, SaveNote *note = nullptr);

} // namespace pantograb
