// The Game Boy header at 0x0100-0x014F: entry, logo, title, cartridge type, ROM and RAM size
// codes, the header checksum and the global checksum over the finished image.
#include "devsim/mkrom/image_bytes.h"

namespace devsim::mkrom {

const std::uint8_t kGbLogo[48] = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
    0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
    0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E,
};

std::uint8_t gbHeaderChecksum(const std::uint8_t *image) {
    std::uint8_t x = 0;
    for (int i = 0x134; i <= 0x14C; ++i)
        x = std::uint8_t(x - image[i] - 1);
    return x;
}

void gbHeader(Image &image, const ImageSpec &wanted) {
    const std::uint8_t entry[4] = {0x00, 0xC3, 0x50, 0x01}; // nop; jp 0x0150
    putBytes(image, 0x100, entry, 4);
    putBytes(image, 0x104, kGbLogo, sizeof kGbLogo);
    put(image, 0x134, wanted.title, wanted.gbCgbFlag ? 15 : 16, '\0');
    if (wanted.gbCgbFlag)
        image[0x143] = wanted.gbCgbFlag;
    put(image, 0x144, "00", 2, '\0');
    image[0x146] = 0x00;
    image[0x147] = wanted.gbType ? *wanted.gbType : (image.size() <= 0x8000 ? 0x00 : 0x19);
    const std::uint64_t banks = image.size() / 0x8000;
    image[0x148] = std::uint8_t(banks > 1 && (banks & (banks - 1)) == 0 ? log2Exact(banks) : 0);
    image[0x149] = wanted.gbRamCode;
    image[0x14A] = 0x01;
    image[0x14B] = 0x33;
    image[0x14C] = 0x00;
    image[0x14D] = gbHeaderChecksum(image.data());
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < image.size(); ++i) {
        if (i != 0x14E && i != 0x14F)
            sum = std::uint16_t(sum + image[i]);
    }
    putBigEndian(image, 0x14E, sum, 2);
}

} // namespace devsim::mkrom
