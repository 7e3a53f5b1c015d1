#include "commands.h"

#include "device_link.h"

#include <array>
#include <initializer_list>

namespace pantograb {

namespace {

constexpr std::array<std::uint16_t, 256> make_crc16_table() {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
        table[i] = c;
    }
    return table;
}

constexpr auto kCrc16Table = make_crc16_table();

struct CommandName {
    Command code;
    const char *name;
};

constexpr CommandName kCommandNames[] = {
    {Command::md_select, "md_select"},
    {Command::sms_select, "sms_select"},
    {Command::msx_select, "msx_select"},
    {Command::sfc_select, "sfc_select"},
    {Command::device_prepare_gb, "device_prepare_gb"},
    {Command::gb_select, "gb_select"},
    {Command::device_prepare_gba, "device_prepare_gba"},
    {Command::gba_select, "gba_select"},
    {Command::msx_bus_write, "msx_bus_write"},
    {Command::sms_bus_write, "sms_bus_write"},
    {Command::sfc_bus_write, "sfc_bus_write"},
    {Command::sfc_set_a23, "sfc_set_a23"},
    {Command::gb_bus_write, "gb_bus_write"},
    {Command::gba_set_address, "gba_set_address"},
};

// One little-endian payload field: its first byte in the sector, its width, its value.
struct Field {
    unsigned offset;
    unsigned width;
    std::uint32_t value;
};

int send_sector(Command code, std::initializer_list<Field> fields = {}) {
    std::uint8_t sector[kSectorSize] = {};
    const auto word = static_cast<std::uint16_t>(code);
    sector[1] = static_cast<std::uint8_t>(word & 0xFF);
    sector[2] = static_cast<std::uint8_t>(word >> 8);
    for (const Field &f : fields) {
        for (unsigned i = 0; i < f.width; ++i)
            sector[f.offset + i] = static_cast<std::uint8_t>(f.value >> (8 * i));
    }
    return send_command(sector, kSectorSize);
}

} // namespace

const char *command_name(std::uint16_t code) {
    for (const CommandName &c : kCommandNames) {
        if (static_cast<std::uint16_t>(c.code) == code)
            return c.name;
    }
    return nullptr;
}

std::uint16_t crc16_xmodem(const std::uint8_t *data, std::size_t length, std::uint16_t crc) {
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

int send_command(std::uint8_t *sectors, unsigned length) {
    if (!sectors || length == 0 || length % kSectorSize != 0)
        return 0;
    for (unsigned at = 0; at < length; at += kSectorSize) {
        std::uint8_t *sector = sectors + at;
        sector[0] = kSectorLead;
        const std::uint16_t crc = crc16_xmodem(sector, kSectorSize - 2);
        sector[510] = static_cast<std::uint8_t>(crc >> 8);
        sector[511] = static_cast<std::uint8_t>(crc & 0xFF);
    }
    return write_whole_file(device_file("CMD.CMD"), sectors, static_cast<int>(length));
}

int md_select() {
    return send_sector(Command::md_select);
}
int sms_select() {
    return send_sector(Command::sms_select);
}
int msx_select() {
    return send_sector(Command::msx_select);
}
int sfc_select() {
    return send_sector(Command::sfc_select);
}
int device_prepare_gb() {
    return send_sector(Command::device_prepare_gb);
}
int gb_select() {
    return send_sector(Command::gb_select);
}
int device_prepare_gba() {
    return send_sector(Command::device_prepare_gba);
}
int gba_select() {
    return send_sector(Command::gba_select);
}

int msx_bus_write(std::uint16_t address, std::uint8_t value) {
    return send_sector(Command::msx_bus_write, {{4, 2, address}, {12, 1, value}});
}

int sms_bus_write(std::uint32_t address, std::uint8_t value) {
    return send_sector(Command::sms_bus_write, {{4, 4, address}, {8, 1, 1}, {12, 1, value}});
}

int sfc_bus_write(std::uint32_t address, std::uint8_t value) {
    return send_sector(Command::sfc_bus_write, {{3, 3, address & 0xFFFFFF}, {7, 1, value}});
}

int sfc_set_a23(std::uint8_t bit) {
    return send_sector(Command::sfc_set_a23, {{3, 1, bit}});
}

int gb_bus_write(std::uint16_t address, std::uint8_t value) {
    return send_sector(Command::gb_bus_write, {{3, 2, address}, {5, 1, value}});
}

int gba_set_address(std::uint32_t address) {
    return send_sector(Command::gba_set_address, {{4, 4, address}});
}

} // namespace pantograb
