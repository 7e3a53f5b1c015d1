#include "md_cartridge.h"

#include <QTextCodec>

#include <cstring>

namespace pantograb::md {

namespace {

constexpr std::uint32_t kSmallestRom = 0x20000;
// The linear cartridge space.
constexpr std::uint32_t kLinearSpace = 0x400000;

std::uint32_t big_endian(const std::uint8_t *p, int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | p[i];
    return value;
}

QString text(const std::uint8_t *p, int length) {
    static QTextCodec *const codec = QTextCodec::codecForName("Shift-JIS");
    const QByteArray bytes(reinterpret_cast<const char *>(p), length);
    const QString decoded = codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
    return QString(decoded).replace(QChar(0), QChar(' ')).trimmed();
}

std::uint32_t power_of_two_from(std::uint32_t size) {
    std::uint32_t p = 1;
    while (p < size)
        p <<= 1;
    return p;
}

} // namespace

bool select(CartridgeLink &link) {
    return link.send(md_select());
}

bool read_rom(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

Header header(const std::uint8_t *block) {
    Header h;
    h.sega = std::memcmp(block + 0x100, "SEGA", 4) == 0;
    h.system = text(block + 0x100, 16);
    h.domesticName = text(block + 0x120, 48);
    h.overseasName = text(block + 0x150, 48);
    h.serial = text(block + 0x180, 14);
    h.checksum = static_cast<std::uint16_t>(big_endian(block + 0x18E, 2));
    h.romStart = big_endian(block + 0x1A0, 4);
    h.romEnd = big_endian(block + 0x1A4, 4);
    h.region = text(block + 0x1F0, 3);
    return h;
}

std::uint32_t claimed_size(const Header &header) {
    if (!header.sega || header.romEnd == 0 || header.romEnd >= kLargestRom)
        return 0;
    return header.romEnd + 1;
}

std::optional<bool> bus_confirms(CartridgeLink &link, const std::uint8_t *start, std::uint32_t size,
                                 std::uint32_t ramFirst, std::uint32_t ramLast) {
    const std::uint32_t repeat = power_of_two_from(size);
    if (repeat / 2 >= kInfoBlock) {
        const std::optional<bool> early = window_shows(link, repeat / 2, start, kInfoBlock);
        if (!early)
            return std::nullopt;
        if (*early)
            return false;
    }
    // Save RAM answers there instead of the repeated ROM.
    if (ramFirst <= ramLast && repeat <= ramLast && repeat + kInfoBlock > ramFirst)
        return true;
    return window_shows(link, repeat, start, kInfoBlock);
}

std::optional<std::uint32_t> bus_size(CartridgeLink &link, const std::uint8_t *start) {
    for (std::uint32_t at = kSmallestRom; at <= kLinearSpace; at <<= 1) {
        const std::optional<bool> again = window_shows(link, at, start, kInfoBlock);
        if (!again)
            return std::nullopt;
        if (*again)
            return at;
    }
    return 0u;
}

} // namespace pantograb::md
