// The reader's MSX port: after msx_select the data window is the cartridge slot as the MSX
// sees it, window offset = 16-bit cartridge address (page 1 is 0x4000-0x7FFF, page 2
// 0x8000-0xBFFF). Bank registers are written with msx_bus_write; MSX has no address latch.
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "cartridge_link.h"
#include "msx_titles.h"

#include <cstdint>

namespace pantograb::msx {

// Mapper types: the values of the MSX mapper option.
enum Mapper : int {
    kNoMapper = 0,
    kMsxDos2 = 1,
    kKonamiScc = 2,
    kKonami = 3,
    kAscii8 = 4,
    kAscii16 = 5,
    kGameMaster2 = 6,
    kAscii8Sram = 7,
    kAscii16Sram = 8,
    kRType = 9,
    kKonamiMahjong2 = 10,
    kFmPac = 11,
    kSuperLodeRunner = 12,
    kSynthesizer = 13,
    kCrossBlaim = 14,
    kDiskRom = 15,
    kKorean80in1 = 16,
    kKorean126in1 = 17,
};

constexpr std::uint32_t kKeyBlock = 0x2000;
constexpr std::uint32_t kBankSize = 0x4000;
// ROMs up to this size fit pages 1 and 2 and are read without a mapper.
constexpr std::uint32_t kLargestPlainRom = 0x8000;

bool select(CartridgeLink &link);

// Fingerprints the cartridge by the CRC-32 of the 8 KiB at 0x4000, or at 0x8000 when page 1
// reads all 0xFF, and looks it up; with both empty, the 8 KiB at 0x6000 may name the
// built-in entry. `title` is the row found, or nullptr for a cartridge not identified. False
// when a read failed (the link says where).
bool identify(CartridgeLink &link, const MsxTitleRecord *&title);

// A ROM of at most kLargestPlainRom bytes in one read from 0x4000, or from 0x8000 when the
// first 8 KiB at 0x4000 read all 0xFF.
bool read_plain(CartridgeLink &link, std::uint8_t *destination, std::uint32_t length);

// Without a mapper, a larger ROM is taken as it lies in the slot from 0x0000.
bool read_slot(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length);

// How a mapper shows a 16 KiB bank k: the register writes before the read, each written with
// the low 8 bits of k * perBank + plus (8 KiB mappers switch banks 2k and 2k + 1 into two
// neighbouring areas), and where the bank is then read: window + (offset & windowMask).
struct BankWrite {
    std::uint16_t address;
    std::uint8_t perBank;
    std::uint8_t plus;
};

struct MapperRoutine {
    BankWrite writes[2];
    int writeCount;
    std::uint32_t window;
    std::uint32_t windowMask;
    // Bank 0 shows without a register write at this window offset; 0 when it does not.
    std::uint32_t fixedBank0;
};

// The routine for a mapper type 1 to 17, or nullptr for any other value.
const MapperRoutine *mapper_routine(int mapper);

// Reads bytes [offset, offset + length) of one 16 KiB bank (offset a multiple of kBankSize).
bool read_bank(CartridgeLink &link, const MapperRoutine &routine, std::uint8_t *destination,
               std::uint32_t offset, std::uint32_t length);

} // namespace pantograb::msx
