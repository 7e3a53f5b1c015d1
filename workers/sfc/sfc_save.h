// The Super Famicom cartridge's save RAM. The reader asserts the ROM select on every read;
// a LoROM board decodes its RAM inside that area, at banks 0x70-0x7D, offsets 0x0000-0x7FFF.
// A HiROM board decodes it only with the ROM select released, which this reader never does.
#pragma once

#include "results.h"
#include "save_backup.h"

namespace pantograb::sfc {

constexpr std::uint32_t kSaveRamAddress = 0x700000;
constexpr std::uint32_t kSaveRamBank = 0x8000;

// The plan for the request's map mode (`type`) and RAM size: LoROM reads, with the size the
// header states (0xFFD8, or the Super FX board's), every other map mode is refused.
SavePlan save_plan(const SaveBoard &board);

} // namespace pantograb::sfc
