// Game Boy cartridge header: the boot logo, the title and the three bytes that tell the
// controller, the ROM size and the save-RAM size.
#pragma once

#include <QString>

#include <cstdint>

namespace pantograb {

// The block the Info worker reads: cartridge addresses 0x0000-0x1FFF of bank 0.
constexpr int kGbHeaderBlockSize = 0x2000;

// The controller families a dump can read, as the panel's MMC rows carry them.
enum GbMmcType : int { kGbRomOnly = 0, kGbMbc1 = 1, kGbMbc2 = 2, kGbMbc3 = 3, kGbMbc5 = 4 };

// True when the 48 logo bytes at 0x0104 are the ones the boot ROM insists on.
bool gb_logo_matches(const std::uint8_t *block);

// The 16 bytes at 0x0134 up to the first zero, as UTF-8 (invalid bytes become U+FFFD).
// Colour cartridges keep their flag in the last byte, and it counts as title.
QString gb_title(const std::uint8_t *block);

// Cartridge type byte (0x0147) to the MMC type a dump should use.
int gb_mmc_type(std::uint8_t cartridgeType);

// ROM size code (0x0148) to bytes.
int gb_rom_size(std::uint8_t code);

// RAM size code (0x0149) to bytes, and whether the log shows it in KBytes.
struct GbRamSize {
    int bytes;
    bool kilobytes;
};
GbRamSize gb_ram_size(std::uint8_t code);

} // namespace pantograb
