// The Game Boy cartridge's save RAM: enabled with 0x0000 <- 0x0A, banked in 8 KiB at 0xA000,
// disabled again with 0x0000 <- 0x00 at the end of every backup.
#pragma once

#include "dump_result.h"
#include "save_backup.h"

namespace pantograb::gb {

// One RAM bank, as 0xA000-0xBFFF shows it.
constexpr std::uint32_t kRamBank = 0x2000;
constexpr std::uint32_t kRamWindow = 0xA000;
// The 512 four-bit cells inside an MBC2, one byte each as read.
constexpr std::uint32_t kMbc2Ram = 512;

// The plan for the request's MBC type (`type`) and RAM size. MBC1 reads its banks in banking
// mode 1 (0x6000 <- 1) and goes back to mode 0 before the RAM is disabled; MBC3 and MBC5
// take the bank at 0x4000; an MBC2 always has its 512 cells, whatever the size says (its
// header says none).
SavePlan save_plan(const DumpRequest &request);

} // namespace pantograb::gb
