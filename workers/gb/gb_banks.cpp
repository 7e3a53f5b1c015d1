#include "gb_banks.h"

#include "commands.h"
#include "gb_header.h"

namespace pantograb {

namespace {

constexpr std::uint16_t kSwitchableArea = 0x4000;

std::uint8_t bank_bits(std::uint32_t offset, int shift, std::uint32_t mask) {
    return static_cast<std::uint8_t>((offset >> shift) & mask);
}

// Bank 0 is always the fixed area; every other bank is read where the controller shows it.
bool read_fixed(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

bool read_switchable(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                     std::uint32_t length) {
    return link.read(kSwitchableArea + (offset & (kGbBankSize - 1)), destination, length);
}

// Without a controller the window offset is the CPU address: the ROM offset cut to 16 bits.
bool read_rom_only(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                   std::uint32_t length) {
    return link.read(offset & 0xFFFF, destination, length);
}

// MBC1: BANK1 (0x2000) holds bank bits 0-4, BANK2 (0x4000) bits 5-6. A BANK1 of 0 acts as
// 1 at 0x4000, so banks 0x20, 0x40 and 0x60 show only in the fixed area in mode 1 (0x6000).
bool read_mbc1(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    if (offset < kGbBankSize)
        return read_fixed(link, destination, offset, length);
    const std::uint8_t low = bank_bits(offset, 14, 0x1F);
    const std::uint8_t high = bank_bits(offset, 19, 0x03);
    if (low == 0) {
        const bool read = link.send(gb_bus_write(0x6000, 1)) && link.send(gb_bus_write(0x4000, high)) &&
                          link.read(offset & (kGbBankSize - 1), destination, length);
        // Back to mode 0 even after a failed read, so that the fixed area shows bank 0 again.
        const bool restored = link.send(gb_bus_write(0x6000, 0));
        return read && restored;
    }
    return link.send(gb_bus_write(0x6000, 0)) && link.send(gb_bus_write(0x2000, low)) &&
           link.send(gb_bus_write(0x4000, high)) && read_switchable(link, destination, offset, length);
}

// MBC2 takes its bank number only at addresses with A8 set; MBC3 decodes all of
// 0x2000-0x3FFF. 0x2100 reaches the bank register of both.
bool read_mbc2_mbc3(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                    std::uint32_t length) {
    if (offset < kGbBankSize)
        return read_fixed(link, destination, offset, length);
    return link.send(gb_bus_write(0x2100, bank_bits(offset, 14, 0xFF))) &&
           read_switchable(link, destination, offset, length);
}

// MBC5: bank bit 8 at 0x3000, bits 0-7 at 0x2000; bank 0 may show at 0x4000.
bool read_mbc5(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    if (offset < kGbBankSize)
        return read_fixed(link, destination, offset, length);
    return link.send(gb_bus_write(0x3000, bank_bits(offset, 22, 0xFF))) &&
           link.send(gb_bus_write(0x2000, bank_bits(offset, 14, 0xFF))) &&
           read_switchable(link, destination, offset, length);
}

} // namespace

bool gb_select_port(CartridgeLink &link) {
    return link.send(device_prepare_gb()) && link.send(gb_select());
}

GbBankRead gb_bank_reader(int mmcType) {
    switch (mmcType) {
    case kGbRomOnly:
        return read_rom_only;
    case kGbMbc1:
        return read_mbc1;
    case kGbMbc2:
    case kGbMbc3:
        return read_mbc2_mbc3;
    case kGbMbc5:
        return read_mbc5;
    default:
        return nullptr;
    }
}

} // namespace pantograb
