// The dump skeleton that every Dump worker runs, in stages: check the output; take the
// device and read the image (the device lock, opening, image buffer, the select commands,
// the read loop with progress and cancel), summing each unit on a thread beside the reads as it
// arrives; verify the image beside its save, which never destroys an existing file; the report;
// and the lines of the result.
//
// An image that its SHA-1 does not verify is read a second time before it is saved (see
// DumpRequest::Confirm): dirty contacts give a few wrong bytes that differ from read to read.
// Units whose two reads differ are read alone again until two of their reads agree.
//
// A console hands in what differs as a DumpPlan.
#pragma once

#include "cartridge_link.h"
#include "results.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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

    // Logged once, before the first read's select commands; may be empty.
    QString note;

    // May be empty: every device serves the console.
    DeviceCheck checkDevice = {};

    // May be empty. Asked once after the reads, with the image saved: whether the cartridge goes
    // on past it (the ROM size chosen is too small); none when it does not, or when the check
    // cannot tell.
    std::function<std::optional<RomGoesOn>(CartridgeLink &link, const std::uint8_t *image,
                                           std::uint32_t romSize)>
        goesOn;

    // Bytes the reads cover when a console reads whole blocks past the end of the ROM; at
    // most romSize (or 0) reads romSize bytes. Only romSize bytes are saved, and progress
    // counts against romSize.
    std::uint32_t extent = 0;
};

// The plan of a request whose ROM size was checked: `romSize` is at least 1.
using PlanFor = std::function<DumpPlan(std::uint32_t romSize)>;

// One whole Dump run; it holds the device for its length. Logs as it goes and returns what it
// learned; the worker hands the result on (end_job, worker_base.h).
DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const PlanFor &planFor);
// The same with a plan that does not depend on the size.
DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const DumpPlan &plan);

// The ROM sizes console `console`'s list offers, ascending (none for a code without a row):
// the sizes a warning advises (VerifyRules::romSizes).
std::vector<std::uint32_t> rom_size_values(int console);

// The lines a saved image adds to the log: "Save file success.", "File CRC: 0x", the
// verification lines, the second read's line, the report's warning and the read time; the
// same for the window and the command line.
QStringList saved_lines(const WorkerIo &io, const DumpResult &result);

// How the window's status line shows a saved image: its standing and the summary line. Bytes
// that settled only after several reads make an image nothing verifies suspect.
struct Verdict {
    Verification::Standing standing;
    QString summary;
};
Verdict verdict_of(const DumpResult &result);

} // namespace pantograb
