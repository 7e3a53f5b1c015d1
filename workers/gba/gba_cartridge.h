// The reader's Game Boy Advance port and the cartridge header fields the client reads.
//
// On this port the data window is not addressed by its own offset: gba_set_address sets
// the ROM byte address, and the next window read, made at offset 0, returns the ROM from
// there on.
#pragma once

#include "cartridge_link.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pantograb::gba {

// The block the Info worker reads: the header.
constexpr std::uint32_t kInfoBlock = 1024;
constexpr std::uint32_t kReadUnit = 0x8000;

constexpr std::size_t kLogoOffset = 0x04;
constexpr std::size_t kLogoSize = 156;
constexpr std::size_t kGameCodeOffset = 0xAC;
constexpr std::size_t kGameCodeSize = 4;

// The boot logo bitmap every licensed cartridge carries at kLogoOffset.
extern const std::uint8_t kLogo[kLogoSize];

// device_prepare_gba, then gba_select: two separate commands.
bool select(CartridgeLink &link);

// ROM bytes [offset, offset + length) into `destination`: one gba_set_address and one
// window read at offset 0.
bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// Past the end of its ROM the cartridge bus keeps the halfword address: the halfword at byte
// offset A reads (A / 2) & 0xFFFF. Mask ROMs are powers of two, and a few boards repeat
// their ROM instead. Probes 1, 2, 4, 8, 16 and 32 MiB (one gba_set_address and one 32-byte
// read each) and returns the first that shows that ramp or the ROM's first bytes (`header`)
// again: the ROM's size. At 32 MiB the address wraps to the ROM's start. 0 when no probe
// shows either, none when a probe read failed.
std::optional<std::uint32_t> bus_size(CartridgeLink &link, const std::uint8_t *header);

// Header checks over a block holding at least ROM bytes 0x000-0x0BF.
bool has_logo(const std::uint8_t *header);
// The game code up to its first zero byte (0 to 4 characters), one character per byte.
QString game_code(const std::uint8_t *header);

} // namespace pantograb::gba
