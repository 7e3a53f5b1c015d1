#include "builder.h"

#include "devsim/checksums.h"
#include "devsim/rom.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace devsim::mkrom {

const std::uint8_t kGbLogo[48] = {
    0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83, 0x00, 0x0C, 0x00, 0x0D,
    0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E, 0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99,
    0xBB, 0xBB, 0x67, 0x63, 0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E,
};

const std::uint8_t kGbaLogo[156] = {
    0x24, 0xFF, 0xAE, 0x51, 0x69, 0x9A, 0xA2, 0x21, 0x3D, 0x84, 0x82, 0x0A, 0x84, 0xE4, 0x09, 0xAD,
    0x11, 0x24, 0x8B, 0x98, 0xC0, 0x81, 0x7F, 0x21, 0xA3, 0x52, 0xBE, 0x19, 0x93, 0x09, 0xCE, 0x20,
    0x10, 0x46, 0x4A, 0x4A, 0xF8, 0x27, 0x31, 0xEC, 0x58, 0xC7, 0xE8, 0x33, 0x82, 0xE3, 0xCE, 0xBF,
    0x85, 0xF4, 0xDF, 0x94, 0xCE, 0x4B, 0x09, 0xC1, 0x94, 0x56, 0x8A, 0xC0, 0x13, 0x72, 0xA7, 0xFC,
    0x9F, 0x84, 0x4D, 0x73, 0xA3, 0xCA, 0x9A, 0x61, 0x58, 0x97, 0xA3, 0x27, 0xFC, 0x03, 0x98, 0x76,
    0x23, 0x1D, 0xC7, 0x61, 0x03, 0x04, 0xAE, 0x56, 0xBF, 0x38, 0x84, 0x00, 0x40, 0xA7, 0x0E, 0xFD,
    0xFF, 0x52, 0xFE, 0x03, 0x6F, 0x95, 0x30, 0xF1, 0x97, 0xFB, 0xC0, 0x85, 0x60, 0xD6, 0x80, 0x25,
    0xA9, 0x63, 0xBE, 0x03, 0x01, 0x4E, 0x38, 0xE2, 0xF9, 0xA2, 0x34, 0xFF, 0xBB, 0x3E, 0x03, 0x44,
    0x78, 0x00, 0x90, 0xCB, 0x88, 0x11, 0x3A, 0x94, 0x65, 0xC0, 0x7C, 0x63, 0x87, 0xF0, 0x3C, 0xAF,
    0xD6, 0x25, 0xE4, 0x8B, 0x38, 0x0A, 0xAC, 0x72, 0x21, 0xD4, 0xF8, 0x07,
};

