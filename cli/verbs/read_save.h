// read-save: backs up the cartridge's save RAM into a file.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct ReadSaveArguments {
    // What the ReadSave worker is asked to do: the console, the RAM size, the cartridge type
    // or the RAM type, the output.
    ReadSaveRequest request;
};

VerbRow read_save_verb();

} // namespace pantograb::cli
