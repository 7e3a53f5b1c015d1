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
#include "results.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace pantograb::msx {

// The whole slot, 0x0000-0xFFFF, as one read shows it.
constexpr std::uint32_t kSlot = 0x10000;

// Writes to the bank registers of the mapper families the code can tell, counted in `code`.
// The mapper whose registers are written clearly most often: -1 when fewer than kFewestWrites
// land on its registers, or another family's count comes close. Two families that explain the
// very same writes are told apart by the registers the code never writes: ASCII 16K games
// write 0x6000 and 0x7000 only, which ASCII 8K also decodes beside 0x6800 and 0x7800.
//
// The boards with one bank register, 16 KiB banks in page 1 at 0x6000 (MSX-DOS 2, and the
// routine the mah-jong board shares with it), show nothing in page 2 at power-on, where the
// other families at 0x6000 show a ROM bank: they are a family of their own only when
// `pageOneOnly` says that the slot shows ROM in page 1 and nothing in page 2.
constexpr int kFewestWrites = 4;
struct CodeReading {
    int mapper = -1;
    // Each watched register the code writes, ascending, and how often.
    struct Written {
        std::uint16_t address;
        int count;
    };
    std::vector<Written> written;
};
CodeReading read_code(const std::uint8_t *code, std::uint32_t length, bool pageOneOnly);

// The mappers whose families write `address` as a bank register, ascending.
std::vector<int> mappers_writing(std::uint16_t address);

// The size of a ROM without a mapper from the slot (kSlot bytes): 8 or 16 KiB alone in page 1
// or 2, 32 KiB in pages 1 and 2, 64 KiB in all four, and the boards that repeat a small ROM
// in every page. 0 when the slot shows none of these.
std::uint32_t plain_size(const std::uint8_t *slot);

// The ROM size through `mapper`'s bank routine (a mapper the code tells): the first 16 KiB
// bank 2^k where the ROM ends (bank 0, `bank0`, again), up to the largest ROM of the panel. 0
// when none does; none when a command or read failed, or for another mapper.
std::optional<std::uint32_t> banked_size(CartridgeLink &link, int mapper, const std::uint8_t *bank0);

// What the slot and the code say of a cartridge. Code: the mapper its code names and the size
// its bank routine shows (0 when none was found). Slot: a ROM without a mapper of that size,
// as the slot shows it. Unclear: the code writes bank registers (`written`) but no family's
// clearly, or nothing is known (nothing written, no plain ROM); mapper -1, and the size of a
// plain ROM the slot seems to show (0: none).
struct Finding {
    enum class How { Code, Slot, Unclear };
    How how = How::Unclear;
    int mapper = -1;
    std::uint32_t size = 0;
    std::vector<CodeReading::Written> written;
};

// Reads the slot and finds mapper and size (the code first, then the slot). None when a command
// or read failed.
std::optional<Finding> find_cartridge(CartridgeLink &link);

// After a dump of `size` bytes whose first bytes are `image`, read with `mapper`: whether the
// bank after the last one read shows something new (neither the first bank again nor empty),
// and then the size the bus measures. A dump read as the slot shows it (up to 32 KiB, or
// without a mapper) asks the slot and the code: a mapper the code names that the dump did not
// use is told with the size it shows, even when the bytes read cover it. Mappers whose size
// the bus cannot show are not looked at; a read that fails leaves the question open (none).
std::optional<RomGoesOn> rom_goes_on(CartridgeLink &link, const std::uint8_t *image, std::uint32_t size,
                                     int mapper);

} // namespace pantograb::msx
