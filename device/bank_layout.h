// How a cartridge larger than its window shows one bank at a time, as data: which registers
// select a bank, what each is given, and where the window then shows it. The read routines
// turn a layout into command sectors and reads (banked_read.h); a board's row names its layout.
//
// Example (Game Boy MBC5, 16 KiB banks): bank 0 is fixed at window 0x0000; every other
// bank is selected by bit 8 of its number at 0x3000 and bits 0-7 at 0x2000, and shows at
// window 0x4000:
//     {0x4000, 0x4000, 0x4000, 0x3FFF,
//      {{Command::gb_bus_write, 0x3000, 8, 0xFF}, {Command::gb_bus_write, 0x2000, 0, 0xFF}}}
#pragma once

#include "commands.h"

#include <cstdint>

namespace pantograb {

// One register write of a bank switch, sent with `command`: to `address`, the value
// ((bank >> shift) & mask) * times + plus. A mask of 0 writes the constant `plus` (a mode
// register). A command without an address field (sfc_set_a23) takes the value alone.
struct BankRegister {
    Command command;
    std::uint32_t address;
    std::uint8_t shift = 0;
    std::uint32_t mask = 0xFF;
    std::uint32_t times = 1;
    std::uint32_t plus = 0;

    constexpr std::uint8_t value(std::uint32_t bank) const {
        return static_cast<std::uint8_t>(((bank >> shift) & mask) * times + plus);
    }
};

constexpr int kMaxBankRegisters = 4;

struct BankedRead {
    // Bytes of one bank; the bank of an image offset is offset / unit.
    std::uint32_t unit;
    // Image bytes below this are read without a register write, at fixedWindow + their
    // offset.
    std::uint32_t fixedSize;
    // A bank's byte at image offset o shows at window offset window + (o & windowMask).
    std::uint32_t window;
    std::uint32_t windowMask;
    // Written in this order before every read of a bank.
    BankRegister registers[kMaxBankRegisters];
    std::uint32_t fixedWindow = 0;
};

} // namespace pantograb
