// info: identifies the cartridge in the reader, as the window's Info does.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct InfoArguments {
    const ConsoleEntry *console = nullptr;
};

VerbRow info_verb();

} // namespace pantograb::cli
