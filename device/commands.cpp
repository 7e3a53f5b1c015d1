/*
 * Builds, frames and sends the reader's command sectors. The command table comes from the
 * PANTOGRAB_COMMANDS list, the same list the Command enum is built from, so every enumerator has
 * exactly one row. build_command looks up a code's row, writes the code and each payload field
 * little-endian into a zeroed sector, then calls frame, which sets the lead byte and the CRC. The
 * CRC has to be computed last, because it covers everything before it. send_sector and
 * send_sectors hand the finished bytes to write_command.
 */
#include "commands.h"

#include "device_link.h"

#include <algorithm>

namespace pantograb {

namespace {

// kCrc16Tables[k][v]: the CRC register after the byte v and then k zero bytes, from a register of
// 0. Eight bytes then take eight lookups and no dependence from one byte on the next.
constexpr std::array<std::array<std::uint16_t, 256>, 8> make_crc16_tables() {
    std::array<std::array<std::uint16_t, 256>, 8> tables{};
    for (unsigned i = 0; i < 256; ++i) {
        // Bit-at-a-time CRC of the byte i: the byte starts in the register's high half and is
        // shifted out through the polynomial 0x1021.
        std::uint16_t c = static_cast<std::uint16_t>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            c = static_cast<std::uint16_t>((c & 0x8000) ? (c << 1) ^ 0x1021 : c << 1);
        tables[0][i] = c;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (unsigned i = 0; i < 256; ++i) {
            const std::uint16_t c = tables[k - 1][i];
            // Table k is table k-1 followed by one more zero byte: the register moves up a byte,
            // and the byte pushed out is folded back in through table 0.
            tables[k][i] = static_cast<std::uint16_t>((c << 8) ^ tables[0][c >> 8]);
        }
    }
    return tables;
}

// Computed at compile time, so no start-up work and no shared mutable state.
constexpr auto kCrc16Tables = make_crc16_tables();

template <class... Fields>
constexpr CommandSpec command_row(Command code, const char *name, Fields... fields) {
    // Unused field slots stay value-initialised; fieldCount, taken from the pack size, says how
    // many count.
    return {code, name, {fields...}, static_cast<int>(sizeof...(Fields))};
}

// The ## before __VA_ARGS__ drops the trailing comma for commands with no payload fields.
#define PANTOGRAB_COMMAND_ROW(name, code, ...) command_row(Command::name, #name, ##__VA_ARGS__),
constexpr CommandSpec kCommands[] = {PANTOGRAB_COMMANDS(PANTOGRAB_COMMAND_ROW)};
#undef PANTOGRAB_COMMAND_ROW

void frame(std::uint8_t *sector) {
    sector[0] = kSectorLead;
    // The lead byte is set first because the CRC covers bytes 0-509, including byte 0.
    const std::uint16_t crc = crc16_xmodem(sector, kSectorSize - 2);
    sector[510] = static_cast<std::uint8_t>(crc >> 8);
    sector[511] = static_cast<std::uint8_t>(crc & 0xFF);
}

} // namespace

const CommandSpec &command_spec(Command code) {
    // Never misses, since the enum and the table expand from the same list.
    return *std::find_if(std::begin(kCommands), std::end(kCommands),
                         [code](const CommandSpec &c) { return c.code == code; });
}

const CommandSpec *find_command(std::uint16_t code) {
    const auto row = std::find_if(std::begin(kCommands), std::end(kCommands), [code](const CommandSpec &c) {
        return static_cast<std::uint16_t>(c.code) == code;
    });
    return row == std::end(kCommands) ? nullptr : row;
}

std::uint16_t crc16_xmodem(const std::uint8_t *data, std::size_t length, std::uint16_t crc) {
    const auto &t = kCrc16Tables;
    // Eight data bytes per step. Only the first two meet the running register; the rest are
    // independent lookups.
    for (; length >= 8; data += 8, length -= 8) {
        // The register's two bytes meet the first two data bytes.
        crc = static_cast<std::uint16_t>(t[7][(data[0] ^ (crc >> 8)) & 0xFF] ^ t[6][(data[1] ^ crc) & 0xFF] ^
                                         t[5][data[2]] ^ t[4][data[3]] ^ t[3][data[4]] ^ t[2][data[5]] ^
                                         t[1][data[6]] ^ t[0][data[7]]);
    }
    // The fewer than eight bytes left over go one at a time.
    for (; length > 0; ++data, --length)
        crc = static_cast<std::uint16_t>((crc << 8) ^ t[0][((crc >> 8) ^ *data) & 0xFF]);
    return crc;
}

Sector build_command(Command code, std::initializer_list<std::uint32_t> arguments) {
    Sector sector{};
    const auto word = static_cast<std::uint16_t>(code);
    sector[1] = static_cast<std::uint8_t>(word & 0xFF);
    sector[2] = static_cast<std::uint8_t>(word >> 8);
    const CommandSpec &row = command_spec(code);
    auto next = arguments.begin();
    // Missing arguments become 0 and extra ones are ignored. For example, gb_bus_write(0x2000, 5)
    // puts 0x00, 0x20 in bytes 3-4 and 5 in byte 5.
    for (int f = 0; f < row.fieldCount; ++f) {
        const PayloadField &field = row.fields[f];
        std::uint32_t value = field.value;
        if (!field.fixed)
            value = next != arguments.end() ? *next++ : 0;
        for (unsigned i = 0; i < field.width; ++i)
            sector[field.offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    frame(sector.data());
    return sector;
}

int send_sector(const Sector &sector) {
    return write_command(sector.data(), static_cast<int>(sector.size()));
}

int send_sectors(const std::vector<Sector> &sectors) {
    // Nothing is written for an empty list; the 0 returned is the same value that means failure.
    if (sectors.empty())
        return 0;
    // The sectors are joined into one buffer so that they reach CMD.CMD in a single write.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sectors.size() * kSectorSize);
    for (const Sector &sector : sectors)
        bytes.insert(bytes.end(), sector.begin(), sector.end());
    return write_command(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace pantograb
