// A save backup: the battery-backed RAM of a cartridge read twice, the two reads compared,
// and the bytes saved as an image is. It shares the dump's output check, device claim,
// save and file lines, and returns a DumpResult; what differs per console is a SavePlan.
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
    // Takes the place of %1 in the refusal: what is refused (a mapper's name).
    QString refused;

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
};

// One whole save backup; it holds the device for its length. Logs as it goes, emits the
// outcome (no verdict: a save has no list of known dumps), and returns what it learned.
DumpResult run_save_backup(const WorkerIo &io, const DumpRequest &request, SavePlan plan);

} // namespace pantograb
