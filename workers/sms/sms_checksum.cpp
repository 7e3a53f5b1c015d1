/*
 * Computes the Master System header checksum of a dumped image and extracts the header fields for
 * verification. header_checks takes the first "TMR SEGA" mark it finds, sums the bytes up to the
 * coded range while leaving out the 16 header bytes, and pairs that sum with the stored word.
 * header_fields reuses header_in, size_of_code and region_name from the cartridge code.
 */
#include "sms_checksum.h"

#include "sms_cartridge.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace pantograb::sms {

namespace {

// The size nibble (low nibble of header byte 0x0F) to the bytes the checksum covers.
std::size_t checksum_range(std::uint8_t nibble) {
    switch (nibble) {
    case 0xA:
        return 0x2000;
    case 0xB:
        return 0x4000;
    case 0xC:
        return 0x8000;
    case 0xD:
        return 0xC000;
    case 0xE:
        return 0x10000;
    case 0xF:
        return 0x20000;
    case 0x0:
        return 0x40000;
    case 0x1:
        return 0x80000;
    case 0x2:
        return 0x100000;
    default:
        return 0;
    }
}

} // namespace

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    for (const std::size_t at : {0x7FF0u, 0x3FF0u, 0x1FF0u}) {
        if (at + 16 > size || std::memcmp(image + at, "TMR SEGA", 8) != 0)
            continue;
        // The range is clamped to the image size. When the size code names no range, the result is
        // no check at all, and later offsets are not tried.
        const std::size_t range = std::min(checksum_range(image[at + 15] & 0x0F), size);
        if (range == 0)
            return {};
        // With range 0x8000 and the header at 0x7FF0, this sums bytes 0-0x7FEF, and the tail below
        // is skipped because range equals at + 16.
        std::uint32_t sum = byte_sum(image, std::min(range, at));
        if (range > at + 16)
            sum += byte_sum(image + at + 16, range - at - 16);
        // The stored word is little-endian, so only the low 16 bits of the sum are compared with
        // it.
        const std::uint32_t stored = image[at + 10] | (image[at + 11] << 8);
        return {{QT_TR_NOOP("Header checksum"), stored, sum & 0xFFFF, 4}};
    }
    return {};
}

HeaderFields header_fields(const std::uint8_t *image, std::size_t size) {
    HeaderFields fields;
    const std::optional<Header> h = header_in(image, size);
    if (!h)
        return fields;
    fields.code = h->productCode;
    fields.version = QString::number(h->version);
    fields.region = region_name(h->region);
    fields.romSize = size_of_code(h->sizeCode);
    fields.sizeClaim = HeaderFields::SizeClaim::AtLeast;
    return fields;
}

} // namespace pantograb::sms
