// The battery-backed RAM of the MSX boards that carry it, read and written as the board's row
// wires it (settings/consoles/msx_boards.h): the register writes that show a piece of the RAM
// are the same for reading it and for writing it back, through the same window; a restore
// writes the bytes a save file holds and nothing past them (on the FM-PAC, 0x5FFE/0x5FFF are
// the key). Hiding writes the power-on values again. Other mappers carry no save the reader
// reaches.
#pragma once

#include "consoles/msx_boards.h"
#include "results.h"
#include "save_backup.h"

#include <cstdint>
#include <vector>

namespace pantograb::msx {

// The save plan of the request's mapper (SaveBoard::type).
SavePlan save_plan(const SaveBoard &board);

// The wiring of `mapper`'s board; nullptr when it has no save RAM the reader reaches.
const SaveWiring *save_wiring(int mapper);

// The bus writes that show piece `piece` of the RAM at the wiring's window, and those that
// hide the RAM again, in the order they are sent.
std::vector<Sector> show_save(const SaveWiring &wiring, std::uint32_t piece);
std::vector<Sector> hide_save(const SaveWiring &wiring);

} // namespace pantograb::msx
