#include "msx_cartridge.h"

namespace pantograb::msx {

bool select(CartridgeLink &link) {
    return link.send(msx_select());
}

} // namespace pantograb::msx
