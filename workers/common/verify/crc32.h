#pragma once

#include <cstddef>
#include <cstdint>

namespace pantograb {

// The common CRC-32 (reflected 0xEDB88320, initial and final XOR 0xFFFFFFFF): the
// "File CRC" of every dump and the lookup key of the title databases. 0 for no bytes.
std::uint32_t crc32(const std::uint8_t *data, std::size_t length);

// The CRC-32 of the bytes whose CRC-32 is `crc` followed by `data`.
std::uint32_t crc32_continue(std::uint32_t crc, const std::uint8_t *data, std::size_t length);

} // namespace pantograb
