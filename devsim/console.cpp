#include "console.h"

#include <iterator>

namespace devsim {

namespace {

struct ConsoleRow {
    Console console;
    const char *name;
};

constexpr ConsoleRow kConsoles[] = {
    {Console::MD, "md"},   {Console::SMS, "sms"}, {Console::MSX, "msx"},
    {Console::SFC, "sfc"}, {Console::GB, "gb"},   {Console::GBA, "gba"},
};

} // namespace

const char *consoleName(Console console) {
    for (const ConsoleRow &row : kConsoles) {
        if (row.console == console)
            return row.name;
    }
    return "?";
}

std::optional<Console> consoleFromName(const std::string &name) {
    for (const ConsoleRow &row : kConsoles) {
        if (name == row.name)
            return row.console;
    }
    return std::nullopt;
}

std::optional<Console> consoleFromCode(std::uint8_t code) {
    for (const ConsoleRow &row : kConsoles) {
        if (static_cast<std::uint8_t>(row.console) == code)
            return row.console;
    }
    return std::nullopt;
}

} // namespace devsim
