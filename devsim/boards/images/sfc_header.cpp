// The SNES internal header where the map puts it (LoROM 0x7FB0, HiROM 0xFFB0, ExHiROM
// 0x40FFB0), with its checksum and complement.
#include "devsim/mkrom/image_bytes.h"

#include "devsim/rom.h"

#include <algorithm>

namespace devsim::mkrom {

void sfcHeader(Image &image, const ImageSpec &wanted) {
    std::size_t base = 0x7FB0;
    std::uint8_t mapMode = 0x20;
    if (wanted.sfcMap == SfcMap::HiRom) {
        base = 0xFFB0;
        mapMode = 0x21;
    } else if (wanted.sfcMap == SfcMap::ExHiRom) {
        base = 0x40FFB0;
        mapMode = 0x25;
    }
    if (base + 0x50 > image.size())
        throw std::invalid_argument("image too small for this SNES map");
    std::fill(image.begin() + base, image.begin() + base + 0x10, 0);
    put(image, base + 0x10, wanted.title, 21, ' ');
    image[base + 0x25] = wanted.sfcMapMode ? *wanted.sfcMapMode : mapMode;
    image[base + 0x26] = wanted.sfcType;
    image[base + 0x27] = std::uint8_t(log2Exact((image.size() + 1023) / 1024));
    image[base + 0x28] = wanted.sfcRamExponent;
    image[base + 0x29] = 0x01; // country
    image[base + 0x2A] = 0x00; // developer
    image[base + 0x2B] = 0x00; // version
    putLittleEndian(image, base + 0x2C, 0xFFFF, 2);
    putLittleEndian(image, base + 0x2E, 0x0000, 2);
    putLittleEndian(image, base + 0x4C, 0x8000, 2); // reset vector
    // The sum runs over the image as the address lines mirror it up to a power of two; the
    // mirroring moves whole 8 KiB blocks when the size is a multiple of 8 KiB.
    const Rom rom(image);
    const std::uint64_t step = image.size() % 0x2000 == 0 ? 0x2000 : 1;
    std::uint16_t sum = 0;
    for (std::uint64_t block = 0; block < nextPowerOfTwo(image.size()); block += step) {
        const std::uint64_t start = rom.fold(block);
        for (std::uint64_t i = start; i < start + step; ++i)
            sum = std::uint16_t(sum + image[i]);
    }
    putLittleEndian(image, base + 0x2C, sum ^ 0xFFFFu, 2);
    putLittleEndian(image, base + 0x2E, sum, 2);
}

} // namespace devsim::mkrom
