// The reader's Mega Drive / Genesis port. In MD mode the ROM lies linearly in the data
// window: window offset = ROM offset.
#pragma once

#include "cartridge_link.h"

#include <cstdint>

namespace pantograb::md {

// The block the Info worker reads: the title database is keyed by the CRC-32 of the ROM's
// first 8 KiB.
constexpr std::uint32_t kInfoBlock = 0x2000;
constexpr std::uint32_t kReadUnit = 0x20000;

// md_select: one command.
bool select(CartridgeLink &link);

// ROM bytes [offset, offset + length) from the same window offsets.
bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

} // namespace pantograb::md
