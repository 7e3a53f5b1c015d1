// write-save: puts a save file back into the cartridge's save RAM, after a backup of it.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct WriteSaveArguments {
    // What the WriteSave worker is asked to do: the console, the RAM size, the cartridge type
    // or the RAM type, the input, and the backup as the output.
    WriteSaveRequest request;
};

VerbRow write_save_verb();

} // namespace pantograb::cli
