#include "registry.h"

namespace devsim {

#define DEVSIM_BOARD(console, name, factory, description) std::unique_ptr<Cartridge> factory(Rom rom);
#include "boards.def"
#undef DEVSIM_BOARD

namespace {

// Game Boy cartridge type byte (header 0x0147) to the controller on the board.
const char *gbBoardForType(std::uint8_t type) {
    switch (type) {
    case 0x00:
    case 0x08:
    case 0x09:
        return "rom";
    case 0x01:
    case 0x02:
    case 0x03:
        return "mbc1";
    case 0x05:
    case 0x06:
        return "mbc2";
    case 0x0F:
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x13:
        return "mbc3";
    case 0x19:
    case 0x1A:
    case 0x1B:
    case 0x1C:
    case 0x1D:
    case 0x1E:
        return "mbc5";
    default:
        return nullptr;
    }
}

} // namespace

const std::vector<BoardInfo> &boards() {
    static const std::vector<BoardInfo> list = {
#define DEVSIM_BOARD(console, name, factory, description) {Console::console, name, description, factory},
#include "boards.def"
#undef DEVSIM_BOARD
    };
    return list;
}

const BoardInfo *findBoard(Console console, const std::string &name) {
    for (const BoardInfo &board : boards()) {
        if (board.console == console && name == board.name)
            return &board;
    }
    return nullptr;
}

const BoardInfo *defaultBoard(Console console, const Rom &rom) {
    if (console == Console::GB) {
        const char *name = gbBoardForType(rom.size() > 0x147 ? rom.bytes()[0x147] : 0x00);
        return name ? findBoard(console, name) : nullptr;
    }
    for (const BoardInfo &board : boards()) {
        if (board.console == console)
            return &board;
    }
    return nullptr;
}

std::unique_ptr<Cartridge> makeCartridge(Console console, Rom rom, const std::string &board,
                                         std::string *error) {
    const BoardInfo *info = board.empty() ? defaultBoard(console, rom) : findBoard(console, board);
    if (!info) {
        if (error) {
            *error = board.empty() ? std::string("no board models this cartridge; name one, one of:")
                                   : "unknown board \"" + board + "\"; " + consoleName(console) + " has:";
            for (const BoardInfo &b : boards()) {
                if (b.console == console)
                    *error += std::string(" ") + b.name;
            }
        }
        return nullptr;
    }
    return info->make(std::move(rom));
}

} // namespace devsim
