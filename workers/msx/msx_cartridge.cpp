#include "msx_cartridge.h"

#include "commands.h"
#include "crc32.h"
#include "device_link.h"

#include <algorithm>

namespace pantograb::msx {

namespace {

constexpr std::uint16_t kPage1 = 0x4000;
constexpr std::uint16_t kPage2 = 0x8000;
// The CRC-32 of 8 KiB of 0xFF: an area where no ROM answers.
constexpr std::uint32_t kEmptyBlock = 0xB4293435;

constexpr std::uint32_t kFixedWindow = 0;
constexpr std::uint32_t kWholeOffset = 0xFFFFFFFF;

constexpr std::uint32_t bit(int mapper) {
    return 1u << mapper;
}

struct MapperRow {
    std::uint32_t mappers; // bit(type) for every type the routine serves
    MapperRoutine routine;
};

const MapperRow kMapperRows[] = {
    // One 16 KiB register for page 1: MSX-DOS 2 and both ASCII 16K boards decode 0x6000.
    {bit(kMsxDos2) | bit(kAscii16) | bit(kAscii16Sram), {{{0x6000, 1, 0}}, 1, kPage1, kFixedWindow, 0}},
    // Konami with SCC: 0x5000 switches 0x4000-0x5FFF, 0x7000 switches 0x6000-0x7FFF.
    {bit(kKonamiScc), {{{0x5000, 2, 0}, {0x7000, 2, 1}}, 2, kPage1, kFixedWindow, 0}},
    // Konami without SCC keeps bank 0 at 0x4000-0x5FFF, so pairs are read from 0x6000-0x9FFF.
    // The mah-jong cartridge (Hai no Majutsushi) is this board with a DAC at 0x5000-0x5FFF.
    {bit(kKonami) | bit(kKonamiMahjong2), {{{0x6000, 2, 0}, {0x8000, 2, 1}}, 2, 0x6000, kFixedWindow, 0}},
    // ASCII 8K: 0x6000 switches 0x4000-0x5FFF, 0x6800 switches 0x6000-0x7FFF.
    {bit(kAscii8) | bit(kAscii8Sram), {{{0x6000, 2, 0}, {0x6800, 2, 1}}, 2, kPage1, kFixedWindow, 0}},
    // Game Master 2 keeps bank 0 at 0x4000-0x5FFF; its registers sit in the areas they switch.
    {bit(kGameMaster2), {{{0x8000, 2, 0}, {0xA000, 2, 1}}, 2, kPage2, kFixedWindow, 0}},
    // R-Type shows its last bank at 0x4000-0x7FFF for good; page 2 is the switched one.
    {bit(kRType), {{{0x7000, 1, 0}}, 1, kPage2, kFixedWindow, 0}},
    {bit(kFmPac), {{{0x7FF7, 1, 0}}, 1, kPage1, kFixedWindow, 0}},
    // Super Lode Runner latches writes to 0x0000 and shows the bank in page 2 only.
    {bit(kSuperLodeRunner), {{{0x0000, 1, 0}}, 1, kPage2, kFixedWindow, 0}},
    // 32 KiB without banking, as it lies from 0x4000.
    {bit(kSynthesizer), {{}, 0, kPage1, kWholeOffset, 0}},
    // Cross Blaim always shows bank 0 at 0x4000-0x7FFF; 0x8000-0xBFFF shows bank 1 for the
    // values 0 and 1, so bank 0 is taken from page 1.
    {bit(kCrossBlaim), {{{0x4045, 1, 0}}, 1, kPage2, kFixedWindow, kPage1}},
    // A disk interface has no bank register: each bank is read at its offset with bit 14 set.
    {bit(kDiskRom), {{}, 0, kPage1, ~std::uint32_t(kPage1), 0}},
    {bit(kKorean80in1), {{{0x4000, 2, 0}, {0x4001, 2, 1}}, 2, kPage1, kFixedWindow, 0}},
    {bit(kKorean126in1), {{{0x4000, 1, 0}}, 1, kPage1, kFixedWindow, 0}},
};

bool all_empty(const std::uint8_t *data, std::uint32_t length) {
    return std::all_of(data, data + length, [](std::uint8_t b) { return b == 0xFF; });
}

} // namespace

bool select(CartridgeLink &link) {
    return link.send(msx_select());
}

bool identify(CartridgeLink &link, const MsxTitleRecord *&title) {
    title = nullptr;
    AlignedBuffer block(kKeyBlock);
    for (const std::uint16_t page : {kPage1, kPage2}) {
        if (!link.read(page, block.data(), kKeyBlock))
            return false;
        const std::uint32_t key = crc32(block.data(), kKeyBlock);
        if (key != kEmptyBlock) {
            title = find_title(key);
            if (title && title->romSize == 0)
                title = nullptr;
            return true;
        }
    }
    if (!link.read(kBuiltInKeyAddress, block.data(), kKeyBlock))
        return false;
    if (crc32(block.data(), kKeyBlock) == built_in_title().key)
        title = &built_in_title();
    return true;
}

bool read_plain(CartridgeLink &link, std::uint8_t *destination, std::uint32_t length) {
    if (!link.read(kPage1, destination, length))
        return false;
    if (!all_empty(destination, std::min(length, kKeyBlock)))
        return true;
    return link.read(kPage2, destination, length);
}

bool read_slot(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return link.read(offset, destination, length);
}

const MapperRoutine *mapper_routine(int mapper) {
    if (mapper < 0 || mapper > kKorean126in1)
        return nullptr;
    for (const MapperRow &row : kMapperRows)
        if (row.mappers & bit(mapper))
            return &row.routine;
    return nullptr;
}

bool read_bank(CartridgeLink &link, const MapperRoutine &routine, std::uint8_t *destination,
               std::uint32_t offset, std::uint32_t length) {
    const std::uint32_t bank = offset / kBankSize;
    if (bank == 0 && routine.fixedBank0)
        return link.read(routine.fixedBank0, destination, length);
    for (int i = 0; i < routine.writeCount; ++i) {
        const BankWrite &w = routine.writes[i];
        if (!link.send(msx_bus_write(w.address, static_cast<std::uint8_t>(bank * w.perBank + w.plus))))
            return false;
    }
    return link.read(routine.window + (offset & routine.windowMask), destination, length);
}

} // namespace pantograb::msx
