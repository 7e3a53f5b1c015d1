// Banked reads as data. A cartridge larger than its window shows one bank at a time; a
// row says which registers select a bank, what each is given, and where the window then
// shows it. The read routines of a console are its rows, plus a small function where the
// hardware is not regular.
//
// Example (Game Boy MBC5, 16 KiB banks): bank 0 is fixed at window 0x0000; every other
// bank is selected by bit 8 of its number at 0x3000 and bits 0-7 at 0x2000, and shows at
// window 0x4000:
//     {0x4000, 0x4000, 0x4000, 0x3FFF,
//      {{Command::gb_bus_write, 0x3000, 8, 0xFF}, {Command::gb_bus_write, 0x2000, 0, 0xFF}}}
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "cartridge_link.h"
#include "commands.h"

#include <cstdint>
#include <vector>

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

    std::uint8_t value(std::uint32_t bank) const;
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

// The command sectors that show `bank`, in the order they are sent.
std::vector<Sector> bank_switch(const BankedRead &layout, std::uint32_t bank);

// Reads image bytes [offset, offset + length) of one bank (length at most `unit`): the
// bank switch, all its sectors in one write, then one window read. False when a command or the
// read failed; the link says which.
bool read_banked(CartridgeLink &link, const BankedRead &layout, std::uint8_t *destination,
                 std::uint32_t offset, std::uint32_t length);

} // namespace pantograb
