// Reading Game Boy ROM banks through the reader: selecting the cartridge port and one read
// routine per controller family.
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "cartridge_link.h"

#include <cstdint>

namespace pantograb {

constexpr std::uint32_t kGbBankSize = 0x4000;

// The device-level preparation, then the select of the Game Boy port: two command writes.
bool gb_select_port(CartridgeLink &link);

// Reads ROM bytes [offset, offset + length) of one 16 KiB bank (offset a multiple of
// 0x4000, length at most 0x4000), writing the controller's bank registers first. False
// when a command or the read failed; the link says which.
using GbBankRead = bool (*)(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                            std::uint32_t length);

// The routine for an MMC type (GbMmcType), or nullptr for a value that names none.
GbBankRead gb_bank_reader(int mmcType);

} // namespace pantograb
