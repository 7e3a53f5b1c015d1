#include "checksums.h"

#include <array>
#include <zlib.h>

namespace devsim {

namespace {

std::array<std::uint16_t, 256> makeXmodemTable() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = std::uint16_t(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000) ? std::uint16_t((c << 1) ^ 0x1021) : std::uint16_t(c << 1);
        table[i] = c;
    }
    return table;
}

} // namespace

std::uint16_t crc16Xmodem(const std::uint8_t *data, std::size_t length) {
    static const std::array<std::uint16_t, 256> table = makeXmodemTable();
    std::uint16_t c = 0;
    for (std::size_t i = 0; i < length; ++i)
        c = std::uint16_t((c << 8) ^ table[(c >> 8) ^ data[i]]);
    return c;
}

std::uint32_t crc32(const std::uint8_t *data, std::size_t length) {
    uLong c = ::crc32(0L, Z_NULL, 0);
    while (length > 0) {
        const uInt chunk = length > 0x40000000 ? 0x40000000 : uInt(length);
        c = ::crc32(c, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return std::uint32_t(c);
}

} // namespace devsim
