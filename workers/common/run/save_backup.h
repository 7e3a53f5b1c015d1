// A save backup: the battery-backed RAM of a cartridge read twice, the two reads compared,
// and the bytes saved as an image is. It shares the dump's output check, device claim,
// save and file lines, and returns a ReadSaveResult; what differs per console is a SavePlan,
// which also says how the RAM is written (save_restore.h).
//
// Nothing is written to the cartridge but the register writes of the plan, and a plan whose
// select step was sent always sends its finish step (RAM disabled again), also after a
// failed read or a cancel.
#pragma once

#include "cartridge_link.h"
#include "results.h"
#include "worker_io.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pantograb {

struct SavePlan {
    // Set when the reader cannot reach this save: a source text (QT_TR_NOOP) that the run
    // logs before it takes the device; no file is written.
    const char *refusal = nullptr;
    // Take the places of %1, %2 ... in the refusal: what is refused (a mapper's name; the board
    // and RAM the cartridge states, and what was asked for).
    QStringList refused;
    // Lines the cartridge's statement left for the log: a header that could not be read, or
    // that names no board the program knows, so that the request stands.
    QStringList notes;
    // Set by a restore before the device is taken: `measure` then refuses a RAM size asked for
    // that differs from what the cartridge states (a backup reads the larger one instead).
    bool writing = false;

    // Bytes per read command, at most; and the bytes each of the two reads covers, which the
    // run sets once the cartridge had its say (bytes_to_read, save_size.h).
    std::uint32_t unit = 0;
    std::uint32_t size = 0;

    // What the cartridge states of its save RAM: bytes (0: it states nothing) and where it
    // says so. Set by save_plan or by `measure`.
    std::uint32_t stated = 0;
    SaveSize::Source statedBy = SaveSize::Source::Header;
    // With nothing stated, how the bus tells the size: the bytes the reads cover to see where
    // the RAM repeats (0: the bus cannot tell), and the smallest RAM such boards carry.
    std::uint32_t busExtent = 0;
    std::uint32_t busSmallest = 0;
    // The RAM sizes the console's boards carry, for a save file checked before the cartridge
    // states its own (none: the request or `stated` must give the size).
    std::vector<std::uint32_t> ramSizes;

    // May be empty: every device serves the console.
    DeviceCheck checkDevice = {};

    // The select commands and the writes that show the RAM; may be empty.
    SelectStep select;

    // May be empty. Sent after `select`, before the reads: reads what the cartridge says of
    // its save and may set `refusal`, `stated`, `readUnit` and `readClock`. False when a read
    // failed.
    std::function<bool(CartridgeLink &link, SavePlan &plan)> measure;

    // Reads save bytes [offset, offset + length) into `destination`; length is at most `unit`.
    ReadRoutine readUnit;

    // The writes that hide the RAM again; may be empty.
    SelectStep finish;

    // May be empty: the cartridge has no clock. Sent after the RAM's two reads, before
    // `finish`: reads the clock's registers (and says when); false when a read failed (the
    // link says which) or two reads of them disagree. And the bytes that carry them in the
    // file, after the RAM.
    std::function<bool(CartridgeLink &link, SaveClock &clock)> readClock;
    std::function<std::vector<std::uint8_t>(const SaveClock &clock)> clockFooter;

    // Writing the RAM back (save_restore.h). Without `writeByte` the reader cannot write this
    // save: `writeRefusal` says why (else `refusal` does).
    const char *writeRefusal = nullptr;
    // The command that writes save byte `offset` as `value` while its bank is shown.
    std::function<Sector(std::uint32_t offset, std::uint8_t value)> writeByte;
    // Bytes per RAM bank, and the commands that show `bank` for writing, in the order they are
    // sent (a board may need several register writes for one bank, the same number for every
    // bank); 0 and empty for a RAM that shows whole once `select` was sent.
    std::uint32_t writeBank = 0;
    std::function<std::vector<Sector>(std::uint32_t bank)> showBank;
    // The bits of each byte that the RAM keeps (MBC2: the low four; the rest read as 1).
    std::uint8_t cellBits = 0xFF;
    // The smallest file the RAM takes (0: `size` only): a file of a half, a quarter ... of
    // `size` down to it is written over the area again and again, as a smaller RAM shows
    // itself there.
    std::uint32_t smallestFile = 0;
    // May be empty: the file may not end in a clock footer that emulators write after the save
    // of a board with a clock. The footers' sizes, the clock a file of `size` bytes carries
    // after `ram` bytes of RAM (none when it has no footer there), and the writes that set the
    // clock.
    std::vector<std::uint32_t> footerSizes;
    std::function<std::optional<SaveClock>(const std::uint8_t *file, std::size_t size, std::size_t ram)>
        footerClock;
    std::function<bool(CartridgeLink &link, const SaveClock &clock)> writeClock;

    // May be empty: the board's own file format, which the programs made for it read: a header
    // before the RAM's bytes (the FM-PAC's "PAC2 BACKUP DATA"). A backup whose name ends in
    // `headerExtension` (no dot; any case) gets it; a restore takes a file with it or without.
    // The window proposes such a name, with `headerFilter` (QT_TR_NOOP) in its save dialog.
    QByteArray fileHeader;
    const char *headerExtension = nullptr;
    const char *headerFilter = nullptr;
    // May be empty: bytes that a file of the whole RAM may carry after the bytes a save holds,
    // which are the board's and not the save's (the FM-PAC's key): such a file is taken, they
    // are not written, and `tailNote` (QT_TR_NOOP) says so.
    QByteArray boardTail;
    const char *tailNote = nullptr;
};

// Whether a file named `fileName` takes the plan's header (SavePlan::headerExtension).
bool takes_header(const SavePlan &plan, const QString &fileName);

// The line of a plan's refusal `text` (the plan's refusal or its write refusal), translated,
// with what it refuses in place of %1, %2 ...
QString refusal_line(const SavePlan &plan, const char *text);

// A RAM size as a refusal names it: "32 KiB", "512 bytes".
QString size_text(std::uint32_t bytes);

// A text of the workers' shared context (QT_TR_NOOP), translated.
QString shared_tr(const char *text);

// One whole save backup; it holds the device for its length. Logs as it goes, emits the
// outcome (no verdict: a save has no list of known dumps), and returns what it learned.
ReadSaveResult run_save_backup(const WorkerIo &io, const ReadSaveRequest &request, SavePlan plan);

} // namespace pantograb
