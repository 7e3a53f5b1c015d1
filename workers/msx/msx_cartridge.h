// The reader's MSX port: after msx_select the data window is the cartridge slot as the MSX
// sees it, window offset = 16-bit cartridge address (page 1 is 0x4000-0x7FFF, page 2
// 0x8000-0xBFFF). Bank registers are written with msx_bus_write; MSX has no address latch.
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "cartridge_link.h"
#include "consoles/msx_boards.h"
#include "msx_titles.h"

#include <cstdint>

namespace pantograb::msx {

constexpr std::uint32_t kKeyBlock = 0x2000;
// What Info reads: the 8 KiB blocks it consults, in order, each only while the one before
// it read all 0xFF: page 1 (0x4000), page 2 (0x8000), and 0x6000, which names the built-in
// entry.
constexpr std::uint32_t kInfoBlock = 3 * kKeyBlock;
// ROMs up to this size fit pages 1 and 2 and are read without a mapper.
constexpr std::uint32_t kLargestPlainRom = 0x8000;

// msx_select: one command.
bool select(CartridgeLink &link);

// Reads the Info blocks (kInfoBlock bytes from offset 0); blocks not needed stay as they are.
bool read_fingerprint(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                      std::uint32_t length);

// The cartridge the Info blocks name: the first row with the key of the first block that is
// not empty, or with both pages empty the row of the key at 0x6000; nullptr for a cartridge
// not identified (no row, or a row without a ROM size).
const MsxTitleRecord *identify(const std::uint8_t *blocks);

// A ROM of at most kLargestPlainRom bytes in one read from 0x4000, or from 0x8000 when the
// first 8 KiB at 0x4000 read all 0xFF.
bool read_plain(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// Without a mapper, a larger ROM is taken as it lies in the slot from 0x0000.
bool read_slot(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// The 16 KiB bank routine of a mapper type, as its board's row reads its banks (1 to 17);
// empty for any other value.
ReadRoutine mapper_reader(int mapper);

} // namespace pantograb::msx
