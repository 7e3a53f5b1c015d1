// A save backup: the battery-backed RAM of a cartridge read twice, the two reads compared,
// and the bytes saved as an image is. It shares the dump's output check, device claim,
// save and file lines, and returns a DumpResult; what differs per console is a SavePlan,
// which also says how the RAM is written (save_restore.h).
//
// Nothing is written to the cartridge but the register writes of the plan, and a plan whose
// select step was sent always sends its finish step (RAM disabled again), also after a
// failed read or a cancel.
#pragma once

#include "cartridge_link.h"
#include "dump_result.h"
#include "worker_io.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace pantograb {

struct SavePlan {
    // Set when the reader cannot reach this save: a source text (QT_TR_NOOP) that the run
    // logs before it takes the device; no file is written.
    const char *refusal = nullptr;

    // Bytes each of the two reads covers, and bytes per read command.
    std::uint32_t size = 0;
    std::uint32_t unit = 0;
    // Sets both: `bytes` (none when not above 0), at most `largestUnit` per read.
    void setSize(std::int64_t bytes, std::uint32_t largestUnit) {
        size = bytes > 0 ? static_cast<std::uint32_t>(bytes) : 0;
        unit = std::min(size, largestUnit);
    }

    // May be empty: every device serves the console.
    DeviceCheck checkDevice = {};

    // The select commands and the writes that show the RAM; may be empty.
    SelectStep select;

    // May be empty. Sent after `select`, before the reads: reads what the cartridge says of
    // its save and may set `refusal`, `size` and `readUnit`. False when a read failed.
    std::function<bool(CartridgeLink &link, SavePlan &plan)> measure;

    // Reads save bytes [offset, offset + length) into `destination`; length is at most `unit`.
    ReadRoutine readUnit;

    // The writes that hide the RAM again; may be empty.
    SelectStep finish;

    // May be empty: how many of the bytes read, from the first on, the file keeps.
    std::function<std::uint32_t(const std::uint8_t *save, std::uint32_t size)> kept;

    // Writing the RAM back (save_restore.h). Without `writeByte` the reader cannot write this
    // save: `writeRefusal` says why (else `refusal` does).
    const char *writeRefusal = nullptr;
    // The command that writes save byte `offset` as `value` while its bank is shown.
    std::function<Sector(std::uint32_t offset, std::uint8_t value)> writeByte;
    // Bytes per RAM bank, and the command that shows `bank` for writing; 0 and empty for a RAM
    // that shows whole.
    std::uint32_t writeBank = 0;
    std::function<Sector(std::uint32_t bank)> showBank;
    // The bits of each byte that the RAM keeps (MBC2: the low four; the rest read as 1).
    std::uint8_t cellBits = 0xFF;
    // The smallest file the RAM takes (0: `size` only): a file of a half, a quarter ... of
    // `size` down to it is written over the area again and again, as a smaller RAM shows
    // itself there.
    std::uint32_t smallestFile = 0;
    // The file may end in the 48-byte clock footer that emulators write after the save of an
    // MBC3 board with a clock.
    bool clockFooter = false;
};

// One whole save backup; it holds the device for its length. Logs as it goes, emits the
// outcome (no verdict: a save has no list of known dumps), and returns what it learned.
DumpResult run_save_backup(const WorkerIo &io, const DumpRequest &request, SavePlan plan);

} // namespace pantograb
