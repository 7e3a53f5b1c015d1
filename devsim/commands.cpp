#include "commands.h"

#include "checksums.h"

#include <cstdio>
#include <stdexcept>

namespace devsim {

const std::vector<CommandSpec> &commandTable() {
    static const std::vector<CommandSpec> table = {
#define DEVSIM_CONSOLE(...)
#define DEVSIM_COMMAND(code, name, operation, console, ...)                                                  \
    {code, name, Operation::operation, console, {__VA_ARGS__}},
#include "devsim/consoles.def"
#undef DEVSIM_CONSOLE
#undef DEVSIM_COMMAND
    };
    return table;
}

const CommandSpec *findCommand(std::uint16_t code) {
    for (const CommandSpec &command : commandTable()) {
        if (command.code == code)
            return &command;
    }
    return nullptr;
}

std::uint32_t DecodedSector::field(const char *name) const {
    for (const auto &f : fields) {
        if (f.first == name)
            return f.second;
    }
    return 0;
}

namespace {

std::string hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

} // namespace

DecodedSector decodeSector(const std::uint8_t *sector) {
    DecodedSector d;
    d.code = std::uint16_t(sector[1] | (sector[2] << 8));
    const std::uint16_t stored = std::uint16_t((sector[510] << 8) | sector[511]);
    const std::uint16_t computed = crc16Xmodem(sector, 510);
    if (sector[0] != kLeadByte) {
        d.problem = "lead byte " + hex(sector[0], 2);
        return d;
    }
    if (stored != computed) {
        d.problem = "CRC " + hex(stored, 4) + ", computed " + hex(computed, 4);
        return d;
    }
    d.framed = true;
    d.command = findCommand(d.code);
    if (!d.command) {
        d.problem = "unknown command";
        return d;
    }
    bool listed[kSectorSize] = {};
    for (const PayloadField &f : d.command->fields) {
        if (!f.name)
            break;
        std::uint32_t value = 0;
        for (int i = f.width - 1; i >= 0; --i) {
            value = (value << 8) | sector[f.offset + i];
            listed[f.offset + i] = true;
        }
        d.fields.emplace_back(f.name, value);
    }
    for (std::size_t i = 3; i < 510; ++i) {
        if (!listed[i] && sector[i] != 0) {
            d.problem = "payload byte " + std::to_string(i) + " is " + hex(sector[i], 2);
            break;
        }
    }
    return d;
}

std::vector<std::uint8_t> encodeSector(std::uint16_t code,
                                       const std::vector<std::pair<std::string, std::uint32_t>> &fields) {
    std::vector<std::uint8_t> sector(kSectorSize, 0);
    sector[0] = kLeadByte;
    sector[1] = std::uint8_t(code);
    sector[2] = std::uint8_t(code >> 8);
    const CommandSpec *command = findCommand(code);
    for (const auto &value : fields) {
        const PayloadField *field = nullptr;
        for (int i = 0; command && i < 3 && command->fields[i].name; ++i) {
            if (value.first == command->fields[i].name)
                field = &command->fields[i];
        }
        if (!field)
            throw std::invalid_argument("no field " + value.first + " in command " + hex(code, 4));
        for (int i = 0; i < field->width; ++i)
            sector[field->offset + i] = std::uint8_t(value.second >> (8 * i));
    }
    const std::uint16_t crc = crc16Xmodem(sector.data(), 510);
    sector[510] = std::uint8_t(crc >> 8);
    sector[511] = std::uint8_t(crc);
    return sector;
}

} // namespace devsim
