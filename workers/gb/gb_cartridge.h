// The reader's Game Boy port and the cartridge header: the boot logo, the title and the
// three bytes that tell the controller, the ROM size and the save-RAM size. ROM banks are
// read through one routine per controller family.
#pragma once

#include "cartridge_link.h"
#include "consoles/gb_boards.h"

#include <QString>

#include <cstdint>

namespace pantograb::gb {

// The block the Info worker reads: cartridge addresses 0x0000-0x1FFF of bank 0.
constexpr std::uint32_t kInfoBlock = 0x2000;
// One ROM bank, the read unit of a dump.
constexpr std::uint32_t kReadUnit = kRomBank;

constexpr int kCartridgeTypeAddress = 0x0147;
constexpr int kRomSizeAddress = 0x0148;
constexpr int kRamSizeAddress = 0x0149;

// device_prepare_gb, then gb_select: two command writes.
bool select(CartridgeLink &link);

// Bytes of bank 0 at their own window offsets (the header block).
bool read_fixed(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// The routine that reads one bank (offset a multiple of 0x4000, length at most 0x4000) for
// an MBC type (a board's value), as its row shows banks; empty for a value that names none.
ReadRoutine rom_reader(int mmcType);

// True when the 48 logo bytes at 0x0104 are the ones the boot ROM insists on.
bool has_logo(const std::uint8_t *block);

// The 16 bytes at 0x0134 up to the first zero, as UTF-8 (invalid bytes become U+FFFD).
// Colour cartridges keep their flag in the last byte, and it counts as title.
QString title(const std::uint8_t *block);

// Whether the colour flag (0x0143) says the cartridge runs on the Game Boy Color only (0xC0),
// whose images take the extension .gbc.
bool color_only(const std::uint8_t *block);

// Cartridge type byte (0x0147) to the MBC type a dump should use: the board whose row names
// it, MBC5 for a type no row names.
int mmc_type(std::uint8_t cartridgeType);
// Whether a board's row names the type byte.
bool known_type(std::uint8_t cartridgeType);

// ROM size code (0x0148) to bytes.
int rom_size(std::uint8_t code);

// RAM size code (0x0149) to bytes, and whether the log shows it in KBytes.
struct RamSize {
    int bytes;
    bool kilobytes;
};
RamSize ram_size(std::uint8_t code);

} // namespace pantograb::gb
