// The MSX's boards, one row per mapper: what the panel calls it and the value its MMC TYPE list
// gives it, how its 16 KiB ROM banks are read, and how its battery-backed RAM shows in the slot.
// The dump reads with its banks, the saves read and write its RAM as its row says; the panel's
// list is made from the rows. A new board is one row here (and its board in the emulator).
#pragma once

#include "bank_layout.h"
#include "board_options.h"
#include "option_tables.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace pantograb::msx {

// The MMC TYPE list's values, one per board; the value equals the row's index.
enum Mapper : int {
    kStandard = 0,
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
    kSuperLoadRunner = 12,
    kKonamiSynthesizer = 13,
    kCrossBlaim = 14,
    kDiskRom = 15,
    kKorean80In1 = 16,
    kKorean126In1 = 17
};

// The read unit of a mapper's dump.
constexpr std::uint32_t kBankSize = 0x4000;
constexpr std::uint32_t kPage1 = 0x4000;
constexpr std::uint32_t kPage2 = 0x8000;

// Window masks: every bank shows at the same window offset, or each at its own offset past it.
constexpr std::uint32_t kSameWindow = 0;
constexpr std::uint32_t kOwnOffset = 0xFFFFFFFF;

// Register writes take the low 8 bits of (bank * times + plus): the 8 KiB mappers switch
// banks 2k and 2k + 1 of 16 KiB bank k into two neighbouring areas.
constexpr BankRegister bank_register(std::uint32_t address, std::uint32_t times = 1, std::uint32_t plus = 0) {
    return {Command::msx_bus_write, address, 0, 0xFF, times, plus};
}

// A board's save RAM as the slot reaches it: a bank register given a value no ROM bank has
// shows the RAM, or a piece of it, in a window of the slot (workers/msx/msx_save.h reads and
// writes it there). A size of 0: the board carries no save the reader reaches.
struct SaveWiring {
    struct Write {
        std::uint16_t address; // 0: no write
        std::uint8_t value;
    };

    std::uint32_t size;   // bytes of RAM read
    std::uint32_t kept;   // of those, the bytes a save file holds
    std::uint32_t piece;  // bytes one setting of the registers shows
    std::uint16_t window; // where a piece is read and written
    Write show[2];        // for piece n, each value with n * pieceStep added
    std::uint8_t pieceStep;
    Write hide[2];
};

struct Board {
    int value;        // the MMC TYPE list's value (a dump's mmcType)
    const char *name; // as the panel shows it
    // Its 16 KiB banks, each read as the registers show it; a unit of 0: the board has no bank
    // routine (the ROM is read as it lies in the slot).
    BankedRead banks;
    SaveWiring save;

    constexpr bool banked() const { return banks.unit != 0; }
    constexpr bool saves() const { return save.size != 0; }
};

// A value of the 0x7000 register that is past every ASCII 8K ROM with save RAM (128 KiB to
// 1 MiB): the RAM select is the bit just above the ROM's bank bits, one of bits 4-7, and bank
// bits 0 leave the first RAM bank on boards that bank it.
constexpr std::uint8_t kPastAscii8Rom = 0xF0;

// One 16 KiB register for page 1: MSX-DOS 2 and both ASCII 16K boards decode 0x6000.
constexpr BankedRead kAscii16Banks = {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x6000)}};
// Konami without SCC keeps bank 0 at 0x4000-0x5FFF, so pairs are read from 0x6000-0x9FFF.
// The mah-jong cartridge (Hai no Majutsushi) is this board with a DAC at 0x5000-0x5FFF.
constexpr BankedRead kKonamiBanks = {
    kBankSize, 0, 0x6000, kSameWindow, {bank_register(0x6000, 2), bank_register(0x8000, 2, 1)}};
// ASCII 8K: 0x6000 switches 0x4000-0x5FFF, 0x6800 switches 0x6000-0x7FFF.
constexpr BankedRead kAscii8Banks = {
    kBankSize, 0, kPage1, kSameWindow, {bank_register(0x6000, 2), bank_register(0x6800, 2, 1)}};

