// The two checksums of a Game Boy header.
#pragma once

#include "verify.h"

namespace pantograb::gb {

// 0x014D over the header bytes 0x0134-0x014C (the boot ROM locks up when it is wrong) and
// the big-endian global checksum at 0x014E over every other byte of the image.
std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size);

// The title, destination (0x014A), version (0x014C) and ROM size code (0x0148) of a header
// that carries the boot logo.
HeaderFields header_fields(const std::uint8_t *image, std::size_t size);

} // namespace pantograb::gb
