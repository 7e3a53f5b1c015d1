// verify: checks an image already on disk as a dump checks the image it saved.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct VerifyArguments {
    // The console, the image file, and whether its report is saved beside it.
    VerifyRequest request;
    // The known-dump lists named with --dat, loaded after the folder's.
    QStringList datFiles;
};

VerbRow verify_verb();

} // namespace pantograb::cli
