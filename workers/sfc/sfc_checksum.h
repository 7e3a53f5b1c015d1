// The checksum and complement of a Super Famicom / SNES header.
#pragma once

#include "verify.h"

namespace pantograb::sfc {

// The header sits at 0x7FC0 (LoROM), 0xFFC0 (HiROM) or 0x40FFC0 (ExHiROM); the image does
// not say which, so the place whose words add up is taken, else the one whose map-mode byte
// fits. At +0x1C the complement and at +0x1E the checksum, both little-endian: the sum of
// every byte, counted as if those four bytes held FF FF 00 00, over the image mirrored up to
// a power of two the way the cartridge's address lines repeat it.
std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size);

// The title, game code (extended headers), destination, version and ROM size of the header
// that header_checks chooses.
HeaderFields header_fields(const std::uint8_t *image, std::size_t size);

} // namespace pantograb::sfc
