// Banked reads: a layout (bank_layout.h) turned into the command sectors that show a bank and
// the read of it. The read routines of a console are its layouts, plus a small function where
// the hardware is not regular.
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "bank_layout.h"
#include "cartridge_link.h"
#include "commands.h"

#include <cstdint>
#include <vector>

namespace pantograb {

// The command sectors that show `bank`, in the order they are sent.
std::vector<Sector> bank_switch(const BankedRead &layout, std::uint32_t bank);

// Reads image bytes [offset, offset + length) of one bank (length at most `unit`): the
// bank switch, all its sectors in one write, then one window read. False when a command or the
// read failed; the link says which.
bool read_banked(CartridgeLink &link, const BankedRead &layout, std::uint8_t *destination,
                 std::uint32_t offset, std::uint32_t length);

} // namespace pantograb
