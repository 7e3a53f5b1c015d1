// The Mega Drive cartridge's save RAM on boards of up to 2 MiB: an 8-bit RAM on the odd bytes
// from 0x200000. The file holds the RAM's bytes only, one file byte per RAM byte (not the
// doubled layout in which the even bytes are padding).
#pragma once

#include "dump_result.h"
#include "save_backup.h"

namespace pantograb::md {

constexpr std::uint32_t kSaveRamAddress = 0x200000;
// The largest ROM beside which the RAM answers without a register write.
constexpr std::uint32_t kLargestRomWithRam = 0x200000;

// The save RAM as the header's extra-memory field (0x1B0) states it: "RA", a type byte whose
// bits 4-3 say which bytes (11: odd only), 0x20, then the first and last address, big-endian.
struct SaveRamField {
    bool present = false;
    bool oddBytes = false;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};
SaveRamField save_ram_field(const std::uint8_t *block);

// The plan for the request's RAM type and RAM size (the file's bytes; the panel's "16 K" to
// "128 K"). After md_select it reads the header: a ROM over 2 MiB is refused, and a header
// with the extra-memory field decides where the RAM starts and its size. Serial EEPROM saves
// are refused.
SavePlan save_plan(const DumpRequest &request);

} // namespace pantograb::md
