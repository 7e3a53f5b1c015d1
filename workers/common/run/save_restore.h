// A save restore: a save file put back into a cartridge's battery-backed RAM (after a battery
// swap, or a save made in an emulator), in stages that each prove themselves before the next:
//   1. the file, before the device is taken: a regular file of a size the RAM asked for (or,
//      with none asked, one the console's boards carry) can have (MBC2: 512 cells, one byte
//      each, the upper four bits ignored), or of that size and the 48-byte clock footer of an
//      MBC3 save;
//   2. the backup: what the cartridge states of its board and RAM, held against the request
//      and the file (a disagreement ends the run with nothing written), then the RAM read
//      twice as a backup reads it, the two reads agreeing, and saved as the request's output or
//      beside the input ("<stem>.backup-<UTC>.sav"), never over a file; nothing is written to
//      the cartridge without it;
//   3. the probe: the complement of the first byte written and read back, the byte put back
//      and read back, also after a failure; RAM that does not answer as RAM ends the run with
//      nothing changed;
//   4. the write: every byte that differs from the backup, the bank registers set as the
//      reads set them, many commands to one write of the command file;
//   5. the read-back, twice: both must equal the file, else the backup is written back and
//      read back, and the log says whether the RAM holds the backup again or neither.
// A cancel during stages 4 and 5 writes the backup back and ends as canceled. The plan's
// finish step hides the RAM again at the end of every run that showed it. Every ending states
// what the RAM holds (WriteSaveResult::ramState); while the run goes on, restore_note.h keeps it for
// an ending that cannot wait.
//
// Thread use: the worker's own thread, inside run(); the check functions on any thread.
#pragma once

#include "results.h"
#include "save_backup.h"
#include "worker_io.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace pantograb {

// Command sectors sent in one write of the command file at most: 64 KiB, which a drive takes
// as one request, and a cancel is seen between two of them.
constexpr std::size_t kSectorsPerWrite = 128;

// One whole save restore of `request.input`; it holds the device for its length. Logs as it
// goes and returns what it learned, with the state it left the RAM in.
WriteSaveResult run_save_restore(const WorkerIo &io, const WriteSaveRequest &request, SavePlan plan);

// Where the backup of a restore of `input` goes when no name is given: beside it, as
// "<stem>.backup-YYYYMMDDTHHMMSSZ.sav" for `when` (UTC).
QString backup_name(const QString &input, const QDateTime &when);

// What a save file of `size` bytes holds for a RAM of `ramSize` bytes: the RAM bytes it carries
// (the size, or a half, a quarter ... down to the plan's smallest file, written again and again;
// 0: it is no save of that RAM) and where they start (after the board's header), the clock of
// its footer where the plan takes one, whether it ends in the board's own bytes (left out), and
// the file sizes that would fit, for the line that refuses it. A file that starts with the
// board's header but has no size that goes with it is no save (`headerSize`: the size it
// would have).
struct SaveFileFit {
    std::uint32_t ramBytes = 0;
    std::uint32_t offset = 0;
    std::optional<SaveClock> clock;
    bool tailLeftOut = false;
    std::uint32_t headerSize = 0;
    QStringList sizes;
};
SaveFileFit fit_save_file(const SavePlan &plan, std::uint32_t ramSize, const std::uint8_t *file,
                          std::size_t size);

// The line that refuses a file that `fit` found no save of a RAM: with the sizes that fit, or
// the size its header goes with; translated in `io`'s context.
QString refused_file_line(const WorkerIo &io, const SavePlan &plan, const SaveFileFit &fit, qint64 size);

// The line that refuses to write the save RAM of `plan` (its write refusal, its refusal, or a
// plan that has no write), translated; empty when the plan can write it.
QString write_refusal(const SavePlan &plan);

// Why `request.input` cannot be a save of the RAM `plan` reaches, as far as can be told before
// the cartridge is asked: it does not exist, is not a regular file, cannot be read, or has a
// size that no RAM the request (or the console) allows takes. Empty when it may be.
QString save_file_problem(const WorkerIo &io, const SavePlan &plan, const WriteSaveRequest &request);

} // namespace pantograb
