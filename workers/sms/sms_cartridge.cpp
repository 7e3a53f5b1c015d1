#include "sms_cartridge.h"

namespace pantograb::sms {

bool select(CartridgeLink &link) {
    return link.send(sms_select());
}

} // namespace pantograb::sms
