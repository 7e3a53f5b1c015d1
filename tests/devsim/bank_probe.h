// Which part of a builder image a cartridge shows. Every 8 KiB block of an image carries its
// stamp 0x200 bytes in, so reading an area names the block behind it; a few bytes at its start
// and end show that the whole block moved, not just the stamp.
#pragma once

#include "devsim/boards/registry.h"
#include "devsim/mkrom/builder.h"
#include "devsim/reader.h"

#include <QtTest>

#include <map>
#include <tuple>

namespace bankprobe {

using devsim::Console;

constexpr std::int64_t kEmpty = -1; // nothing answers: every byte reads 0xFF
constexpr std::uint32_t K8 = 0x2000, K16 = 0x4000, K32 = 0x8000, M1 = 0x100000;

struct Write {
    std::uint32_t address;
    std::uint8_t value;
};

// `size` bytes from `address` show bank `bank` (in units of `size`) of the image, or nothing.
struct Area {
    std::uint32_t address;
    std::uint32_t size;
    std::int64_t bank;
};

struct MapperCase {
    const char *board;
    std::uint64_t romSize;
    std::vector<Write> writes;
    std::vector<Area> areas;
    std::uint16_t msxPage = 0x4000; // where the MSX header's start address points
};

inline const std::vector<std::uint8_t> &image(Console console, std::uint64_t size,
                                              std::uint16_t msxPage = 0x4000) {
    static std::map<std::tuple<Console, std::uint64_t, std::uint16_t>, std::vector<std::uint8_t>> cache;
    std::vector<std::uint8_t> &slot = cache[{console, size, msxPage}];
    if (slot.empty()) {
        devsim::mkrom::ImageSpec wanted;
        wanted.console = console;
        wanted.size = size;
        wanted.msxPage = msxPage;
        slot = devsim::mkrom::buildImage(wanted);
    }
    return slot;
}

inline std::unique_ptr<devsim::Cartridge> board(Console console, const char *name,
                                                const std::vector<std::uint8_t> &bytes) {
    std::string error;
    auto cart = devsim::makeCartridge(console, devsim::Rom(bytes), name, &error);
    if (!cart)
        qWarning("%s", error.c_str());
    return cart;
}

inline QByteArray readBytes(const devsim::Cartridge &cart, std::uint32_t address, int length) {
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes += char(cart.read(address + std::uint32_t(i)));
    return bytes;
}

// The bytes of the 8 KiB area at `address` that a probe compares: its start, the stamp and a
// line near its end, below the registers some boards put in the last bytes of a page.
inline QByteArray sample(const devsim::Cartridge &cart, std::uint32_t address) {
    return readBytes(cart, address, 16) + readBytes(cart, address + devsim::mkrom::kStampOffset, 16) +
           readBytes(cart, address + 0x1F00, 16);
}

inline QByteArray sample(const std::vector<std::uint8_t> &bytes, std::int64_t block) {
    if (block == kEmpty)
        return QByteArray(48, char(0xFF));
    const char *at = reinterpret_cast<const char *>(bytes.data()) + block * K8;
    return QByteArray(at, 16) + QByteArray(at + devsim::mkrom::kStampOffset, 16) +
           QByteArray(at + 0x1F00, 16);
}

inline QString stampText(const QByteArray &stamp) {
    return stamp.count(char(0xFF)) == stamp.size() ? QString("nothing")
                                                   : "\"" + QString::fromLatin1(stamp) + "\"";
}

// Compares every 8 KiB piece of `area`; a failure names the area and the stamps.
inline void checkArea(const devsim::Cartridge &cart, const std::vector<std::uint8_t> &bytes,
                      const Area &area) {
    for (std::uint32_t piece = 0; piece < area.size; piece += K8) {
        const std::int64_t block = area.bank == kEmpty ? kEmpty : (area.bank * area.size + piece) / K8;
        const std::uint32_t address = area.address + piece;
        const QByteArray seen = sample(cart, address);
        const QByteArray expected = sample(bytes, block);
        QVERIFY2(seen == expected, qPrintable(QString("at 0x%1: %2, expected %3")
                                                  .arg(address, 6, 16, QChar('0'))
                                                  .arg(stampText(seen.mid(16, 16)))
                                                  .arg(stampText(expected.mid(16, 16)))));
    }
}

// Writes one command sector to CMD.CMD, as a client does.
inline void command(devsim::Reader &reader, std::uint16_t code,
                    const std::vector<std::pair<std::string, std::uint32_t>> &fields = {}) {
    const std::vector<std::uint8_t> sector = devsim::encodeSector(code, fields);
    reader.truncate(devsim::DeviceFile::Command, 0);
    reader.write(devsim::DeviceFile::Command, 0, sector.data(), sector.size());
}

inline void run(Console console, const MapperCase &c) {
    const std::vector<std::uint8_t> &bytes = image(console, c.romSize, c.msxPage);
    const auto cart = board(console, c.board, bytes);
    QVERIFY(cart);
    QCOMPARE(cart->console(), console);
    for (const Write &w : c.writes)
        cart->write(w.address, w.value);
    for (const Area &area : c.areas) {
        checkArea(*cart, bytes, area);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace bankprobe

Q_DECLARE_METATYPE(bankprobe::MapperCase)
