#include "md_cartridge.h"

namespace pantograb::md {

bool select(CartridgeLink &link) {
    return link.send(md_select());
}

bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

} // namespace pantograb::md
