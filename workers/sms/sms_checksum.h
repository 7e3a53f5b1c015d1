// The checksum of a Master System "TMR SEGA" header.
#pragma once

#include "verify.h"

namespace pantograb::sms {

// The header is looked for at 0x7FF0, 0x3FF0 and 0x1FF0, in the BIOS's order. Its
// little-endian word at +0x0A is the sum of the bytes from 0 up to the size its last
// nibble gives, leaving out the 16 header bytes. Export BIOSes check it; Japanese
// cartridges often carry a wrong value. Images without a header have none to check.
std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size);

// The product code, version, region and size code of the "TMR SEGA" header; the size code
// names the part the checksum covers, which the ROM may exceed.
HeaderFields header_fields(const std::uint8_t *image, std::size_t size);

} // namespace pantograb::sms
