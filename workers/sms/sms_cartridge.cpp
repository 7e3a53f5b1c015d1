/*
 * Implements the Master System port's device checks, slot selection, header lookup, ROM-size
 * measurement and dump planning over a CartridgeLink. The firmware prefix and version, parsed from
 * the device info text, decide which checks pass and which select command a dump sends. A select
 * has to run before any read so that slots 0-2 show banks 0-2; find_header and bus_size read
 * through that mapping, and bus_size leaves slot 2 on bank 2 again. dump_plan chooses between
 * plain reads of the three slots and paired-bank reads through read_banked, depending on the ROM
 * size.
 */
#include "sms_cartridge.h"

#include "banked_read.h"
#include "device_link.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>

namespace pantograb::sms {

namespace {

// For "GEN_PCB02_FW310", byte 12 is '3', so the number parsed from here is 310.
constexpr std::size_t kVersionAt = 12;

constexpr Command kBus = Command::sms_bus_write;

// A dump above 48 KiB reads two banks at a time: slot 1 shows bank b, slot 2 bank b + 1,
// and the window reads both as 32 KiB from 0x4000. Slot 0 keeps bank 0.
constexpr BankedRead kBankPairs{
    2 * kBank, 0, 0x4000, 2 * kBank - 1, {{kBus, 0xFFFE, 0, 0xFF, 2, 0}, {kBus, 0xFFFF, 0, 0xFF, 2, 1}}};

// The bank-register writes and window offsets come from kBankPairs; this function only forwards
// the dump offset and length to read_banked.
bool read_pair(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return read_banked(link, kBankPairs, destination, offset, length);
}

// These are the six characters that std::isspace accepts in the C locale, tested without depending
// on the locale.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Slots 0-2 show banks 0-2, as the console leaves them for a game that never switches.
bool show_first_banks(CartridgeLink &link) {
    // The && chain stops at the first failed send, so a later slot is never set after an earlier
    // one failed.
    return link.send(sms_bus_write(0xFFFD, 0)) && link.send(sms_bus_write(0xFFFE, 1)) &&
           link.send(sms_bus_write(0xFFFF, 2));
}

// Returns true when the prefix is present; otherwise it logs the whole device info text and
// refuses.
bool refuse_without_prefix(const WorkerIo &io, const std::string &deviceInfo) {
    if (has_firmware_prefix(deviceInfo))
        return true;
    io.log(io.tr("Device not support:") + QString::fromUtf8(deviceInfo.c_str()));
    return false;
}

} // namespace

bool has_firmware_prefix(const std::string &deviceInfo) {
    // The - 1 drops the terminating NUL, so exactly 10 bytes are compared; info shorter than the
    // prefix compares unequal and fails.
    return deviceInfo.compare(0, sizeof kFirmwarePrefix - 1, kFirmwarePrefix) == 0;
}

int firmware_version(const std::string &deviceInfo) {
    // With size 12 or less there is no byte 12 to parse.
    if (deviceInfo.size() <= kVersionAt)
        return 0;
    const char *c = deviceInfo.c_str() + kVersionAt;
    // c_str is NUL-terminated, so this loop and the digit loop stop at the end of the string.
    while (is_blank(*c))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    long long value = 0;
    for (; *c >= '0' && *c <= '9'; ++c)
        value = std::min<long long>(value * 10 + (*c - '0'), static_cast<long long>(INT_MAX) + 1);
    // A positive value is capped to INT_MAX, so "2147483648" becomes 2147483647.
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int>(value);
}

bool check_device_for_info(const WorkerIo &io) {
    const std::string info = device_info();
    if (!refuse_without_prefix(io, info))
        return false;
    // "GEN_PCB02_FW309" parses to 309, which is below 310 and is refused below.
    if (firmware_version(info) >= kSmsSelectFirmware)
        return true;
    io.say("Device only support:GEN_PCB02_FW310 or newer");
    return false;
}

bool check_device_for_dump(const WorkerIo &io) {
    return refuse_without_prefix(io, device_info());
}

bool select_for_info(CartridgeLink &link) {
    return link.send(sms_select()) && show_first_banks(link);
}

bool select_for_dump(CartridgeLink &link) {
    // The device info is queried again here; firmware below 310 gets md_select.
    const bool older = firmware_version(device_info()) < kSmsSelectFirmware;
    return link.send(older ? md_select() : sms_select()) && link.send(sms_bus_write(0xFFFC, 0)) &&
           show_first_banks(link);
}

// Window offsets equal Z80 addresses, so the address passes straight to the link.
bool read_area(CartridgeLink &link, std::uint8_t *destination, std::uint32_t address, std::uint32_t length) {
    return link.read(address, destination, length);
}

namespace {

constexpr std::uint32_t kHeaderLength = 16;
const char kHeaderMark[] = "TMR SEGA";

struct SizeCode {
    int code;
    std::uint32_t bytes;
};
constexpr SizeCode kSizeCodes[] = {{0xA, 0x2000},  {0xB, 0x4000},  {0xC, 0x8000},
                                   {0xD, 0xC000},  {0xE, 0x10000}, {0xF, 0x20000},
                                   {0x0, 0x40000}, {0x1, 0x80000}, {0x2, 0x100000}};

struct Region {
    int code;
    const char *name;
};
constexpr Region kRegions[] = {
    {3, "SMS Japan"}, {4, "SMS Export"}, {5, "GG Japan"}, {6, "GG Export"}, {7, "GG International"}};

// h holds the 16 header bytes. Bytes 13 and 12 print as two hex digits each, which are decimal
// digits for BCD. With h[13]=0x70, h[12]=0x05 and h[14]=0x20, the result is product code "27005"
// and version 0.
Header decode_header(std::uint32_t at, const std::uint8_t *h) {
    Header header;
    header.at = at;
    const QString digits = QString("%1%2").arg(h[13], 2, 16, QChar('0')).arg(h[12], 2, 16, QChar('0'));
    header.productCode = (h[14] >> 4) ? QString::number(h[14] >> 4) + digits : digits;
    header.version = h[14] & 0x0F;
    header.region = h[15] >> 4;
    header.sizeCode = h[15] & 0x0F;
    return header;
}

bool is_header(const std::uint8_t *h) {
    return std::memcmp(h, kHeaderMark, sizeof kHeaderMark - 1) == 0;
}

} // namespace

std::optional<Header> find_header(CartridgeLink &link, const std::uint8_t *block) {
    // A failed link read returns none at once instead of trying the next offset.
    for (const std::uint32_t at : {0x7FF0u, 0x3FF0u}) {
        std::uint8_t h[kHeaderLength];
        if (!link.read(at, h, kHeaderLength))
            return std::nullopt;
        if (is_header(h))
            return decode_header(at, h);
    }
    // The 0x1FF0 check comes from the already-read block, which must therefore hold at least
    // 0x2000 bytes.
    if (is_header(block + 0x1FF0))
        return decode_header(0x1FF0, block + 0x1FF0);
    // An empty Header (at == 0) means the reads worked but no mark was found, which is distinct
    // from nullopt.
    return Header{};
}

std::optional<Header> header_in(const std::uint8_t *image, std::size_t size) {
    for (const std::uint32_t at : {0x7FF0u, 0x3FF0u, 0x1FF0u}) {
        // An image too short for an offset skips that offset instead of reading past its end.
        if (at + kHeaderLength <= size && is_header(image + at))
            return decode_header(at, image + at);
    }
    return std::nullopt;
}

std::uint32_t size_of_code(int code) {
    for (const SizeCode &c : kSizeCodes)
        if (c.code == code)
            return c.bytes;
    return 0;
}

QString region_name(int region) {
    for (const Region &r : kRegions)
        if (r.code == region)
            return QString::fromLatin1(r.name);
    return QString();
}

std::optional<std::uint32_t> bus_size(CartridgeLink &link) {
    AlignedBuffer bank0(kBank);
    if (!bank0 || !link.read(0, bank0.data(), kBank))
        return std::nullopt;
    std::uint32_t banks = 0;
    // Bank numbers 1, 2, 4, up to 64 are tried, stopping at the first repeat. For a 128 KiB ROM of
    // 8 banks, writing 8 wraps to bank 0, so banks becomes 8 and the result is 0x20000.
    for (std::uint32_t bank = 1; bank <= 64 && banks == 0; bank <<= 1) {
        if (!link.send(sms_bus_write(0xFFFF, static_cast<std::uint8_t>(bank))))
            return std::nullopt;
        const std::optional<bool> again = window_shows(link, 0x8000, bank0.data(), kBank);
        if (!again)
            return std::nullopt;
        banks = *again ? bank : 0;
    }
    // Slot 2 is put back on bank 2 before any result is returned, including before the slot 1
    // test.
    if (!link.send(sms_bus_write(0xFFFF, 2)))
        return std::nullopt;
    // This also returns 0 when no power of two up to 64 repeated.
    if (banks != 1)
        return banks * kBank;
    const std::optional<bool> slot1Repeats = window_shows(link, 0x4000, bank0.data(), kBank);
    if (!slot1Repeats)
        return std::nullopt;
    // Slot 1 differs from bank 0, so the ROM is 32 KiB and mirrors at 0x8000.
    if (!*slot1Repeats)
        return 2 * kBank;
    // An 8 KiB ROM repeats every 0x2000, so both halves of bank 0 match.
    return std::memcmp(bank0.data(), bank0.data() + kBank / 2, kBank / 2) == 0 ? kBank / 2 : kBank;
}

DumpPlan dump_plan(std::uint32_t romSize) {
    DumpPlan plan;
    plan.checkDevice = check_device_for_dump;
    plan.select = select_for_dump;
    // Up to 48 KiB the extent is always 0xC000, whatever romSize is.
    if (romSize <= kSlots) {
        plan.unit = kBank;
        plan.progress = DumpPlan::Progress::BytesDone;
        plan.readUnit = read_area;
        plan.extent = kSlots;
    } else {
        plan.unit = kBankPairs.unit;
        plan.progress = DumpPlan::Progress::UnitStart;
        plan.readUnit = read_pair;
        // The extent rounds up to whole pairs: 0x24000 gives (0x24000 + 0x7FFF) / 0x8000 = 5
        // pairs, which is 0x28000.
        plan.extent = (romSize + kBankPairs.unit - 1) / kBankPairs.unit * kBankPairs.unit;
    }
    return plan;
}

} // namespace pantograb::sms
