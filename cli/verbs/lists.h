// lists: prints the known-dump lists that load, and the folder they are looked for in.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct ListsArguments {
    // The lists named with --dat, loaded after the folder's.
    QStringList datFiles;
};

VerbRow lists_verb();

} // namespace pantograb::cli
