#include "sfc_cartridge.h"

namespace pantograb::sfc {

bool select(CartridgeLink &link) {
    return link.send(sfc_select());
}

} // namespace pantograb::sfc
