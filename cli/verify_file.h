// `pantograb-cli verify CONSOLE FILE`: the lines a dump logs once its image is saved, for
// an image already on disk.
#pragma once

#include "results.h"
#include "verify.h"

#include <QString>

namespace pantograb::cli {

// The Verify job: reads `request.file` whole and sums and verifies it with `rules`; with
// `request.report`, saves the image's report beside it as a dump saves one (the reader fields say
// "none"). The file is looked at before it is read: a folder, a FIFO, a device, an empty file or
// one larger than 1 GiB is refused at once, as `unreadable`.
VerifyResult run_verify(const VerifyRequest &request, const VerifyRules &rules);

// What a Verify learned, on the command line: "File CRC: 0x", the SHA-1, the verdict, the header
// checks and the warnings, and a "Warning: " line for a report that could not be written (it
// changes no status). Returns the exit status: 0 when the image is verified and its header
// checksums agree, 1 when not, 2 when the file cannot be an image or cannot be read (said on
// stderr).
int show_verify(const VerifyResult &result);

} // namespace pantograb::cli
