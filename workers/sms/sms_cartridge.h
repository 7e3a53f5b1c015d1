// The reader's Master System port.
#pragma once

#include "cartridge_link.h"

namespace pantograb::sms {

// sms_select: one command.
bool select(CartridgeLink &link);

} // namespace pantograb::sms
