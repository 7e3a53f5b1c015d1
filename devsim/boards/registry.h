// The boards the emulator knows, and the choice of a board for an image.
#pragma once

#include "devsim/cartridge.h"

#include <memory>
#include <string>
#include <vector>

namespace devsim {

struct BoardInfo {
    Console console;
    const char *name;
    const char *description;
    std::unique_ptr<Cartridge> (*make)(Rom rom);
};

const std::vector<BoardInfo> &boards();

// By name; MSX boards also by mapper type number, "0" (no mapper) to "17" (Korean 126-in-1).
const BoardInfo *findBoard(Console console, const std::string &name);

// The board of an image when none is named: the one the Game Boy header's cartridge type
// or a valid SNES internal header names, else the console's first board. nullptr when the header names a
// controller that is not modelled.
const BoardInfo *defaultBoard(Console console, const Rom &rom);

// Builds the cartridge; an empty `board` picks defaultBoard(). On failure returns nullptr and
// says why in `error`.
std::unique_ptr<Cartridge> makeCartridge(Console console, Rom rom, const std::string &board,
                                         std::string *error = nullptr);

} // namespace devsim
