// The reader's Master System port. The data window is addressed by the Z80 address: window
// offset N shows what the cartridge drives at N, and 0x0000-0xBFFF are the three 16 KiB
// slots. The Sega mapper's registers are written with sms_bus_write:
//   0xFFFC  control (0: ROM in every slot)
//   0xFFFD  bank of slot 0 (0x0000-0x3FFF; 0x0000-0x03FF always shows ROM 0x0000-0x03FF)
//   0xFFFE  bank of slot 1 (0x4000-0x7FFF)
//   0xFFFF  bank of slot 2 (0x8000-0xBFFF)
#pragma once

#include "cartridge_link.h"
#include "dump.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace pantograb::sms {

constexpr std::uint32_t kBank = 0x4000;
// Slots 0-2 with banks 0-2: the area a ROM without a mapper fills.
constexpr std::uint32_t kSlots = 0xC000;
// The block the Info worker reads: the title database is keyed by the CRC-32 of ROM
// 0x0000-0x1FFF.
constexpr std::uint32_t kInfoBlock = 0x2000;

// The reader's firmware serves this port when its device info block starts with this.
constexpr char kFirmwarePrefix[] = "GEN_PCB02_";
// The first firmware that knows sms_select; older ones serve the slot on md_select.
constexpr int kSmsSelectFirmware = 310;

// Whether bytes 0-9 of the device info block are kFirmwarePrefix.
bool has_firmware_prefix(const std::string &deviceInfo);
// The signed decimal number from byte 12 of the block (leading blanks and a sign accepted,
// reading stops at the first other character); 0 when there are no digits.
int firmware_version(const std::string &deviceInfo);

// The device tests of the two runs: Info needs the prefix and firmware 310 or newer; a dump
// needs the prefix only. Each logs why it refuses the device.
bool check_device_for_info(const WorkerIo &io);
bool check_device_for_dump(const WorkerIo &io);

// Info: sms_select, then slots 0-2 show banks 0-2 (0xFFFC is not written).
bool select_for_info(CartridgeLink &link);
// Dump: the select of the firmware found by this run (md_select up to 309, sms_select from
// 310), then 0xFFFC = 0 and slots 0-2 show banks 0-2.
bool select_for_dump(CartridgeLink &link);

// Bytes [address, address + length) of the cartridge area at the same window offsets.
bool read_area(CartridgeLink &link, std::uint8_t *destination, std::uint32_t address, std::uint32_t length);

// How a dump of romSize bytes reads: up to 48 KiB the three slots as they are, 16 KiB each,
// whatever the size below 48 KiB; above, bank pairs b, b + 1 set in slots 1 and 2 and read
// as 32 KiB at 0x4000, progress naming the pair's first byte.
DumpPlan dump_plan(std::uint32_t romSize);

// The "TMR SEGA" header, looked for at 0x7FF0, then 0x3FF0, then 0x1FF0.
struct Header {
    std::uint32_t at = 0; // 0: there is none
    QString productCode;  // BCD at +12 and +13, further digits in the high nibble of +14
    int version = 0;      // low nibble of +14
    int region = 0;       // high nibble of +15
    int sizeCode = 0;     // low nibble of +15: the range the checksum covers
};
// Reads 16 bytes at 0x7FF0 and, without the header there, at 0x3FF0 (slots 1 and 0 show
// banks 1 and 0); 0x1FF0 lies in `block`. None when a read failed.
std::optional<Header> find_header(CartridgeLink &link, const std::uint8_t *block);

// The header of an image: the first of 0x7FF0, 0x3FF0 and 0x1FF0 that carries the mark.
std::optional<Header> header_in(const std::uint8_t *image, std::size_t size);

// The bytes a header's size code names; 0 for the codes 3-9, which name none.
std::uint32_t size_of_code(int code);
// "SMS Export" and the like; empty for a code that names no region.
QString region_name(int region);

// Measures the ROM by the Sega mapper's wrap: with slot 2 showing bank 2^n, n = 0..6, the
// first 16 KiB bank equal to bank 0 is 2^n banks into the ROM (a 6-bit register shows bank 0
// at 64). A cartridge without a mapper ignores the writes: when bank 1 seems to repeat bank
// 0, slot 1 (bank 1) tells a 16 KiB ROM from a 32 KiB one that repeats at 0x8000, and two
// equal halves of bank 0 an 8 KiB ROM. Leaves slot 2 on bank 2. 0 when no bank repeats, none
// when a read or write failed.
std::optional<std::uint32_t> bus_size(CartridgeLink &link);

} // namespace pantograb::sms
