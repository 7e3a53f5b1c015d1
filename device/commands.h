// Command sectors: how the client steers the reader.
//
// A command is a 512-byte sector written as the whole new content of "CMD.CMD":
//   byte 0      lead byte 0x5A
//   bytes 1-2   command code, little-endian (byte 1: console code or 0xF0 for the
//               device itself, byte 2: the operation)
//   bytes 3-509 payload, zero where a command has no field
//   bytes 510-511 CRC-16/XMODEM of bytes 0-509, high byte first
// The reader never answers; a command takes effect before the next window read.
//
// A builder only builds: it returns the framed sector. Sending is the separate step
// send_sector (one sector) or send_sectors (several, in one write).
//
// Thread use: builders anywhere; sending from worker threads, under the device lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pantograb {

constexpr std::size_t kSectorSize = 512;
constexpr std::uint8_t kSectorLead = 0x5A;

using Sector = std::array<std::uint8_t, kSectorSize>;

// One little-endian payload field: `width` bytes from byte `offset` of the sector. A field
// is filled from the builder's next argument, or carries `value` when `fixed`.
struct PayloadField {
    std::uint8_t offset;
    std::uint8_t width;
    bool fixed = false;
    std::uint32_t value = 0;
};

constexpr PayloadField field(std::uint8_t offset, std::uint8_t width) {
    return {offset, width, false, 0};
}
constexpr PayloadField constant_field(std::uint8_t offset, std::uint8_t width, std::uint32_t value) {
    return {offset, width, true, value};
}

// Every command the client sends, once: X(name, code, payload fields...).
#define PANTOGRAB_COMMANDS(X)                                                                                \
    X(md_select, 0x0113)                                                                                     \
    X(sms_select, 0x0112)                                                                                    \
    X(msx_select, 0x0114)                                                                                    \
    X(sfc_select, 0x010F)                                                                                    \
    X(device_prepare_gb, 0x02F0)                                                                             \
    X(gb_select, 0x0102)                                                                                     \
    X(device_prepare_gba, 0x03F0)                                                                            \
    X(gba_select, 0x0103)                                                                                    \
    X(msx_bus_write, 0x0314, field(4, 2), field(12, 1))                                                      \
    X(sms_bus_write, 0x0312, field(4, 4), constant_field(8, 1, 1), field(12, 1))                             \
    X(sfc_bus_write, 0x030F, field(3, 3), field(7, 1))                                                       \
    X(sfc_set_a23, 0x040F, field(3, 1))                                                                      \
    X(gb_bus_write, 0x0D02, field(3, 2), field(5, 1))                                                        \
    X(gba_set_address, 0x0603, field(4, 4))

#define PANTOGRAB_COMMAND_CODE(name, code, ...) name = code,
enum class Command : std::uint16_t { PANTOGRAB_COMMANDS(PANTOGRAB_COMMAND_CODE) };
#undef PANTOGRAB_COMMAND_CODE

constexpr int kMaxPayloadFields = 3;

// One row of the command table.
struct CommandSpec {
    Command code;
    const char *name;
    PayloadField fields[kMaxPayloadFields];
    int fieldCount;
};

// The row of a command.
const CommandSpec &command_spec(Command code);
// The row of a command code, or nullptr for a code the table does not hold.
const CommandSpec *find_command(std::uint16_t code);

// CRC-16/XMODEM (polynomial 0x1021, initial 0, MSB first), eight bytes at a time by tables.
std::uint16_t crc16_xmodem(const std::uint8_t *data, std::size_t length, std::uint16_t crc = 0);

// The framed sector of a command, its argument fields taken from `arguments` in order
// (each cut to its field's width).
[[nodiscard]] Sector build_command(Command code, std::initializer_list<std::uint32_t> arguments = {});

// Writes one sector, or several in one write, as the whole new content of "CMD.CMD".
// Returns the bytes written, 0 on failure.
int send_sector(const Sector &sector);
int send_sectors(const std::vector<Sector> &sectors);

// The builders.
[[nodiscard]] inline Sector md_select() {
    return build_command(Command::md_select);
}
[[nodiscard]] inline Sector sms_select() {
    return build_command(Command::sms_select);
}
[[nodiscard]] inline Sector msx_select() {
    return build_command(Command::msx_select);
}
[[nodiscard]] inline Sector sfc_select() {
    return build_command(Command::sfc_select);
}
[[nodiscard]] inline Sector device_prepare_gb() {
    return build_command(Command::device_prepare_gb);
}
[[nodiscard]] inline Sector gb_select() {
    return build_command(Command::gb_select);
}
[[nodiscard]] inline Sector device_prepare_gba() {
    return build_command(Command::device_prepare_gba);
}
[[nodiscard]] inline Sector gba_select() {
    return build_command(Command::gba_select);
}
[[nodiscard]] inline Sector msx_bus_write(std::uint16_t address, std::uint8_t value) {
    return build_command(Command::msx_bus_write, {address, value});
}
[[nodiscard]] inline Sector sms_bus_write(std::uint32_t address, std::uint8_t value) {
    return build_command(Command::sms_bus_write, {address, value});
}
[[nodiscard]] inline Sector sfc_bus_write(std::uint32_t address, std::uint8_t value) {
    return build_command(Command::sfc_bus_write, {address, value});
}
[[nodiscard]] inline Sector sfc_set_a23(std::uint8_t bit) {
    return build_command(Command::sfc_set_a23, {bit});
}
[[nodiscard]] inline Sector gb_bus_write(std::uint16_t address, std::uint8_t value) {
    return build_command(Command::gb_bus_write, {address, value});
}
[[nodiscard]] inline Sector gba_set_address(std::uint32_t address) {
    return build_command(Command::gba_set_address, {address});
}

} // namespace pantograb
