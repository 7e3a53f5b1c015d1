// The checksum word of a Mega Drive / Genesis header.
#pragma once

#include "verify.h"

namespace pantograb::md {

// 0x18E: the sum of the big-endian words from 0x200 to the end of the image. The console
// never checks it, so only images with the "SEGA" system text at 0x100 have it to check.
std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size);

// The overseas title (else the domestic one), the serial with its revision, the region
// letters and the ROM end address of a header with "SEGA" at 0x100.
HeaderFields header_fields(const std::uint8_t *image, std::size_t size);

} // namespace pantograb::md
