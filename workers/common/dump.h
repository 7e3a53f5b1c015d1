// The dump skeleton that every Dump worker runs: opening, image buffer, the read
// loop with progress and cancel, saving without ever destroying an existing file,
// the CRC line and the outcome.
//
// A console hands in what differs as a DumpPlan.
#pragma once

#include "cartridge_link.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace pantograb {

struct DumpPlan {
    // Bytes read per unit; progress is reported after each.
    std::uint32_t unit = 0;

    // What progress value follows a unit: its start offset, or the bytes read so far.
    enum class Progress { UnitStart, BytesDone } progress = Progress::BytesDone;

    // Sent once before the first read (select commands); may be empty.
    std::function<bool(CartridgeLink &)> select;

    // Reads image bytes [offset, offset + length) into `destination`; length is at most
    // `unit`. False when a command or read failed (the link holds the reason). Empty
    // when the chosen cartridge type has no read routine: the run then logs
    // `unknownType` and fails.
    std::function<bool(CartridgeLink &, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length)>
        readUnit;

    // Logged when readUnit is empty (for example "Unknow mapper.").
    QString unknownType;
};

// One whole Dump run (the caller holds the device for it).
void run_dump(const WorkerIo &io, const QString &fileName, int romSize, const DumpPlan &plan);

// Writes the image beside the target and renames it over the target once complete, so a
// failed save leaves an existing file as it was. True when the whole image was saved.
bool save_image(const QString &fileName, const std::uint8_t *data, std::size_t length);

} // namespace pantograb
