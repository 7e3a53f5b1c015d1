// The complement check of a Game Boy Advance header.
#pragma once

#include "verify.h"

namespace pantograb::gba {

// 0x0BD over the 29 bytes 0x0A0-0x0BC (title, game code, maker code, fixed value, unit,
// device type, reserved, version); the cartridge does not boot when it is wrong.
std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size);

// The title (0x0A0), game code (0x0AC, whose last letter names the region) and version
// (0x0BC) of a header that carries the boot logo; it states no ROM size.
HeaderFields header_fields(const std::uint8_t *image, std::size_t size);

} // namespace pantograb::gba
