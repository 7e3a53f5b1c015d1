// How many bytes a save backup reads and keeps. The cartridge decides first (its header, or
// a controller with its RAM built in), else the bus (where the RAM shows again through its
// unconnected address lines), else the request; and the file never holds less than the
// cartridge has: a request for less reads the cartridge's size, a request for more reads
// what it asks and warns where the bytes repeat.
#pragma once

#include "results.h"
#include "save_backup.h"
#include "worker_io.h"

#include <QStringList>

#include <cstdint>

namespace pantograb {

// The bytes each of the two reads covers for a request of `requested` bytes (0: none): the
// larger of the request and the size stated, or with nothing stated the bus probe's extent.
std::uint32_t bytes_to_read(const SavePlan &plan, std::uint32_t requested);

// The first of `smallest`, twice that, four times that ... below `size` after which
// `bytes` [0, size) repeat to their end; `size` when none does.
std::uint32_t repeat_period(const std::uint8_t *bytes, std::uint32_t size, std::uint32_t smallest);

// What the two reads' bytes [0, length) decide, for a request of `requested` bytes.
SaveSize decide_save_size(const SavePlan &plan, std::uint32_t requested, const std::uint8_t *bytes,
                          std::uint32_t length);

// The log's line of the size and its source, and the warning when the file holds the RAM more
// than once.
QStringList save_size_lines(const WorkerIo &io, const SaveSize &size);

} // namespace pantograb
