// The reader's Super Famicom / SNES port.
#pragma once

#include "cartridge_link.h"

namespace pantograb::sfc {

// sfc_select: one command.
bool select(CartridgeLink &link);

} // namespace pantograb::sfc
