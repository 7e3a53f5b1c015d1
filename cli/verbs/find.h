// find: prints the reader's drive, or why there is none.
#pragma once

#include "verb.h"

namespace pantograb::cli {

// Nothing of its own: --device is read for every verb that takes it.
struct FindArguments {};

VerbRow find_verb();

} // namespace pantograb::cli
