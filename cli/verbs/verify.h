// verify: checks an image already on disk as a dump checks the image it saved.
#pragma once

#include "verb.h"

namespace pantograb::cli {

struct VerifyArguments {
    const ConsoleEntry *console = nullptr;
    QString imageFile;
    // The report is saved beside the image.
    bool writeReport = false;
    // The known-dump lists named with --dat, loaded after the folder's.
    QStringList datFiles;
};

VerbRow verify_verb();

} // namespace pantograb::cli
