// The command sectors the reader accepts on CMD.CMD, and their decoding.
//
// A sector is 512 bytes: lead byte 0x5A, the 16-bit command code little-endian in bytes 1-2
// (low byte: console code or 0xF0 for the reader itself; high byte: the operation), a payload,
// and the CRC-16/XMODEM of bytes 0-509 stored high byte first in bytes 510-511.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

constexpr std::size_t kSectorSize = 512;
constexpr std::uint8_t kLeadByte = 0x5A;

enum class Operation {
    Select,     // slot mode of a console
    Prepare,    // reader-level preparation sent before the GB and GBA selects
    BusWrite,   // one byte onto the cartridge bus
    SetA23,     // SFC: bit 23 of the bus address that window reads use
    SetAddress, // GBA: ROM address that window offset 0 reads from
};

struct PayloadField {
    const char *name;
    std::uint16_t offset;
    std::uint8_t width; // bytes, little-endian
};

struct CommandSpec {
    std::uint16_t code;
    const char *name;
    Operation operation;
    std::uint8_t console; // console code the command addresses
    PayloadField fields[3];
};

const std::vector<CommandSpec> &commandTable();
const CommandSpec *findCommand(std::uint16_t code);

struct DecodedSector {
    bool framed = false; // lead byte and CRC are right
    std::string problem; // why not, or what else is wrong with the sector
    std::uint16_t code = 0;
    const CommandSpec *command = nullptr;
    std::vector<std::pair<std::string, std::uint32_t>> fields;

    std::uint32_t field(const char *name) const;
};

// Checks the framing and reads the fields; a payload byte outside the fields that is not zero
// is reported in `problem` but does not unframe the sector.
DecodedSector decodeSector(const std::uint8_t *sector);

// Builds a framed sector (for tests and tools): code, then (offset, value) fields as in the
// command table.
std::vector<std::uint8_t> encodeSector(std::uint16_t code,
                                       const std::vector<std::pair<std::string, std::uint32_t>> &fields = {});

} // namespace devsim
