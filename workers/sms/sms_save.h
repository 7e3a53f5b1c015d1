// The Master System cartridge's save RAM on the Sega mapper: 0xFFFC <- 0x08 shows RAM bank 0
// in slot 2 (0x8000-0xBFFF), 0xFFFC <- 0x0C bank 1, and 0xFFFC <- 0x00 the ROM again.
#pragma once

#include "dump_result.h"
#include "save_backup.h"

namespace pantograb::sms {

// Both RAM banks.
constexpr std::uint32_t kSaveRamArea = 0x8000;

// The panel has no RAM list for this console: the plan reads both banks and keeps 8, 16 or
// 32 KiB by where the RAM repeats (kept_save_bytes).
SavePlan save_plan(const DumpRequest &request);

// How many bytes of the two banks `save` are the RAM: 8 KiB when the first 8 KiB show again
// through the rest (an 8 KiB RAM shows twice in a bank), 16 KiB when bank 1 repeats bank 0,
// else 32 KiB.
std::uint32_t kept_save_bytes(const std::uint8_t *save, std::uint32_t size);

} // namespace pantograb::sms
