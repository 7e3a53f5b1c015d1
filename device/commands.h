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
// Thread use: worker threads, under the device lock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pantograb {

constexpr std::size_t kSectorSize = 512;
constexpr std::uint8_t kSectorLead = 0x5A;

// Every command the client sends.
enum class Command : std::uint16_t {
    md_select = 0x0113,
    sms_select = 0x0112,
    msx_select = 0x0114,
    sfc_select = 0x010F,
    device_prepare_gb = 0x02F0,
    gb_select = 0x0102,
    device_prepare_gba = 0x03F0,
    gba_select = 0x0103,
    msx_bus_write = 0x0314,
    sms_bus_write = 0x0312,
    sfc_bus_write = 0x030F,
    sfc_set_a23 = 0x040F,
    gb_bus_write = 0x0D02,
    gba_set_address = 0x0603,
};

// The name of a command code ("md_select"), or nullptr for an unknown code.
const char *command_name(std::uint16_t code);

// CRC-16/XMODEM (polynomial 0x1021, initial 0, MSB first) by the 256-entry table.
std::uint16_t crc16_xmodem(const std::uint8_t *data, std::size_t length, std::uint16_t crc = 0);

// Frames each 512-byte sector in place (lead byte and CRC) and writes them all in one
// write to "CMD.CMD". `length` must be a positive multiple of 512, else nothing is
// written. Returns the bytes written, 0 on failure.
int send_command(std::uint8_t *sectors, unsigned length);

// One builder per command; each sends one sector and returns what send_command returned.
int md_select();
int sms_select();
int msx_select();
int sfc_select();
int device_prepare_gb();
int gb_select();
int device_prepare_gba();
int gba_select();
int msx_bus_write(std::uint16_t address, std::uint8_t value);
int sms_bus_write(std::uint32_t address, std::uint8_t value);
int sfc_bus_write(std::uint32_t address, std::uint8_t value);
int sfc_set_a23(std::uint8_t bit);
int gb_bus_write(std::uint16_t address, std::uint8_t value);
int gba_set_address(std::uint32_t address);

} // namespace pantograb
