// The Master System cartridge's save RAM on the Sega mapper: 0xFFFC <- 0x08 shows RAM bank 0
// in slot 2 (0x8000-0xBFFF), 0xFFFC <- 0x0C bank 1, and 0xFFFC <- 0x00 the ROM again.
#pragma once

#include "results.h"
#include "save_backup.h"

namespace pantograb::sms {

// Both RAM banks.
constexpr std::uint32_t kSaveRamArea = 0x8000;

// No header states the save: the plan reads both banks and keeps 8, 16 or 32 KiB by where the
// RAM repeats (an 8 KiB RAM shows twice in a bank, a 16 KiB one as both banks).
SavePlan save_plan(const SaveBoard &board);

} // namespace pantograb::sms
