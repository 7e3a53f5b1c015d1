#include "msx_cartridge.h"

#include "banked_read.h"
#include "console_table.h"
#include "crc32.h"

#include <algorithm>

namespace pantograb::msx {

namespace {

constexpr std::uint32_t kPage1 = 0x4000;
constexpr std::uint32_t kPage2 = 0x8000;
// Where the fingerprint blocks are read, in the order they are consulted.
constexpr std::uint32_t kFingerprintAt[] = {kPage1, kPage2, kLateKeyAddress};

// Window masks: every bank shows at the same window offset, or each at its own offset past it.
constexpr std::uint32_t kSameWindow = 0;
constexpr std::uint32_t kOwnOffset = 0xFFFFFFFF;

// Register writes take the low 8 bits of (bank * times + plus): the 8 KiB mappers switch
// banks 2k and 2k + 1 of 16 KiB bank k into two neighbouring areas.
constexpr BankRegister bank_register(std::uint32_t address, std::uint32_t times = 1, std::uint32_t plus = 0) {
    return {Command::msx_bus_write, address, 0, 0xFF, times, plus};
}

constexpr std::uint32_t bit(int mapper) {
    return 1u << mapper;
}

struct MapperRow {
    std::uint32_t mappers; // bit(type) for every type the row serves
    BankedRead banks;
};

const MapperRow kMapperRows[] = {
    // One 16 KiB register for page 1: MSX-DOS 2 and both ASCII 16K boards decode 0x6000.
    {bit(kMsxDos2) | bit(kAscii16) | bit(kAscii16Sram),
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x6000)}}},
    // Konami with SCC: 0x5000 switches 0x4000-0x5FFF, 0x7000 switches 0x6000-0x7FFF.
    {bit(kKonamiScc),
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x5000, 2), bank_register(0x7000, 2, 1)}}},
    // Konami without SCC keeps bank 0 at 0x4000-0x5FFF, so pairs are read from 0x6000-0x9FFF.
    // The mah-jong cartridge (Hai no Majutsushi) is this board with a DAC at 0x5000-0x5FFF.
    {bit(kKonami) | bit(kKonamiMahjong2),
     {kBankSize, 0, 0x6000, kSameWindow, {bank_register(0x6000, 2), bank_register(0x8000, 2, 1)}}},
    // ASCII 8K: 0x6000 switches 0x4000-0x5FFF, 0x6800 switches 0x6000-0x7FFF.
    {bit(kAscii8) | bit(kAscii8Sram),
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x6000, 2), bank_register(0x6800, 2, 1)}}},
    // Game Master 2 keeps bank 0 at 0x4000-0x5FFF; its registers sit in the areas they switch.
    {bit(kGameMaster2),
     {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x8000, 2), bank_register(0xA000, 2, 1)}}},
    // R-Type shows its last bank at 0x4000-0x7FFF for good; page 2 is the switched one.
    {bit(kRType), {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x7000)}}},
    {bit(kFmPac), {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x7FF7)}}},
    // Super Lode Runner latches writes to 0x0000 and shows the bank in page 2 only.
    {bit(kSuperLoadRunner), {kBankSize, 0, kPage2, kSameWindow, {bank_register(0x0000)}}},
    // 32 KiB without banking, as it lies from 0x4000.
    {bit(kKonamiSynthesizer), {kBankSize, 0, kPage1, kOwnOffset, {}}},
    // Cross Blaim always shows bank 0 at 0x4000-0x7FFF; 0x8000-0xBFFF shows bank 1 for the
    // values 0 and 1, so bank 0 is taken from page 1.
    {bit(kCrossBlaim), {kBankSize, kBankSize, kPage2, kSameWindow, {bank_register(0x4045)}, kPage1}},
    // A disk interface has no bank register: each bank is read at its offset with bit 14 set.
    {bit(kDiskRom), {kBankSize, 0, kPage1, ~kPage1, {}}},
    {bit(kKorean80In1),
     {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x4000, 2), bank_register(0x4001, 2, 1)}}},
    {bit(kKorean126In1), {kBankSize, 0, kPage1, kSameWindow, {bank_register(0x4000)}}},
};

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
    if (mapper < 0 || mapper >= 32)
        return {};
    for (const MapperRow &row : kMapperRows) {
        if (row.mappers & bit(mapper)) {
            const BankedRead *banks = &row.banks;
            return [banks](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                           std::uint32_t length) {
                return read_banked(link, *banks, destination, offset, length);
            };
        }
    }
    return {};
}

} // namespace pantograb::msx