namespace {

using Image = std::vector<std::uint8_t>;

void put(Image &image, std::size_t at, const std::string &text, std::size_t width, char pad) {
    for (std::size_t i = 0; i < width; ++i)
        image.at(at + i) = std::uint8_t(i < text.size() ? text[i] : pad);
}

void putBytes(Image &image, std::size_t at, const std::uint8_t *bytes, std::size_t count) {
    if (at + count > image.size())
        throw std::invalid_argument("image too small for its header");
    std::memcpy(image.data() + at, bytes, count);
}

void putBigEndian(Image &image, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        image.at(at + i) = std::uint8_t(value >> (8 * (bytes - 1 - i)));
}

void putLittleEndian(Image &image, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        image.at(at + i) = std::uint8_t(value >> (8 * i));
}

// A bijective 32-bit mix, so no two words of an image up to 16 GiB repeat.
std::uint32_t mix(std::uint32_t z) {
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

void fill(Image &image, std::uint32_t seed) {
    for (std::size_t i = 0; i < image.size(); i += 4) {
        const std::uint32_t word = mix(std::uint32_t(i / 4) + seed * 0x9E3779B9u);
        for (std::size_t k = 0; k < 4 && i + k < image.size(); ++k)
            image[i + k] = std::uint8_t(word >> (8 * k));
    }
    for (std::size_t block = 0; block + kStampOffset + 16 <= image.size(); block += 0x2000)
        put(image, block + kStampOffset, bankStamp(block), 16, '\0');
}

unsigned log2Exact(std::uint64_t value) {
    unsigned n = 0;
    while ((std::uint64_t(1) << n) < value)
        ++n;
    return n;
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

void gbaHeader(Image &image, const ImageSpec &wanted) {
    putLittleEndian(image, 0x000, 0xEA00002E, 4); // b 0x0C0
    putBytes(image, 0x004, kGbaLogo, sizeof kGbaLogo);
    put(image, 0x0A0, wanted.title, 12, '\0');
    put(image, 0x0AC, wanted.gameCode, 4, '\0');
    put(image, 0x0B0, "01", 2, '\0');
    image[0x0B2] = 0x96;
    std::fill(image.begin() + 0x0B3, image.begin() + 0x0C0, 0);
    image[0x0BD] = gbaComplementCheck(image.data());
}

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

// Z80 code from ROM offset 0x10, where the header's start address points, up to the stamp.
void msxCode(Image &image, const ImageSpec &wanted) {
    std::vector<std::uint8_t> code;
    int n = 0;
    for (const std::uint16_t address : wanted.msxBankWrites) {
        for (int i = 0; i < kMsxWritesEach; ++i, ++n) {
            const auto low = std::uint8_t(address), high = std::uint8_t(address >> 8);
            code.insert(code.end(), {0x3E, std::uint8_t(n)}); // LD A,n
            if (n % 3 == 2)
                code.insert(code.end(), {0x21, low, high, 0x77}); // LD HL,nnnn / LD (HL),A
            else
                code.insert(code.end(), {0x32, low, high}); // LD (nnnn),A
        }
    }
    code.push_back(0xC9); // RET
    if (0x10 + code.size() > kStampOffset)
        throw std::invalid_argument("too many MSX bank writes for the code area");
    std::copy(code.begin(), code.end(), image.begin() + 0x10);
}

void msxHeader(Image &image, const ImageSpec &wanted) {
    std::fill(image.begin(), image.begin() + 16, 0);
    put(image, 0, "AB", 2, '\0');
    putLittleEndian(image, 2, wanted.msxPage + 0x10u, 2);
    msxCode(image, wanted);
}

// The ROM-size codes of the "TMR SEGA" header and the checksum range each names.
struct SmsSizeCode {
    std::uint64_t size;
    std::uint8_t code;
};

constexpr SmsSizeCode kSmsSizeCodes[] = {{0x2000, 0xA},  {0x4000, 0xB},  {0x8000, 0xC},
                                         {0xC000, 0xD},  {0x10000, 0xE}, {0x20000, 0xF},
                                         {0x40000, 0x0}, {0x80000, 0x1}, {0x100000, 0x2}};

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
    std::snprintf(text, sizeof text, "PGB BANK %04X.%c", unsigned(blockOffset / 0x4000),
                  (blockOffset & 0x2000) ? 'B' : 'A');
    return text;
}

std::uint8_t gbHeaderChecksum(const std::uint8_t *image) {
    std::uint8_t x = 0;
    for (int i = 0x134; i <= 0x14C; ++i)
        x = std::uint8_t(x - image[i] - 1);
    return x;
}

std::uint8_t gbaComplementCheck(const std::uint8_t *image) {
    std::uint8_t sum = 0;
    for (int i = 0x0A0; i <= 0x0BC; ++i)
        sum = std::uint8_t(sum + image[i]);
    return std::uint8_t(-(sum + 0x19));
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
    static const std::array<std::uint8_t, 256> byTopByte = [] {
        std::array<std::uint8_t, 256> index{};
        for (unsigned i = 0; i < 256; ++i)
            index[table[i] >> 24] = std::uint8_t(i);
        return index;
    }();

    std::uint32_t forward = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < patch; ++i)
        forward = (forward >> 8) ^ table[(forward ^ data[i]) & 0xFF];

    auto unstep = [](std::uint32_t after, std::uint8_t byte) {
        const std::uint8_t i = byTopByte[after >> 24];
        return ((after ^ table[i]) << 8) | std::uint8_t(i ^ byte);
    };
    std::uint32_t backward = target ^ 0xFFFFFFFFu;
    for (std::size_t i = length; i > patch + 4; --i)
        backward = unstep(backward, data[i - 1]);
    for (int i = 0; i < 4; ++i)
        backward = unstep(backward, 0);

    const std::uint32_t patchValue = forward ^ backward;
    for (int i = 0; i < 4; ++i)
        data[patch + i] = std::uint8_t(patchValue >> (8 * i));
}

} // namespace devsim::mkrom
