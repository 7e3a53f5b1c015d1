#include "gb_header.h"

#include <cstring>

namespace pantograb {

namespace {

constexpr int kLogoAddress = 0x0104;
constexpr int kTitleAddress = 0x0134;
constexpr int kTitleLength = 16;

const std::uint8_t kLogo[48] = {0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83,
                                0x00, 0x0C, 0x00, 0x0D, 0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E,
                                0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99, 0xBB, 0xBB, 0x67, 0x63,
                                0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E};

struct TypeRow {
    std::uint8_t type;
    int mmc;
};

// Every type outside this table (MBC5 and the unassigned codes) is read as MBC5. The
// multicart controller (0x0B-0x0D) and the HuC chips (0xFE, 0xFF) have no routine of their
// own and are read with the MBC1 or MBC3 one.
const TypeRow kTypes[] = {
    {0x00, kGbRomOnly}, {0x08, kGbRomOnly}, {0x09, kGbRomOnly}, {0x01, kGbMbc1}, {0x02, kGbMbc1},
    {0x03, kGbMbc1},    {0x0B, kGbMbc1},    {0x0C, kGbMbc1},    {0xFF, kGbMbc1}, {0x05, kGbMbc2},
    {0x06, kGbMbc2},    {0x0D, kGbMbc3},    {0x0F, kGbMbc3},    {0x10, kGbMbc3}, {0x11, kGbMbc3},
    {0x12, kGbMbc3},    {0x13, kGbMbc3},    {0xFE, kGbMbc3},
};

// Codes 0x00-0x09; every other code has no RAM. Code 0x04 is 128 KiB and 0x05 64 KiB.
const GbRamSize kRamSizes[] = {
    {0, false},    {2048, true},   {8192, true}, {32768, true},   {131072, true},
    {65536, true}, {262144, true}, {512, false}, {1048576, true}, {2097152, true},
};

} // namespace

bool gb_logo_matches(const std::uint8_t *block) {
    return std::memcmp(block + kLogoAddress, kLogo, sizeof kLogo) == 0;
}

QString gb_title(const std::uint8_t *block) {
    char title[kTitleLength + 1] = {};
    std::memcpy(title, block + kTitleAddress, kTitleLength);
    return QString::fromUtf8(title, static_cast<int>(std::strlen(title)));
}

int gb_mmc_type(std::uint8_t cartridgeType) {
    for (const TypeRow &row : kTypes)
        if (row.type == cartridgeType)
            return row.mmc;
    return kGbMbc5;
}

int gb_rom_size(std::uint8_t code) {
    if (code >= 0x01 && code <= 0x08)
        return 0x8000 << code;
    if (code >= 0x52 && code <= 0x54)
        return 0x200000;
    return 0x8000;
}

GbRamSize gb_ram_size(std::uint8_t code) {
    if (code < sizeof kRamSizes / sizeof kRamSizes[0])
        return kRamSizes[code];
    return {0, false};
}

} // namespace pantograb
