#include "sfc_cartridge.h"

#include "commands.h"
#include "info.h"

#include <algorithm>
#include <cstring>

namespace pantograb::sfc {

namespace {

// Map modes 0x35 (ExHiROM) and 0x3A (SPC7110) do not follow the bit-0 rule.
constexpr std::uint8_t kExHiRomFast = 0x35;
constexpr std::uint8_t kSpc7110Map = 0x3A;

// Cartridge types whose ROM size byte does not tell the size.
constexpr std::uint8_t kSdd1Board = 0x45; // 48 Mbit behind the 0x4804 page registers
constexpr std::uint8_t kCx4Board = 0xF3;  // 12 or 16 Mbit, told by the tenth title character
constexpr std::uint8_t kSpc7110Board = 0xF5;
constexpr std::uint8_t kSpc7110RtcBoard = 0xF9;

constexpr std::uint8_t kExtendedHeader = 0x33;

const std::uint8_t *field(const std::uint8_t *block, std::uint32_t address) {
    return block + (address - kHeaderBlockAddress);
}

std::uint8_t at(const std::uint8_t *block, std::uint32_t address) {
    return *field(block, address);
}

// 2^R KiB for R = 7 (1 Mbit) to 21 (the largest a 32-bit count holds).
std::uint32_t rom_bytes(std::uint8_t exponent) {
    return exponent >= 7 && exponent <= 21 ? kMbit << (exponent - 7) : 0;
}

} // namespace

MapClass map_class(std::uint8_t mapMode) {
    if (mapMode == kExHiRomFast)
        return {true, false};
    if (mapMode == kSpc7110Map)
        return {true, true};
    if (mapMode >= 0x20 && mapMode <= 0x3F)
        return {(mapMode & 1) != 0, (mapMode & 1) != 0};
    return {false, false};
}

RomLayout rom_layout(const std::uint8_t *block) {
    const MapClass map = map_class(at(block, kMapModeAddress));
    const std::uint8_t type = at(block, kTypeAddress);
    const MapMode mapType = map.hiRom ? kHiRom : kLoRom;
    switch (type) {
    case kSdd1Board:
        // Its ROM past 2 MiB shows only through the page registers, which the LoROM choice
        // of a 48 Mbit dump drives; banks 0x40-0x7F hold nothing on this board.
        return {48 * kMbit, kLoRom};
    case kCx4Board:
        switch (at(block, kTitleAddress + 9) & 0x0F) {
        case 2:
            return {12 * kMbit, mapType};
        case 3:
            return {16 * kMbit, mapType};
        default:
            return {0, mapType};
        }
    case kSpc7110Board:
        if (map.specialMap)
            return {24 * kMbit, mapType};
        break;
    case kSpc7110RtcBoard:
        if (map.specialMap)
            return {40 * kMbit, mapType};
        break;
    default:
        break;
    }
    return {rom_bytes(at(block, kRomExponentAddress)), mapType};
}

std::uint32_t ram_bytes(std::uint8_t exponent) {
    if (exponent == 0 || exponent == 0xFF || exponent >= 22)
        return 0;
    return 1024u << exponent;
}

bool is_super_fx(std::uint8_t type) {
    return type == 0x13 || type == 0x14 || type == 0x15 || type == 0x1A;
}

bool save_ram_bytes(const std::uint8_t *block, const ByteRead &readByte, std::uint32_t &bytes) {
    std::uint8_t exponent = 0;
    if (!is_super_fx(at(block, kTypeAddress))) {
        if (!readByte(kRamExponentAddress, exponent))
            return false;
        bytes = ram_bytes(exponent);
        return true;
    }
    std::uint8_t developer = 0;
    if (!readByte(kDeveloperAddress, developer))
        return false;
    if (developer == kExtendedHeader) {
        if (!readByte(kExpansionRamAddress, exponent))
            return false;
        bytes = ram_bytes(exponent);
        return true;
    }
    // Games from before the extended header: the work RAM of the Super FX boards is 32 KiB,
    // that of the unreleased sequel's board 64 KiB.
    const bool starFox2 = std::memcmp(field(block, kTitleAddress), "STARFOX2", 8) == 0;
    bytes = starFox2 ? 0x10000 : 0x8000;
    return true;
}

QString header_title(const std::uint8_t *block) {
    const auto *title = reinterpret_cast<const char *>(field(block, kTitleAddress));
    const char *end = std::find(title, title + kTitleLength, '\0');
    return QString::fromLocal8Bit(title, static_cast<int>(end - title));
}

void log_sizes(const WorkerIo &io, std::uint32_t romBytes, std::uint32_t ramBytes) {
    io.log(io.tr("ROM SIZE: ") + QString::number(romBytes / kMbit) + io.tr("Mbit"));
    io.log(io.tr("RAM SIZE: ") + QString::number(ramBytes / 1024) + io.tr("Kbytes"));
    io.rule();
}

void report_header(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block) {
    CartridgeLink link(io);
    std::uint32_t ramBytes = 0;
    const ByteRead readByte = [&link](std::uint32_t address, std::uint8_t &value) {
        return sfc_bus_read(link, address, &value, 1);
    };
    if (!save_ram_bytes(block, readByte, ramBytes)) {
        io.log(link.failure());
        return;
    }
    const RomLayout rom = rom_layout(block);
    io.say("--SFC/SNES Cartridge information--");
    io.log(io.tr("Title: ") + header_title(block));
    found.title(header_title(block));
    log_sizes(io, rom.bytes, ramBytes);
    found.select(SettingsList::RomSize, static_cast<int>(rom.bytes));
    found.select(SettingsList::RamSize, static_cast<int>(ramBytes));
    found.select(SettingsList::MmcType, rom.mapType);
    if (rom.bytes == 0)
        say_not_identified(io);
}

bool select(CartridgeLink &link) {
    return link.send(sfc_select());
}

bool sfc_bus_read(CartridgeLink &link, std::uint32_t address, std::uint8_t *destination,
                  std::uint32_t length) {
    return link.send(sfc_set_a23(static_cast<std::uint8_t>((address >> 23) & 1))) &&
           link.read(address & 0x7FFFFF, destination, length);
}

namespace {

// LoROM: image block n is bank n, read in the bank's upper half, 0x8000-0xFFFF (the ROM
// ignores A15): save RAM answers in the lower half of banks 0x70-0x7D, where a board with
// more than 3.5 MiB of ROM has ROM too. Before the ROM past 2 MiB, 0x007F52 is cleared and
// then set: a one-bit register on the CX4 board, nothing on the others, where ROM ignores
// writes.
bool read_lorom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    if (offset == 0x200000 &&
        !(link.send(sfc_bus_write(0x007F52, 0x00)) && link.send(sfc_bus_write(0x007F52, 0x01))))
        return false;
    const std::uint32_t bank = offset / kReadUnit;
    return sfc_bus_read(link, bank << 16 | 0x8000 | offset % kReadUnit, destination, length);
}

// HiROM: the first 4 MiB in banks 0xC0-0xFF, the rest in banks 0x40-0x7F, where an ExHiROM
// board shows it (A23 inverted to A22).
bool read_hirom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return sfc_bus_read(link, offset < 0x400000 ? 0xC00000 + offset : offset, destination, length);
}

