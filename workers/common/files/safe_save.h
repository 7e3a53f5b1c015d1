// Writing a file so that it appears whole or not at all, and so that nothing is left behind
// when the program is stopped half way.
//
// On Linux the bytes go into an unnamed file in the target's folder (O_TMPFILE), which the
// system removes by itself whatever ends the program, and which gets its name only once it
// is complete and on the disk. Where the folder's file system has no unnamed files (vfat),
// the file is written under a temporary name that the program records, so that a second
// stop signal can remove it before the program ends (remove_unfinished_save). Elsewhere
// (Windows) a QSaveFile does the work.
//
// Thread use: one save at a time in the process (a run holds the device for its length);
// remove_unfinished_save may run in a signal handler on any thread.
#pragma once

#include "worker_io.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace pantograb {

enum class SaveResult { Saved, Failed, Canceled, Withheld };

// Writes `length` bytes, waits until they are on the disk, and puts them in place of
// `fileName` (replacing an existing file, whose permissions the new one takes). A failure,
// or a cancel request before the file gets its name, leaves an existing file as it was and
// no other file; `reason` says why a save failed. `keep`, when given, is asked just before
// the file gets its name: false drops the written copy the same way (Withheld).
SaveResult save_file_safely(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                            std::size_t length, QString &reason, const std::function<bool()> &keep = {});

// Whether the folder of `fileName` takes a new file, tried without leaving one there; the
// reason when it does not.
QString folder_problem(const WorkerIo &io, const QString &fileName);

// Why `fileName` cannot take an image, or empty when it can: it must be absent or a
// regular file (a FIFO, a socket, a device node or a folder is never replaced), and its
// folder must take a new file.
QString output_problem(const WorkerIo &io, const QString &fileName);

// Asks the target again (the path may have changed during the reads), then saves the image
// with save_file_safely.
SaveResult save_image(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                      std::size_t length, QString &reason, const std::function<bool()> &keep = {});

// Removes the named temporary file of a save under way, if there is one. Async-signal-safe:
// for the handler that ends the program.
void remove_unfinished_save() noexcept;

} // namespace pantograb
