#include "md_checksum.h"

#include "md_cartridge.h"

#include <QtGlobal>

#include <cstring>

namespace pantograb::md {

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    // Some cartridges start the system text with a space.
    if (size < 0x200 ||
        (std::memcmp(image + 0x100, "SEGA", 4) != 0 && std::memcmp(image + 0x101, "SEGA", 4) != 0))
        return {};
    std::uint32_t sum = 0;
    for (std::size_t i = 0x200; i < size; i += 2)
        sum += (image[i] << 8) | (i + 1 < size ? image[i + 1] : 0);
    return {{QT_TR_NOOP("Header checksum"), static_cast<std::uint32_t>((image[0x18E] << 8) | image[0x18F]),
             sum & 0xFFFF, 4}};
}

HeaderFields header_fields(const std::uint8_t *image, std::size_t size) {
    HeaderFields fields;
    if (size < 0x200)
        return fields;
    const Header h = header(image);
    if (!h.sega)
        return fields;
    fields.title = h.overseasName.isEmpty() ? h.domesticName : h.overseasName;
    fields.code = h.serial;
    // "GM 00001009-00": the two digits after the dash are the revision.
    const int dash = h.serial.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0)
        fields.version = h.serial.mid(dash + 1).trimmed();
    fields.region = h.region;
    fields.romSize = claimed_size(h);
    return fields;
}

} // namespace pantograb::md
