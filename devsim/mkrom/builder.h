// Synthetic cartridge images: valid headers for every console, a fill in which every 8 KiB
// block differs, each block stamped with its 16 KiB bank number, and CRC-32 forging.
#pragma once

#include "devsim/console.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devsim::mkrom {

enum class SfcMap { LoRom, HiRom, ExHiRom };

struct ImageSpec {
    Console console = Console::GB;
    std::uint64_t size = 0; // bytes; 0 gives defaultSize(console)
    std::string title;      // empty gives "PANTOGRAB TEST"
    std::uint32_t seed = 1; // of the fill pattern

    // Game Boy: cartridge type (default 0x00 for 32 KiB, 0x19 MBC5 above), RAM size code,
    // colour flag at 0x0143 (0, 0x80 or 0xC0; when set the title has 15 bytes).
    std::optional<std::uint8_t> gbType;
    std::uint8_t gbRamCode = 0;
    std::uint8_t gbCgbFlag = 0;

    // GBA: game code at 0x0AC, four characters.
    std::string gameCode = "APGE";

    // SFC: map, map-mode byte (default 0x20/0x21/0x25 by map), cartridge type, RAM size
    // exponent.
    SfcMap sfcMap = SfcMap::LoRom;
    std::optional<std::uint8_t> sfcMapMode;
    std::uint8_t sfcType = 0x00;
    std::uint8_t sfcRamExponent = 0;

    // MSX: the page the "AB" header's start address points into (0x4000 or 0x8000).
    std::uint16_t msxPage = 0x4000;
    // MSX: the addresses the code at the start address writes, as a game switches its banks:
    // each address kMsxWritesEach times, as LD A,n / LD (nnnn),A and every third time as
    // LD A,n / LD HL,nnnn / LD (HL),A. Empty: the start address points at a RET.
    std::vector<std::uint16_t> msxBankWrites;

    // Mega Drive header. `title` is the domestic name; the overseas name defaults to it. The
    // ROM end address defaults to the last byte of the image and the checksum word to the sum
    // of the image's words from 0x200; set either to make a header that does not tell the truth.
    std::string mdSystem = "SEGA MEGA DRIVE";
    std::optional<std::string> mdOverseasTitle;
    std::string mdSerial = "GM 00000000-00";
    std::uint32_t mdRomStart = 0;
    std::optional<std::uint32_t> mdRomEnd;
    std::optional<std::uint16_t> mdChecksum;
    std::string mdRegion = "JUE";

    // Master System "TMR SEGA" header: the ROM-size code in the low nibble of its last byte
    // (default: the largest range the image fills) and the region in the high nibble (4:
    // export). The checksum covers the range the code names, as far as the image reaches.
    std::optional<std::uint8_t> smsSizeCode;
    std::uint8_t smsRegion = 0x4;
};

constexpr int kMsxWritesEach = 6;

std::uint64_t defaultSize(Console console);

// Fill, stamps, header, header checksums; sum-type checksums cover the finished image.
std::vector<std::uint8_t> buildImage(const ImageSpec &wanted);
// The same with every option at its default.
std::vector<std::uint8_t> buildImage(Console console, std::uint64_t size = 0);

// The text stamped 0x200 bytes into each 8 KiB block: "PGB BANK 0012.A" for the lower and
// ".B" for the upper half of 16 KiB bank 0x12.
std::string bankStamp(std::uint64_t blockOffset);
constexpr std::size_t kStampOffset = 0x200;

// Sets the four bytes at data[patch..patch+3] so that the CRC-32 of data[0..length) becomes
// `target`. Works for any patch position inside the range.
void forgeCrc32(std::uint8_t *data, std::size_t length, std::size_t patch, std::uint32_t target);

// Header pieces, exposed for tests.
extern const std::uint8_t kGbLogo[48];
extern const std::uint8_t kGbaLogo[156];
std::uint8_t gbHeaderChecksum(const std::uint8_t *image);   // over 0x0134-0x014C
std::uint8_t gbaComplementCheck(const std::uint8_t *image); // over 0x0A0-0x0BC

} // namespace devsim::mkrom
