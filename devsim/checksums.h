#pragma once

#include <cstddef>
#include <cstdint>

namespace devsim {

// CRC-16/XMODEM: polynomial 0x1021, MSB first, initial 0, no final XOR.
std::uint16_t crc16Xmodem(const std::uint8_t *data, std::size_t length);

// The common CRC-32 (reflected 0xEDB88320, initial and final XOR 0xFFFFFFFF).
std::uint32_t crc32(const std::uint8_t *data, std::size_t length);

} // namespace devsim
