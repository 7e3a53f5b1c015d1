// The Mega Drive header: vectors at 0x000, the text fields at 0x100-0x1FF and the checksum word.
#include "devsim/mkrom/image_bytes.h"

namespace devsim::mkrom {

void mdHeader(Image &image, const ImageSpec &wanted) {
    putBigEndian(image, 0x000, 0x00FFFE00, 4); // initial stack pointer
    putBigEndian(image, 0x004, 0x00000200, 4); // initial program counter
    put(image, 0x100, wanted.mdSystem, 16, ' ');
    put(image, 0x110, "(C)PGB  2024.JAN", 16, ' ');
    put(image, 0x120, wanted.title, 48, ' ');
    put(image, 0x150, wanted.mdOverseasTitle ? *wanted.mdOverseasTitle : wanted.title, 48, ' ');
    put(image, 0x180, wanted.mdSerial, 14, ' ');
    put(image, 0x190, "J", 16, ' ');
    putBigEndian(image, 0x1A0, wanted.mdRomStart, 4);
    putBigEndian(image, 0x1A4, wanted.mdRomEnd ? *wanted.mdRomEnd : std::uint32_t(image.size() - 1), 4);
    putBigEndian(image, 0x1A8, 0x00FF0000, 4);
    putBigEndian(image, 0x1AC, 0x00FFFFFF, 4);
    put(image, 0x1B0, "", 12 + 12 + 40, ' ');
    put(image, 0x1F0, wanted.mdRegion, 16, ' ');
    std::uint16_t sum = 0;
    for (std::size_t i = 0x200; i + 1 < image.size(); i += 2)
        sum = std::uint16_t(sum + ((image[i] << 8) | image[i + 1]));
    putBigEndian(image, 0x18E, wanted.mdChecksum ? *wanted.mdChecksum : sum, 2);
}

} // namespace devsim::mkrom
