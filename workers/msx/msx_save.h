// The battery-backed RAM of the MSX boards that carry it. Each board shows its RAM, or a piece
// of it, in a window of the slot when a bank register gets a value no ROM bank has:
//
//   Game Master 2        0xA000 <- 0x10 (bit 4) shows the first 4 KiB at 0xA000-0xBFFF, twice;
//                        0x30 (bit 5 as well) the second; written through 0xB000-0xBFFF
//   ASCII 8K, 8 KiB RAM  0x7000 <- a bank number past the ROM shows it at 0x8000-0x9FFF
//   ASCII 16K, 2 KiB     0x7000 <- 0x10 shows it at 0x8000-0xBFFF, repeated
//   FM-PAC               0x5FFE <- 0x4D, 0x5FFF <- 0x69 show it at 0x4000-0x5FFD
//
// The register writes that show a piece are the same for reading it and for writing it back,
// through the same window; a restore writes the bytes a save file holds and nothing past them
// (on the FM-PAC, 0x5FFE/0x5FFF are the key). Hiding writes the power-on values again. Other
// mappers carry no save the reader reaches.
#pragma once

#include "results.h"
#include "save_backup.h"

#include <cstdint>
#include <vector>

namespace pantograb::msx {

// The save plan of the request's mapper (SaveBoard::type).
SavePlan save_plan(const SaveBoard &board);

// One board's save RAM as the slot reaches it.
struct SaveWiring {
    struct Write {
        std::uint16_t address;
        std::uint8_t value;
    };

    int mapper;
    std::uint32_t size;   // bytes of RAM read
    std::uint32_t kept;   // of those, the bytes a save file holds
    std::uint32_t piece;  // bytes one setting of the registers shows
    std::uint16_t window; // where a piece is read and written
    Write show[2];        // for piece n, each value with n * pieceStep added
    std::uint8_t pieceStep;
    Write hide[2];
};

// The wiring of `mapper`'s board; nullptr when it has no save RAM the reader reaches.
const SaveWiring *save_wiring(int mapper);

// The bus writes that show piece `piece` of the RAM at the wiring's window, and those that
// hide the RAM again, in the order they are sent.
std::vector<Sector> show_save(const SaveWiring &wiring, std::uint32_t piece);
std::vector<Sector> hide_save(const SaveWiring &wiring);

} // namespace pantograb::msx
