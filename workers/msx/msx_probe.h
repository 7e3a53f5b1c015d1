// What Info learns of an MSX cartridge that no title row names, and what a dump learns of the
// ROM past the bytes it read: the mapper from the cartridge's own code, and the ROM size from
// the bus.
//
// The mapper: games switch banks with LD (nnnn),A and its kin aimed at the bank registers of
// their board. Counting those writes in what the slot shows at power-on (pages 1 and 2) names
// the family whose registers the code writes clearly most; nothing is written for it.
//
// The size: the mapper's own bank routine shows 16 KiB bank 2^k, k = 1, 2, ..., until it is
// bank 0 again (or, on a Konami board, reads 0xFF past the ROM). Only that mapper's bank
// registers are written, never the RAM behind them. A board with save RAM (its code is that of
// the mapper without) shows the RAM for the first bank number past its ROM: the RAM repeats
// through the bank, whose halves are then the same, which ends the ROM there too. A ROM
// without a mapper is sized from where the slot shows it, without a write.
//
// Thread use: the worker's own thread, under the device lock.
#pragma once

#include "cartridge_link.h"
#include "dump_result.h"

#include <cstdint>
#include <optional>

namespace pantograb::msx {

// The whole slot, 0x0000-0xFFFF, as one read shows it.
constexpr std::uint32_t kSlot = 0x10000;

// Writes to the bank registers of the mapper families the code can tell, counted in `code`.
// The mapper whose registers are written clearly most often: -1 when fewer than kFewestWrites
// land on its registers, or another family's count comes close. Two families that explain the
// very same writes are told apart by the registers the code never writes: ASCII 16K games
// write 0x6000 and 0x7000 only, which ASCII 8K also decodes beside 0x6800 and 0x7800.
constexpr int kFewestWrites = 4;
int mapper_from_code(const std::uint8_t *code, std::uint32_t length);

// The size of a ROM without a mapper from the slot (kSlot bytes): 8 or 16 KiB alone in page 1
// or 2, 32 KiB in pages 1 and 2, 64 KiB in all four, and the boards that repeat a small ROM
// in every page. 0 when the slot shows none of these.
std::uint32_t plain_size(const std::uint8_t *slot);

// The ROM size through `mapper`'s bank routine (a mapper the code tells): the first 16 KiB
// bank 2^k where the ROM ends (bank 0, `bank0`, again), up to the largest ROM of the panel. 0
// when none does; none when a command or read failed, or for another mapper.
std::optional<std::uint32_t> banked_size(CartridgeLink &link, int mapper, const std::uint8_t *bank0);

// What the slot and the code say of a cartridge: the mapper (-1 when the code names none and
// the slot shows no plain ROM) and its size (0 when none was found).
struct Finding {
    enum class How { Code, Slot };
    How how = How::Code;
    int mapper = -1;
    std::uint32_t size = 0;
};

// Reads the slot and finds mapper and size (the code first, then the slot). None when a command
// or read failed.
std::optional<Finding> find_cartridge(CartridgeLink &link);

// After a dump of `size` bytes whose first bytes are `image`, read with `mapper`: whether the
// bank after the last one read shows something new (neither the first bank again nor empty),
// and then the size the bus measures. Mappers whose size the bus cannot show are not looked at;
// a read that fails leaves the question open (none).
std::optional<RomGoesOn> rom_goes_on(CartridgeLink &link, const std::uint8_t *image, std::uint32_t size,
                                     int mapper);

} // namespace pantograb::msx
