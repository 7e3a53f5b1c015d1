// The Game Boy cartridge's save RAM: enabled with 0x0000 <- 0x0A, banked in 8 KiB at 0xA000,
// disabled again with 0x0000 <- 0x00 at the end of every backup. An MBC3 with a clock shows
// its registers at 0xA000 too, in place of a RAM bank.
#pragma once

#include "consoles/gb_boards.h"
#include "results.h"
#include "save_backup.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pantograb::gb {

// One RAM bank (kRamBank, gb_boards.h), as 0xA000-0xBFFF shows it.
constexpr std::uint32_t kRamWindow = 0xA000;
// The 512 four-bit cells inside an MBC2, one byte each as read.
constexpr std::uint32_t kMbc2Ram = 512;

// The plan for the request's MBC type (`type`) and RAM size, as the board's row reaches its RAM.
// After the select it reads the header: its RAM size (0x0149) states the save, or a board with
// cells built in (MBC2) their number (the header says none), and a cartridge type the row gives
// a clock (MBC3 0x0F, 0x10) adds the clock. A board with a mode register (MBC1) reads its banks
// in mode 1 (0x6000 <- 1) and goes back to mode 0 before the RAM is disabled; banked RAM takes
// its bank at 0x4000. A request for a board with cells built in fixes the size at theirs
// before the header is read.
SavePlan save_plan(const SaveBoard &board);

// The clock's footer that emulators read after the RAM: seconds, minutes, hours, day low and
// day high as 32-bit little-endian words, twice (the running and the latched registers, the
// same here), then the time stamp as a 64-bit little-endian word. Older emulators write the
// stamp as a 32-bit word, which a restore takes too (as unsigned: past 2038, not before 1970).
constexpr std::size_t kClockFooter = 48;
constexpr std::size_t kShortClockFooter = 44;
std::vector<std::uint8_t> clock_footer(const SaveClock &clock);
// The clock a file of `fileSize` bytes carries after `ramSize` bytes of RAM, in either footer;
// none when the file has no footer there.
std::optional<SaveClock> footer_clock(const std::uint8_t *file, std::size_t fileSize, std::size_t ramSize);

// Latches the clock (0x6000 <- 0, then 1) and reads its five registers (0x4000 <- 0x08 ...
// 0x0C, a read at 0xA000) twice; false when a read failed or the two reads disagree. The RAM
// must be enabled.
bool read_clock(CartridgeLink &link, SaveClock &clock);
// The clock as it stands at `now` (seconds since 1970-01-01 UTC) when it ran on from its stamp:
// a halted clock, or a stamp not in the past, is left as it is.
SaveClock advanced_clock(SaveClock clock, std::int64_t now);
// Writes the registers back, for a restore: day high with the halt bit set first, so that the
// clock holds still, then seconds to day low, then day high as the clock has it. The RAM must
// be enabled. Whether the time since the stamp is added first is the caller's choice.
bool write_clock(CartridgeLink &link, const SaveClock &clock);
// Whether `seen`, read back a moment after `written` was set, is that clock run on by at most
// kClockSlack seconds (a halted clock not at all), in the bits the registers have.
constexpr std::int64_t kClockSlack = 5;
bool clock_reads_back(const SaveClock &written, const SaveClock &seen);

} // namespace pantograb::gb
