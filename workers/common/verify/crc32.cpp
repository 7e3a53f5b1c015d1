/*
 * Computes the common CRC-32 through zlib, feeding a length of any size in chunks small enough for
 * zlib's unsigned int length.
 */
#include "crc32.h"

#include <zlib.h>

namespace pantograb {

std::uint32_t crc32_continue(std::uint32_t crc, const std::uint8_t *data, std::size_t length) {
    uLong value = crc;
    // zlib takes at most a uInt per call.
    while (length > 0) {
        const uInt chunk = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        value = ::crc32(value, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return static_cast<std::uint32_t>(value);
}

std::uint32_t crc32(const std::uint8_t *data, std::size_t length) {
    return crc32_continue(0, data, length);
}

} // namespace pantograb
