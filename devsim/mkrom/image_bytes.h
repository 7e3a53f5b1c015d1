// What the test image builder and the consoles' header routines (boards/images/) share: the
// routines' signature, and how a header field is written into an image.
#pragma once

#include "devsim/mkrom/builder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace devsim::mkrom {

using Image = std::vector<std::uint8_t>;

// The header routine of every console in consoles.def, one file of boards/images/ each: it
// writes the console's header into a filled image, and the checksums that cover it.
#define DEVSIM_CONSOLE(id, code, name, window, afterPrepare, imageSize, header)                              \
    void header(Image &image, const ImageSpec &wanted);
#define DEVSIM_COMMAND(...)
#include "devsim/consoles.def"
#undef DEVSIM_CONSOLE
#undef DEVSIM_COMMAND

// `text` in a field of `width` bytes, the rest `pad`.
inline void put(Image &image, std::size_t at, const std::string &text, std::size_t width, char pad) {
    for (std::size_t i = 0; i < width; ++i)
        image.at(at + i) = std::uint8_t(i < text.size() ? text[i] : pad);
}

inline void putBytes(Image &image, std::size_t at, const std::uint8_t *bytes, std::size_t count) {
    if (at + count > image.size())
        throw std::invalid_argument("image too small for its header");
    std::memcpy(image.data() + at, bytes, count);
}

inline void putBigEndian(Image &image, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        image.at(at + i) = std::uint8_t(value >> (8 * (bytes - 1 - i)));
}

inline void putLittleEndian(Image &image, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        image.at(at + i) = std::uint8_t(value >> (8 * i));
}

// The exponent of the smallest power of two that is at least `value`.
inline unsigned log2Exact(std::uint64_t value) {
    unsigned n = 0;
    while ((std::uint64_t(1) << n) < value)
        ++n;
    return n;
}

} // namespace devsim::mkrom
