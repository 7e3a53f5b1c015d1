#include "gba_checksum.h"

#include <QtGlobal>

namespace pantograb::gba {

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    if (size < 0xC0)
        return {};
    const std::uint32_t computed = (0u - byte_sum(image + 0xA0, 29) - 0x19) & 0xFF;
    return {{QT_TR_NOOP("Header checksum"), image[0xBD], computed, 2}};
}

} // namespace pantograb::gba
