// The Super Famicom cartridge as the client sees it: the internal header in bank 0x00 and
// what it says about ROM size, save RAM and the address map.
//
// Addresses are 24-bit bus addresses (bank << 16 | offset). The reader selects the ROM on
// every read, so a LoROM board, which ignores A15, shows its header at 0x00:7FC0 and again
// at 0x00:FFC0, where a HiROM board has it.
#pragma once

#include "cartridge_link.h"
#include "console_table.h"
#include "info_findings.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace pantograb::sfc {

// The block the Info worker reads and keys the title database with: bank 0x00, 0xE000-0xFFFF.
constexpr std::uint32_t kHeaderBlockAddress = 0x00E000;
constexpr std::uint32_t kHeaderBlockSize = 0x2000;

// Header fields in bank 0x00.
constexpr std::uint32_t kTitleAddress = 0xFFC0;
constexpr std::uint32_t kTitleLength = 21;
constexpr std::uint32_t kMapModeAddress = 0xFFD5;
constexpr std::uint32_t kTypeAddress = 0xFFD6;
constexpr std::uint32_t kRomExponentAddress = 0xFFD7;
constexpr std::uint32_t kRamExponentAddress = 0xFFD8;
// The LoROM copy of the developer code; 0x33 announces the extended header, whose
// expansion-RAM exponent is where Super FX games state their work RAM.
constexpr std::uint32_t kDeveloperAddress = 0x7FDA;
constexpr std::uint32_t kExpansionRamAddress = 0x7FBD;

constexpr std::uint32_t kMbit = 131072;

// What the map-mode byte says: HiROM wiring, and whether it is one of the maps with which
// cartridge types 0xF5 and 0xF9 (SPC7110) tell their ROM size.
struct MapClass {
    bool hiRom;
    bool specialMap;
};
MapClass map_class(std::uint8_t mapMode);

// ROM size and the map a dump should use, from the header block alone.
struct RomLayout {
    std::uint32_t bytes; // 0: the header does not tell
    MapMode mapType;     // kLoRom or kHiRom
};
RomLayout rom_layout(const std::uint8_t *block);

// Save-RAM bytes for a size exponent: 2^E KiB; 0 and 0xFF mean none, and sizes past
// 32 bits give 0.
std::uint32_t ram_bytes(std::uint8_t exponent);

// The cartridge types of the Super FX family, whose work RAM is not in 0xFFD8.
bool is_super_fx(std::uint8_t type);

// Reads one byte at a bus address; false when the read failed.
using ByteRead = std::function<bool(std::uint32_t address, std::uint8_t &value)>;

// Save-RAM bytes: from the exponent at 0xFFD8, or for Super FX from the extended header (32
// KiB without one, 64 KiB for the "STARFOX2" board). Each byte comes from its own read;
// false when one failed.
bool save_ram_bytes(const std::uint8_t *block, const ByteRead &readByte, std::uint32_t &bytes);

// The title field up to its first zero byte, in the local 8-bit code page; the blanks that
// pad it stay.
QString header_title(const std::uint8_t *block);

// The size lines and the closing rule of a cartridge block: "ROM SIZE: 4Mbit", "RAM SIZE:
// 8Kbytes", "<hr><br>".
void log_sizes(const WorkerIo &io, std::uint32_t romBytes, std::uint32_t ramBytes);

// Decodes the header block (reading the single bytes the RAM rule needs), logs its block and
// asks the panel for ROM size, save-RAM size and LOROM or HIROM. Asks the user for a size
// when the header does not tell it. A failed read is logged and ends the report.
void report_header(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block);

// sfc_select: one command.
bool select(CartridgeLink &link);

// Bytes from a 24-bit bus address on: the window shows 8 MiB of the bus, so sfc_set_a23
// latches A23 and the window is read at the address's low 23 bits.
bool sfc_bus_read(CartridgeLink &link, std::uint32_t address, std::uint8_t *destination,
                  std::uint32_t length);

// Bytes [offset, offset + length) of the header block.
bool read_header_block(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length);

// Dumps read 32 KiB at a time.
constexpr std::uint32_t kReadUnit = 0x8000;

// The routine that reads image blocks for a map type and ROM size, or an empty one when the
// map type has none (the homebrew rows, the 96M ROM board, any other value).
ReadRoutine rom_reader(int mapType, std::uint32_t romSize);
// The routine that reads one block of those out of turn, when rom_reader's relies on the
// blocks before it (DumpPlan::readAlone); empty when it does not.
ReadRoutine alone_reader(int mapType, std::uint32_t romSize);

} // namespace pantograb::sfc
