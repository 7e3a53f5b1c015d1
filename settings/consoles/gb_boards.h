// The Game Boy's boards, each described once: what the panel calls it and the value its MBC
// TYPE list gives it, the header's cartridge types (0x0147) that name it, how its ROM banks
// are shown, and how its save RAM is reached. Info selects a board by the header's type, the
// dump reads with its banks, the saves read and write its RAM as its row says; the panel's list
// is made from the rows. A new board is one row here (and its board in the emulator).
#pragma once

#include "bank_layout.h"
#include "board_options.h"
#include "option_tables.h"

#include <cstdint>

namespace pantograb::gb {

// The MBC TYPE list's values, one per board.
enum MbcType : int { kRomOnly = 0, kMbc1 = 1, kMbc2 = 2, kMbc3 = 3, kMbc5 = 4 };

// One ROM bank, the read unit of a dump; one RAM bank, as 0xA000-0xBFFF shows it.
constexpr std::uint32_t kRomBank = 0x4000;
constexpr std::uint32_t kRamBank = 0x2000;

struct Board {
    int value;        // the MBC TYPE list's value (a dump's mmcType)
    const char *name; // as the panel shows it
    // The cartridge types of the header that name this board; the types among them whose
    // board carries a clock.
    std::uint8_t typeCount;
    std::uint8_t types[8];
    std::uint8_t clockCount;
    std::uint8_t clockTypes[2];
    // Bank 0 at window 0x0000; every other bank as the registers show it.
    BankedRead banks;
    // A register whose value 1 lets the fixed area show other banks and the RAM be banked,
    // written back to 0 afterwards (0: the board has none).
    std::uint16_t modeRegister;
    // Its save RAM: banked in 8 KiB at 0x4000 (else one bank at most), cells built into the
    // controller (0: as the header says), and the bits of a byte each cell keeps.
    bool ramBanks;
    std::uint32_t builtInRam;
    std::uint8_t cellBits;

    constexpr bool names(std::uint8_t type) const {
        for (int i = 0; i < typeCount; ++i)
            if (types[i] == type)
                return true;
        return false;
    }
    constexpr bool clockIn(std::uint8_t type) const {
        for (int i = 0; i < clockCount; ++i)
            if (clockTypes[i] == type)
                return true;
        return false;
    }
};

constexpr Command kBus = Command::gb_bus_write;

// MBC1: BANK1 (0x2000) holds bank bits 0-4, BANK2 (0x4000) bits 5-6, in banking mode 0 (0x6000).
// MBC2 takes its bank number only at addresses with A8 set; MBC3 decodes all of
// 0x2000-0x3FFF; 0x2100 reaches the bank register of both. MBC5: bank bit 8 at 0x3000, bits
// 0-7 at 0x2000; bank 0 may show at 0x4000. The multicart controller (0x0B-0x0D) and the HuC
// chips (0xFE, 0xFF) have no row of their own and are read as MBC1 or MBC3.
inline constexpr Board kBoards[] = {
    {kRomOnly, "NONE", 3, {0x00, 0x08, 0x09}, 0, {}, {kRomBank, 0, 0, 0xFFFF, {}}, 0, false, 0, 0xFF},
    {kMbc1,
     "MBC1",
     6,
     {0x01, 0x02, 0x03, 0x0B, 0x0C, 0xFF},
     0,
     {},
     {kRomBank,
      kRomBank,
      0x4000,
      kRomBank - 1,
      {{kBus, 0x6000, 0, 0}, {kBus, 0x2000, 0, 0x1F}, {kBus, 0x4000, 5, 0x03}}},
     0x6000,
     true,
     0,
     0xFF},
    {kMbc2,
     "MBC2",
     2,
     {0x05, 0x06},
     0,
     {},
     {kRomBank, kRomBank, 0x4000, kRomBank - 1, {{kBus, 0x2100, 0, 0xFF}}},
     0,
     false,
     512,
     0x0F},
    {kMbc3,
     "MBC3",
     7,
     {0x0D, 0x0F, 0x10, 0x11, 0x12, 0x13, 0xFE},
     2,
     {0x0F, 0x10},
     {kRomBank, kRomBank, 0x4000, kRomBank - 1, {{kBus, 0x2100, 0, 0xFF}}},
     0,
     true,
     0,
     0xFF},
    {kMbc5,
     "MBC5",
     6,
     {0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E},
     0,
     {},
     {kRomBank, kRomBank, 0x4000, kRomBank - 1, {{kBus, 0x3000, 8, 0xFF}, {kBus, 0x2000, 0, 0xFF}}},
     0,
     true,
     0,
     0xFF},
};

// The panel's MBC TYPE list.
inline constexpr auto kBoardOptions = board_options(kBoards);

// The row of a list value, or nullptr.
inline const Board *board(int value) {
    return board_with_value(kBoards, value);
}
// The row the header's cartridge type names, or nullptr for a type no row knows.
const Board *board_of_type(std::uint8_t type);

} // namespace pantograb::gb

namespace pantograb {
inline constexpr const OptionEntry *gbMbcTypes = gb::kBoardOptions.data();
} // namespace pantograb