// The RAM of the save boards, each shown by a write to a bank register:
//   Game Master 2        0xA000 <- 0x10 (bit 4) shows the first 4 KiB at 0xA000-0xBFFF, twice;
//                        0x30 (bit 5 as well) the second; written through 0xB000-0xBFFF
//   ASCII 8K, 8 KiB RAM  0x7000 <- a bank number past the ROM shows it at 0x8000-0x9FFF
//   ASCII 16K, 2 KiB     0x7000 <- 0x10 shows it at 0x8000-0xBFFF, repeated
//   FM-PAC               0x5FFE <- 0x4D, 0x5FFF <- 0x69 show it at 0x4000-0x5FFD
inline constexpr Board kBoards[] = {
    {kStandard, "standard (no mapper)", {}, {}},
    {kMsxDos2, "msx-dos 2", kAscii16Banks, {}},
    // Konami with SCC: 0x5000 switches 0x4000-0x5FFF, 0x7000 switches 0x6000-0x7FFF.
    {kKonamiScc,
     "konami5 with SCC",
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x5000, 2), bank_register(0x7000, 2, 1)}},
     {}},
    {kKonami, "konami4 without SCC", kKonamiBanks, {}},
    {kAscii8, "Ascii/8kb", kAscii8Banks, {}},
    {kAscii16, "Ascii/16kb", kAscii16Banks, {}},
    // Game Master 2 keeps bank 0 at 0x4000-0x5FFF; its registers sit in the areas they switch.
    {kGameMaster2,
     "Game Master 2 with SRAM",
     {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x8000, 2), bank_register(0xA000, 2, 1)}},
     {0x2000, 0x2000, 0x1000, 0xB000, {{0xA000, 0x10}, {0, 0}}, 0x20, {{0xA000, 0x03}, {0, 0}}}},
    {kAscii8Sram,
     "Ascii/8kb with 8kb SRAM ",
     kAscii8Banks,
     {0x2000, 0x2000, 0x2000, 0x8000, {{0x7000, kPastAscii8Rom}, {0, 0}}, 0, {{0x7000, 0x00}, {0, 0}}}},
    {kAscii16Sram,
     "Ascii/16kb with 2kb SRAM",
     kAscii16Banks,
     {0x800, 0x800, 0x800, 0x8000, {{0x7000, 0x10}, {0, 0}}, 0, {{0x7000, 0x00}, {0, 0}}}},
    // R-Type shows its last bank at 0x4000-0x7FFF for good; page 2 is the switched one.
    {kRType, "R-type", {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x7000)}}, {}},
    {kKonamiMahjong2, "Konami mah-jong 2", kKonamiBanks, {}},
    // 0x5FFE and 0x5FFF read back the key while the RAM shows: the RAM's last two bytes never
    // show, and the file holds the 0x1FFE bytes that do.
    {kFmPac,
     "Panasonic fm-pac",
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x7FF7)}},
     {0x2000, 0x1FFE, 0x2000, 0x4000, {{0x5FFE, 0x4D}, {0x5FFF, 0x69}}, 0, {{0x5FFE, 0x00}, {0x5FFF, 0x00}}}},
    // Super Lode Runner latches writes to 0x0000 and shows the bank in page 2 only.
    {kSuperLoadRunner, "Super Load Runner", {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x0000)}}, {}},
    // 32 KiB without banking, as it lies from 0x4000.
    {kKonamiSynthesizer, "Konami Synthesizer", {kBankSize, 0, kPage1, kOwnOffset, {}}, {}},
    // Cross Blaim always shows bank 0 at 0x4000-0x7FFF; 0x8000-0xBFFF shows bank 1 for the
    // values 0 and 1, so bank 0 is taken from page 1.
    {kCrossBlaim,
     "Cross Blaim",
     {kBankSize, kBankSize, kPage2, kSameWindow, {bank_register(0x4045)}, kPage1},
     {}},
    // A disk interface has no bank register: each bank is read at its offset with bit 14 set.
    {kDiskRom, "Disk ROM (Philips/Sony)M", {kBankSize, 0, kPage1, ~kPage1, {}}, {}},
    {kKorean80In1,
     "Korean 80-in-1",
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x4000, 2), bank_register(0x4001, 2, 1)}},
     {}},
    {kKorean126In1, "Korean 126-in-1", {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x4000)}}, {}},
};

// Mapper type numbers, the title list's and the command line's, index the panel's list.
constexpr bool values_are_indexes() {
    for (std::size_t i = 0; i < std::size(kBoards); ++i)
        if (kBoards[i].value != static_cast<int>(i))
            return false;
    return true;
}
static_assert(values_are_indexes(), "an MSX board's value is its row's index");

// The panel's MMC TYPE list.
inline constexpr auto kBoardOptions = board_options(kBoards);

// The row of a list value, or nullptr.
inline const Board *board(int value) {
    return board_with_value(kBoards, value);
}

} // namespace pantograb::msx

namespace pantograb {
inline constexpr const OptionEntry *msxMappers = msx::kBoardOptions.data();
} // namespace pantograb
