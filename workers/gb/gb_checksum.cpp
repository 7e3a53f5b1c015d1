#include "gb_checksum.h"

#include "gb_cartridge.h"

#include <QtGlobal>

namespace pantograb::gb {

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    if (size < 0x150)
        return {};
    std::uint8_t header = 0;
    for (std::size_t i = 0x134; i <= 0x14C; ++i)
        header = static_cast<std::uint8_t>(header - image[i] - 1);
    const std::uint32_t stored = (image[0x14E] << 8) | image[0x14F];
    const std::uint32_t global = (byte_sum(image, size) - image[0x14E] - image[0x14F]) & 0xFFFF;
    return {{QT_TR_NOOP("Header checksum"), image[0x14D], header, 2},
            {QT_TR_NOOP("Global checksum"), stored, global, 4}};
}

HeaderFields header_fields(const std::uint8_t *image, std::size_t size) {
    HeaderFields fields;
    if (size < 0x150 || !has_logo(image))
        return fields;
    fields.title = title(image).trimmed();
    fields.region = image[0x14A] == 0 ? QStringLiteral("Japan") : QStringLiteral("Overseas");
    fields.version = QString::number(image[0x14C]);
    // Codes 0x00-0x08 double 32 KiB; the few others name odd sizes that boards round.
    const std::uint8_t code = image[kRomSizeAddress];
    if (code <= 0x08)
        fields.romSize = 0x8000u << code;
    return fields;
}

} // namespace pantograb::gb