// The 48 Mbit board: 0x004804 picks the 1 MiB page shown in banks 0xC0-0xCF. A dump writes
// it where a page begins; a block read out of turn writes it first, whatever was shown before.
constexpr std::uint32_t kPage = 0x100000;

bool read_in_page(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length,
                  bool showPage) {
    if (showPage && !link.send(sfc_bus_write(0x004804, static_cast<std::uint8_t>(offset / kPage))))
        return false;
    return sfc_bus_read(link, 0xC00000 + offset % kPage, destination, length);
}

bool read_paged(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return read_in_page(link, destination, offset, length, offset % kPage == 0);
}

bool read_paged_alone(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                      std::uint32_t length) {
    return read_in_page(link, destination, offset, length, true);
}

} // namespace

bool read_header_block(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) {
    return sfc_bus_read(link, kHeaderBlockAddress + offset, destination, length);
}

ReadRoutine rom_reader(int mapType, std::uint32_t romSize) {
    switch (mapType) {
    case kLoRom:
        if (romSize == 48 * kMbit)
            return read_paged;
        return read_lorom;
    case kHiRom:
    case kExHiRom:
        return read_hirom;
    default:
        return {};
    }
}

ReadRoutine alone_reader(int mapType, std::uint32_t romSize) {
    if (mapType == kLoRom && romSize == 48 * kMbit)
        return read_paged_alone;
    return {};
}

} // namespace pantograb::sfc
