// The cartridge families the reader has a slot mode for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace devsim {

// The values are the console codes that command sectors carry in their low byte.
enum class Console : std::uint8_t {
    GB = 0x02,
    GBA = 0x03,
    SFC = 0x0F,
    SMS = 0x12,
    MD = 0x13,
    MSX = 0x14,
};

// Short lower-case names used on command lines: "md", "sms", "msx", "sfc", "gb", "gba".
const char *consoleName(Console console);
std::optional<Console> consoleFromName(const std::string &name);
std::optional<Console> consoleFromCode(std::uint8_t code);

} // namespace devsim
