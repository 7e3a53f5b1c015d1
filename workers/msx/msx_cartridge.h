// The reader's MSX port.
#pragma once

#include "cartridge_link.h"

namespace pantograb::msx {

// msx_select: one command.
bool select(CartridgeLink &link);

} // namespace pantograb::msx
