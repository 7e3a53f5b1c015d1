#include "gb_cartridge.h"

#include "banked_read.h"
#include "console_table.h"
#include "consoles/gb_boards.h"

#include <cstring>

namespace pantograb::gb {

namespace {

constexpr int kLogoAddress = 0x0104;
constexpr int kTitleAddress = 0x0134;
constexpr int kTitleLength = 16;
constexpr int kColorFlagAddress = 0x0143;

const std::uint8_t kLogo[48] = {0xCE, 0xED, 0x66, 0x66, 0xCC, 0x0D, 0x00, 0x0B, 0x03, 0x73, 0x00, 0x83,
                                0x00, 0x0C, 0x00, 0x0D, 0x00, 0x08, 0x11, 0x1F, 0x88, 0x89, 0x00, 0x0E,
                                0xDC, 0xCC, 0x6E, 0xE6, 0xDD, 0xDD, 0xD9, 0x99, 0xBB, 0xBB, 0x67, 0x63,
                                0x6E, 0x0E, 0xEC, 0xCC, 0xDD, 0xDC, 0x99, 0x9F, 0xBB, 0xB9, 0x33, 0x3E};

// Codes 0x00-0x09; every other code has no RAM. Code 0x04 is 128 KiB and 0x05 64 KiB.
const RamSize kRamSizes[] = {
    {0, false},    {2048, true},   {8192, true}, {32768, true},   {131072, true},
    {65536, true}, {262144, true}, {512, false}, {1048576, true}, {2097152, true},
};

// A board with a mode register shows, in mode 1, the banks that its low bank register cannot
// show at 0x4000 (a value of 0 there acts as 1) in the fixed area instead: banks 0x20, 0x40 and
// 0x60 of an MBC1, whose high register then selects them there.
bool read_mode_banks(CartridgeLink &link, const Board &row, std::uint8_t *destination, std::uint32_t offset,
                     std::uint32_t length) {
    const std::uint32_t bank = offset / kReadUnit;
    const BankRegister &low = row.banks.registers[1];
    const BankRegister &high = row.banks.registers[2];
    if (bank == 0 || (bank & low.mask) != 0)
        return read_banked(link, row.banks, destination, offset, length);
    const bool read = link.send(gb_bus_write(row.modeRegister, 1)) &&
                      link.send(gb_bus_write(static_cast<std::uint16_t>(high.address), high.value(bank))) &&
                      link.read(offset & (kReadUnit - 1), destination, length);
    // Back to mode 0 even after a failed read, so that the fixed area shows bank 0 again.
    const bool restored = link.send(gb_bus_write(row.modeRegister, 0));
    return read && restored;
}

} // namespace

bool select(CartridgeLink &link) {
    return link.send(device_prepare_gb()) && link.send(gb_select());
}

bool read_fixed(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

ReadRoutine rom_reader(int mmcType) {
    const Board *row = board(mmcType);
    if (!row)
        return {};
    return [row](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
        return row->modeRegister != 0 ? read_mode_banks(link, *row, destination, offset, length)
                                      : read_banked(link, row->banks, destination, offset, length);
    };
}

bool has_logo(const std::uint8_t *block) {
    return std::memcmp(block + kLogoAddress, kLogo, sizeof kLogo) == 0;
}

QString title(const std::uint8_t *block) {
    char text[kTitleLength + 1] = {};
    std::memcpy(text, block + kTitleAddress, kTitleLength);
    return QString::fromUtf8(text, static_cast<int>(std::strlen(text)));
}

bool color_only(const std::uint8_t *block) {
    return block[kColorFlagAddress] == 0xC0;
}

int mmc_type(std::uint8_t cartridgeType) {
    const Board *row = board_of_type(cartridgeType);
    return row ? row->value : kMbc5;
}

bool known_type(std::uint8_t cartridgeType) {
    return board_of_type(cartridgeType) != nullptr;
}

int rom_size(std::uint8_t code) {
    if (code >= 0x01 && code <= 0x08)
        return 0x8000 << code;
    if (code >= 0x52 && code <= 0x54)
        return 0x200000;
    return 0x8000;
}

RamSize ram_size(std::uint8_t code) {
    if (code < sizeof kRamSizes / sizeof kRamSizes[0])
        return kRamSizes[code];
    return {0, false};
}

} // namespace pantograb::gb
