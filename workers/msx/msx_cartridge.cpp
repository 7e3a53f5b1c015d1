#include "msx_cartridge.h"

#include "banked_read.h"
#include "console_table.h"
#include "crc32.h"

#include <algorithm>

namespace pantograb::msx {

namespace {

// Where the fingerprint blocks are read, in the order they are consulted.
constexpr std::uint32_t kFingerprintAt[] = {kPage1, kPage2, kLateKeyAddress};

// Where no ROM answers the slot reads 0xFF (an 8 KiB block of it has the CRC-32 0xB4293435).
bool empty(const std::uint8_t *data, std::uint32_t length = kKeyBlock) {
    return std::all_of(data, data + length, [](std::uint8_t b) { return b == 0xFF; });
}

} // namespace

bool select(CartridgeLink &link) {
    return link.send(msx_select());
}

bool read_fingerprint(CartridgeLink &link, std::uint8_t *destination, std::uint32_t, std::uint32_t) {
    for (const std::uint32_t at : kFingerprintAt) {
        if (!link.read(at, destination, kKeyBlock))
            return false;
        if (!empty(destination))
            return true;
        destination += kKeyBlock;
    }
    return true;
}

const MsxTitleRecord *identify(const std::uint8_t *blocks) {
    const std::uint8_t *const lateKeyBlock = blocks + 2 * kKeyBlock;
    const std::uint8_t *block = blocks;
    while (block != lateKeyBlock && empty(block))
        block += kKeyBlock;
    const MsxTitleRecord *row = block != lateKeyBlock
                                    ? find_title(crc32(block, kKeyBlock))
                                    : find_title_keyed_at_6000(crc32(lateKeyBlock, kKeyBlock));
    return row && row->romSize != 0 ? row : nullptr;
}

bool read_plain(CartridgeLink &link, std::uint8_t *destination, std::uint32_t, std::uint32_t length) {
    if (!link.read(kPage1, destination, length))
        return false;
    if (!empty(destination, std::min(length, kKeyBlock)))
        return true;
    return link.read(kPage2, destination, length);
}

bool read_slot(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

ReadRoutine mapper_reader(int mapper) {
    const Board *row = board(mapper);
    if (!row || !row->banked())
        return {};
    const BankedRead *banks = &row->banks;
    return [banks](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                   std::uint32_t length) { return read_banked(link, *banks, destination, offset, length); };
}

} // namespace pantograb::msx
