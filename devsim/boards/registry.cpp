#include "registry.h"

#include <initializer_list>
#include <iterator>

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

// SNES: the internal header whose checksum and complement add up to 0xFFFF says where the ROM
// sits; its cartridge type names the boards with a mapper chip.
const char *sfcBoardForHeader(const Rom &rom) {
    struct Place {
        std::uint64_t header;
        const char *board;
    };
    for (const Place &place : {Place{0x7FC0, "lorom"}, Place{0xFFC0, "hirom"}, Place{0x40FFC0, "exhirom"}}) {
        if (rom.size() < place.header + 0x20)
            continue;
        auto word = [&rom, &place](unsigned at) {
            return rom.at(place.header + at) | rom.at(place.header + at + 1) << 8;
        };
        if ((word(0x1C) ^ word(0x1E)) != 0xFFFF)
            continue;
        const std::uint8_t type = rom.at(place.header + 0x16);
        return type == 0x43 || type == 0x45 ? "sdd1" : place.board;
    }
    return nullptr;
}

// MSX mapper type numbers as dump tools number them, 0 (no mapper) to 17.
const char *const kMsxMapperNumbers[] = {
    "plain",           "msxdos2",     "konami-scc",   "konami",  "ascii8",     "ascii16",
    "gamemaster2",     "ascii8-sram", "ascii16-sram", "rtype",   "majutsushi", "fmpac",
    "superloderunner", "synthesizer", "crossblaim",   "diskrom", "korean80",   "korean126",
};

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
    if (console == Console::MSX && !name.empty() && name.size() <= 2 &&
        name.find_first_not_of("0123456789") == std::string::npos) {
        const std::size_t number = std::stoul(name);
        return number < std::size(kMsxMapperNumbers) ? findBoard(console, kMsxMapperNumbers[number])
                                                     : nullptr;
    }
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
    if (console == Console::SFC) {
        if (const char *name = sfcBoardForHeader(rom))
            return findBoard(console, name);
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
