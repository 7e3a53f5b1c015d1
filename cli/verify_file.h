// `pantograb-cli verify CONSOLE FILE`: the lines a dump logs once its image is saved, for
// an image already on disk.
#pragma once

#include "verify.h"

#include <QString>

namespace pantograb::cli {

// Prints "File CRC: 0x", the SHA-1, the verdict, the header checks and the warnings.
// Returns the exit status: 0 when the image is verified and its header checksums agree,
// 1 when not, 2 when the file cannot be an image or cannot be read (said on stderr): it is
// looked at before it is read, and a folder, a FIFO, a device, an empty file or one larger
// than 1 GiB is refused at once.
// With `report`, the image's report is saved beside it as a dump saves one (the reader
// fields say "none"); one that cannot be written is a "Warning: " line and changes no status.
int verify_file(const QString &path, int console, const VerifyRules &rules, bool report = false);

} // namespace pantograb::cli
