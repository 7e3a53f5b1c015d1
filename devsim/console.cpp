#include "console.h"

namespace devsim {

namespace {

constexpr ConsoleFacts kConsoles[] = {
#define DEVSIM_CONSOLE(id, code, name, window, afterPrepare, imageSize, header)                              \
    {Console::id, name, Window::window, afterPrepare, imageSize},
#define DEVSIM_COMMAND(...)
#include "devsim/consoles.def"
#undef DEVSIM_CONSOLE
#undef DEVSIM_COMMAND
};

} // namespace

const ConsoleFacts &facts(Console console) {
    for (const ConsoleFacts &row : kConsoles) {
        if (row.console == console)
            return row;
    }
    return kConsoles[0]; // every Console has its row: the enum is made from the same lines
}

const char *consoleName(Console console) {
    return facts(console).name;
}

std::optional<Console> consoleFromName(const std::string &name) {
    for (const ConsoleFacts &row : kConsoles) {
        if (name == row.name)
            return row.console;
    }
    return std::nullopt;
}

std::optional<Console> consoleFromCode(std::uint8_t code) {
    for (const ConsoleFacts &row : kConsoles) {
        if (static_cast<std::uint8_t>(row.console) == code)
            return row.console;
    }
    return std::nullopt;
}

} // namespace devsim
