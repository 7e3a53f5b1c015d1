/*
 * Builds synthetic cartridge images and forges CRC-32 values. buildImage completes a copy of the
 * spec with defaults, fills the image from mix and the seed, stamps each 8 KiB block, then runs
 * the console's header routine. forgeCrc32 stands apart and must run on finished bytes, since any
 * later change to them undoes it.
 */
#include "builder.h"

#include "devsim/mkrom/image_bytes.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace devsim::mkrom {

namespace {

// A bijective 32-bit mix, so no two words of an image up to 16 GiB repeat.
std::uint32_t mix(std::uint32_t z) {
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void fill(Image &image, std::uint32_t seed) {
    for (std::size_t i = 0; i < image.size(); i += 4) {
        // Word n of the image is mix(n + seed * 0x9E3779B9), stored low byte first; when the size
        // is not a multiple of 4, only the low bytes of the last word are kept.
        const std::uint32_t word = mix(std::uint32_t(i / 4) + seed * 0x9E3779B9u);
        for (std::size_t k = 0; k < 4 && i + k < image.size(); ++k)
            image[i + k] = std::uint8_t(word >> (8 * k));
    }
    // Stamps go on after the fill, so they overwrite it; a block too short to hold the 16-byte
    // field at 0x200 gets no stamp, and each stamp is padded with NUL bytes to 16.
    for (std::size_t block = 0; block + kStampOffset + 16 <= image.size(); block += 0x2000)
        put(image, block + kStampOffset, bankStamp(block), 16, '\0');
}

std::array<std::uint32_t, 256> makeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

std::uint64_t defaultSize(Console console) {
    return facts(console).imageSize;
}

std::string bankStamp(std::uint64_t blockOffset) {
    char text[32];
    // The bank is the offset in 16 KiB units and the letter comes from bit 0x2000: offset 0x4A000
    // gives bank 0x12 and B, so "PGB BANK 0012.B".
    std::snprintf(text, sizeof text, "PGB BANK %04X.%c", unsigned(blockOffset / 0x4000),
                  (blockOffset & 0x2000) ? 'B' : 'A');
    return text;
}

std::vector<std::uint8_t> buildImage(const ImageSpec &request) {
    ImageSpec wanted = request;
    if (wanted.size == 0)
        wanted.size = defaultSize(wanted.console);
    if (wanted.title.empty())
        wanted.title = "PANTOGRAB TEST";
    if (wanted.size < 0x2000)
        throw std::invalid_argument("an image has at least 8 KiB");
    Image image(wanted.size);
    fill(image, wanted.seed);
    switch (wanted.console) {
// Each DEVSIM_CONSOLE row of consoles.def becomes a case calling that console's header routine;
// DEVSIM_COMMAND rows expand to nothing.
#define DEVSIM_CONSOLE(id, code, name, window, afterPrepare, imageSize, header)                              \
    case Console::id:                                                                                        \
        header(image, wanted);                                                                               \
        break;
#define DEVSIM_COMMAND(...)
#include "devsim/consoles.def"
#undef DEVSIM_CONSOLE
#undef DEVSIM_COMMAND
    }
    return image;
}

std::vector<std::uint8_t> buildImage(Console console, std::uint64_t size) {
    ImageSpec wanted;
    wanted.console = console;
    wanted.size = size;
    return buildImage(wanted);
}

// The CRC register is linear: four bytes XORed into it at `patch` can move it to any value.
// Run it forward to the patch, backward from the target to the end of the patch, and the
// difference is the patch.
void forgeCrc32(std::uint8_t *data, std::size_t length, std::size_t patch, std::uint32_t target) {
    if (patch + 4 > length)
        throw std::invalid_argument("CRC patch outside the data");
    static const std::array<std::uint32_t, 256> table = makeCrc32Table();
    // Inverts the table by its top byte; this relies on the 256 entries having distinct top bytes,
    // so that one step can be undone.
    static const std::array<std::uint8_t, 256> byTopByte = [] {
        std::array<std::uint8_t, 256> index{};
        for (unsigned i = 0; i < 256; ++i)
            index[table[i] >> 24] = std::uint8_t(i);
        return index;
    }();

    std::uint32_t forward = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < patch; ++i)
        forward = (forward >> 8) ^ table[(forward ^ data[i]) & 0xFF];

    // A step is after = (before >> 8) ^ table[i] with i = (before ^ byte) & 0xFF. Because before
    // >> 8 has a zero top byte, the top byte of after names i, which gives the upper 24 bits of
    // before and its low byte i ^ byte.
    auto unstep = [](std::uint32_t after, std::uint8_t byte) {
        const std::uint8_t i = byTopByte[after >> 24];
        return ((after ^ table[i]) << 8) | std::uint8_t(i ^ byte);
    };
    std::uint32_t backward = target ^ 0xFFFFFFFFu;
    for (std::size_t i = length; i > patch + 4; --i)
        backward = unstep(backward, data[i - 1]);
    for (int i = 0; i < 4; ++i)
        backward = unstep(backward, 0);

    // Feeding four bytes p from state s equals feeding four zeros from s ^ p, so p = forward ^
    // backward, written low byte first.
    const std::uint32_t patchValue = forward ^ backward;
    for (int i = 0; i < 4; ++i)
        data[patch + i] = std::uint8_t(patchValue >> (8 * i));
}

} // namespace devsim::mkrom
