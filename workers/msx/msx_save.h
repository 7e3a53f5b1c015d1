// The save RAM of MSX cartridges sits behind mapper writes that no backup routine knows yet:
// a backup is refused.
#pragma once

#include "dump_result.h"
#include "save_backup.h"

namespace pantograb::msx {

SavePlan save_plan(const DumpRequest &request);

} // namespace pantograb::msx
