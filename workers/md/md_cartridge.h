// The reader's Mega Drive / Genesis port. In MD mode the ROM lies linearly in the data
// window: window offset = ROM offset.
#pragma once

#include "cartridge_link.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace pantograb::md {

// The block the Info worker reads: the title database is keyed by the CRC-32 of the ROM's
// first 8 KiB, which also hold the header (0x100-0x1FF).
constexpr std::uint32_t kInfoBlock = 0x2000;
constexpr std::uint32_t kReadUnit = 0x20000;

// The largest ROM a header may claim: the 5 MiB of the largest ROM-size option.
constexpr std::uint32_t kLargestRom = 0x500000;

// md_select: one command.
bool select(CartridgeLink &link);

// ROM bytes [offset, offset + length) from the same window offsets.
bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// The header at 0x100 (numbers big-endian; names Shift-JIS or ASCII, blanks trimmed).
struct Header {
    bool sega = false;          // "SEGA" at 0x100, which the console's boot check insists on
    QString system;             // 0x100, 16 bytes
    QString domesticName;       // 0x120, 48 bytes
    QString overseasName;       // 0x150, 48 bytes
    QString serial;             // 0x180, 14 bytes
    std::uint16_t checksum = 0; // 0x18E
    std::uint32_t romStart = 0; // 0x1A0
    std::uint32_t romEnd = 0;   // 0x1A4, the last byte
    QString region;             // 0x1F0, 3 bytes
};
Header header(const std::uint8_t *block);

// The ROM size a header claims (end + 1); 0 without "SEGA", for an end address of 0 or one
// past kLargestRom.
std::uint32_t claimed_size(const Header &header);

// A linear board repeats its ROM every (size rounded up to a power of two) bytes. True when
// the bus shows the first 8 KiB (`start`) again there and not at half that offset; none
// when a probe read failed. Reads 8 KiB at both offsets. Where the header places save RAM,
// bytes [ramFirst, ramLast], the RAM answers instead of the ROM: a repeat there is not read,
// and the half alone decides.
std::optional<bool> bus_confirms(CartridgeLink &link, const std::uint8_t *start, std::uint32_t size,
                                 std::uint32_t ramFirst = 1, std::uint32_t ramLast = 0);

// The first power of two from 128 KiB to 4 MiB at which the bus shows `start` again; 0 when
// it nowhere does, none when a probe read failed. Reads 8 KiB at each.
std::optional<std::uint32_t> bus_size(CartridgeLink &link, const std::uint8_t *start);

} // namespace pantograb::md
