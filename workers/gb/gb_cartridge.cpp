#include "gb_cartridge.h"

#include "banked_read.h"
#include "option_tables.h"

#include <cstring>

namespace pantograb::gb {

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
    {0x00, kRomOnly}, {0x08, kRomOnly}, {0x09, kRomOnly}, {0x01, kMbc1}, {0x02, kMbc1}, {0x03, kMbc1},
    {0x0B, kMbc1},    {0x0C, kMbc1},    {0xFF, kMbc1},    {0x05, kMbc2}, {0x06, kMbc2}, {0x0D, kMbc3},
    {0x0F, kMbc3},    {0x10, kMbc3},    {0x11, kMbc3},    {0x12, kMbc3}, {0x13, kMbc3}, {0xFE, kMbc3},
};

// Codes 0x00-0x09; every other code has no RAM. Code 0x04 is 128 KiB and 0x05 64 KiB.
const RamSize kRamSizes[] = {
    {0, false},    {2048, true},   {8192, true}, {32768, true},   {131072, true},
    {65536, true}, {262144, true}, {512, false}, {1048576, true}, {2097152, true},
};

constexpr Command kBus = Command::gb_bus_write;

struct BankRow {
    int mmc;
    BankedRead banks;
};

// Without a controller the window offset is the CPU address: the ROM offset cut to 16 bits.
// With one, bank 0 is the fixed area and every other bank is read at 0x4000, where the
// controller shows it.
// MBC1: BANK1 (0x2000) holds bank bits 0-4, BANK2 (0x4000) bits 5-6, in banking mode 0 (0x6000).
// MBC2 takes its bank number only at addresses with A8 set; MBC3 decodes all of
// 0x2000-0x3FFF. 0x2100 reaches the bank register of both.
// MBC5: bank bit 8 at 0x3000, bits 0-7 at 0x2000; bank 0 may show at 0x4000.
const BankRow kBankRows[] = {
    {kRomOnly, {kReadUnit, 0, 0, 0xFFFF, {}}},
    {kMbc1,
     {kReadUnit,
      kReadUnit,
      0x4000,
      kReadUnit - 1,
      {{kBus, 0x6000, 0, 0}, {kBus, 0x2000, 0, 0x1F}, {kBus, 0x4000, 5, 0x03}}}},
    {kMbc2, {kReadUnit, kReadUnit, 0x4000, kReadUnit - 1, {{kBus, 0x2100, 0, 0xFF}}}},
    {kMbc3, {kReadUnit, kReadUnit, 0x4000, kReadUnit - 1, {{kBus, 0x2100, 0, 0xFF}}}},
    {kMbc5,
     {kReadUnit, kReadUnit, 0x4000, kReadUnit - 1, {{kBus, 0x3000, 8, 0xFF}, {kBus, 0x2000, 0, 0xFF}}}},
};

const BankedRead &banks_of(int mmc) {
    for (const BankRow &row : kBankRows)
        if (row.mmc == mmc)
            return row.banks;
    return kBankRows[0].banks;
}

// A BANK1 of 0 acts as 1 at 0x4000, so banks 0x20, 0x40 and 0x60 show only in the fixed
// area, in banking mode 1.
bool read_mbc1(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    const std::uint32_t bank = offset / kReadUnit;
    if (bank == 0 || (bank & 0x1F) != 0)
        return read_banked(link, banks_of(kMbc1), destination, offset, length);
    const bool read = link.send(gb_bus_write(0x6000, 1)) &&
                      link.send(gb_bus_write(0x4000, static_cast<std::uint8_t>((bank >> 5) & 0x03))) &&
                      link.read(offset & (kReadUnit - 1), destination, length);
    // Back to mode 0 even after a failed read, so that the fixed area shows bank 0 again.
    const bool restored = link.send(gb_bus_write(0x6000, 0));
    return read && restored;
}

} // namespace

bool select(CartridgeLink &link) {
    return link.send(device_prepare_gb()) && link.send(gb_select());
}

bool read_fixed(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

ReadRoutine rom_reader(int mmcType) {
    if (mmcType == kMbc1)
        return read_mbc1;
    for (const BankRow &row : kBankRows) {
        if (row.mmc == mmcType) {
            const BankedRead *banks = &row.banks;
            return [banks](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                           std::uint32_t length) {
                return read_banked(link, *banks, destination, offset, length);
            };
        }
    }
    return {};
}

bool has_logo(const std::uint8_t *block) {
    return std::memcmp(block + kLogoAddress, kLogo, sizeof kLogo) == 0;
}

QString title(const std::uint8_t *block) {
    char text[kTitleLength + 1] = {};
    std::memcpy(text, block + kTitleAddress, kTitleLength);
    return QString::fromUtf8(text, static_cast<int>(std::strlen(text)));
}

int mmc_type(std::uint8_t cartridgeType) {
    for (const TypeRow &row : kTypes)
        if (row.type == cartridgeType)
            return row.mmc;
    return kMbc5;
}

bool known_type(std::uint8_t cartridgeType) {
    // 0x19-0x1E: MBC5, with RAM, battery and rumble in their combinations.
    if (cartridgeType >= 0x19 && cartridgeType <= 0x1E)
        return true;
    for (const TypeRow &row : kTypes)
        if (row.type == cartridgeType)
            return true;
    return false;
}

int rom_size(std::uint8_t code) {
    if (code >= 0x01 && code <= 0x08)
        return 0x8000 << code;
    if (code >= 0x52 && code <= 0x54)
        return 0x200000;
    return 0x8000;
}

RamSize ram_size(std::uint8_t code) {
    if (code < sizeof kRamSizes / sizeof kRamSizes[0])
        return kRamSizes[code];
    return {0, false};
}

} // namespace pantograb::gb
