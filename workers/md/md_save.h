// The Mega Drive cartridge's save RAM on boards of up to 2 MiB: an 8-bit RAM on the odd bytes
// from 0x200000. The file holds the RAM's bytes only, one file byte per RAM byte (not the
// doubled layout in which the even bytes are padding).
#pragma once

#include "results.h"
#include "save_backup.h"

namespace pantograb::md {

constexpr std::uint32_t kSaveRamAddress = 0x200000;
// The largest ROM beside which the RAM answers without a register write.
constexpr std::uint32_t kLargestRomWithRam = 0x200000;

// The save RAM as the header's extra-memory field (0x1B0) states it: "RA", a type byte whose
// bits 4-3 say which bytes of each word (00 both, 10 even, 11 odd), 0x20, then the first and
// last address, big-endian.
struct SaveRamField {
    enum class Lanes { Both, Even, Odd };
    bool present = false;
    Lanes lanes = Lanes::Both;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    // The RAM's bytes: one per address on a 16-bit RAM, one per word on an 8-bit one; 0 when
    // the end lies before the start.
    std::uint32_t bytes() const;
};
SaveRamField save_ram_field(const std::uint8_t *block);

// The plan for the request's RAM type and RAM size (the file's bytes; the panel's "8 K" to
// "128 K"). After md_select it reads the header: a ROM over 2 MiB is refused, and a header
// with the extra-memory field decides where the RAM starts and its size; without one, the
// RAM's size is where it repeats in its first 64 KiB. Serial EEPROM saves, and a ROM over
// 2 MiB in the request, are refused before the device is taken.
SavePlan save_plan(const SaveBoard &board);

} // namespace pantograb::md
