// The Game Boy Advance's save memory (SRAM, flash, EEPROM) sits on a chip select the reader's
// protocol never drives: a backup is refused.
#pragma once

#include "results.h"
#include "save_backup.h"

namespace pantograb::gba {

SavePlan save_plan(const SaveBoard &board);

} // namespace pantograb::gba
