// dump: reads the cartridge into an image file and verifies it.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct DumpArguments {
    // What the Dump worker is asked to do: the console, the ROM size, the type, the output,
    // when to read twice, whether a report is saved.
    DumpRequest request;
    // Exit with 1 when the saved image is not verified.
    bool requireVerified = false;
    // The known-dump lists named with --dat, loaded after the folder's.
    QStringList datFiles;
};

VerbRow dump_verb();

} // namespace pantograb::cli
