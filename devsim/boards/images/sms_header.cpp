// The Master System "TMR SEGA" header at the end of the first 8, 16 or 32 KiB, with its
// checksum.
#include "devsim/mkrom/image_bytes.h"

#include <algorithm>

namespace devsim::mkrom {

namespace {

// The ROM-size codes of the "TMR SEGA" header and the checksum range each names.
struct SmsSizeCode {
    std::uint64_t size;
    std::uint8_t code;
};

constexpr SmsSizeCode kSmsSizeCodes[] = {{0x2000, 0xA},  {0x4000, 0xB},  {0x8000, 0xC},
                                         {0xC000, 0xD},  {0x10000, 0xE}, {0x20000, 0xF},
                                         {0x40000, 0x0}, {0x80000, 0x1}, {0x100000, 0x2}};

} // namespace

void smsHeader(Image &image, const ImageSpec &wanted) {
    std::uint8_t code = 0xA;
    for (const SmsSizeCode &c : kSmsSizeCodes) {
        if (c.size <= image.size())
            code = c.code;
    }
    if (wanted.smsSizeCode)
        code = *wanted.smsSizeCode & 0x0F;
    std::uint64_t range = 0;
    for (const SmsSizeCode &c : kSmsSizeCodes) {
        if (c.code == code)
            range = std::min<std::uint64_t>(c.size, image.size());
    }
    const std::size_t at = image.size() >= 0x8000 ? 0x7FF0 : image.size() >= 0x4000 ? 0x3FF0 : 0x1FF0;
    put(image, at, "TMR SEGA", 8, ' ');
    image[at + 8] = 0x00;
    image[at + 9] = 0x00;
    putLittleEndian(image, at + 12, 0x7026, 2); // product code 7026, BCD
    image[at + 14] = 0x00;                      // product code digit, version
    image[at + 15] = std::uint8_t((wanted.smsRegion << 4) | code);
    std::uint16_t sum = 0;
    for (std::uint64_t i = 0; i < range; ++i) {
        if (i < at || i >= at + 16)
            sum = std::uint16_t(sum + image[i]);
    }
    putLittleEndian(image, at + 10, sum, 2);
}

} // namespace devsim::mkrom
