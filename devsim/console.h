// The cartridge families the reader has a slot mode for (consoles.def).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devsim {

// The values are the console codes that command sectors carry in their low byte.
enum class Console : std::uint8_t {
#define DEVSIM_CONSOLE(id, code, name, window, afterPrepare, imageSize, header) id = code,
#define DEVSIM_COMMAND(...)
#include "devsim/consoles.def"
#undef DEVSIM_CONSOLE
#undef DEVSIM_COMMAND
};

// How the data window shows a console's cartridge: window offset n reads bus address n
// (Linear); n below 64 KiB only, undriven above (Slot64K); n in the lower 8 MiB with bit 23
// from sfc_set_a23 (BitA23); n past the address of gba_set_address (FromAddress).
enum class Window { Linear, Slot64K, BitA23, FromAddress };

struct ConsoleFacts {
    Console console;
    const char *name; // short lower-case name used on command lines: "md", "gb" ...
    Window window;
    bool selectAfterPrepare; // the select counts only straight after the preparation command
    std::uint64_t imageSize; // a test image's size when none is asked for
};

const ConsoleFacts &facts(Console console);
const char *consoleName(Console console);
std::optional<Console> consoleFromName(const std::string &name);
std::optional<Console> consoleFromCode(std::uint8_t code);

} // namespace devsim
