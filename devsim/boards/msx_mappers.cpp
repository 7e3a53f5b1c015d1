// The MSX mappers that are bank registers and nothing else, and the tables of those that add
// save RAM or a sound chip to them. Pages 0 and 3 stay empty: boards that mirror into them
// exist, but most do not.
#include "msx_bus.h"

namespace devsim {

const MsxMapper kMsxAscii8 = {
    0x2000,
    0xFF,
    false,
    {-1, -1, 0, 0, 0, 0, -1, -1},
    {{0x6000, 0x67FF, 0x4000}, {0x6800, 0x6FFF, 0x6000}, {0x7000, 0x77FF, 0x8000}, {0x7800, 0x7FFF, 0xA000}}};

// Both pages show bank 0 after power-on.
const MsxMapper kMsxAscii16 = {
    0x4000, 0xFF, false, {-1, 0, 0, -1}, {{0x6000, 0x67FF, 0x4000}, {0x7000, 0x77FF, 0x8000}}};

// 0x4000-0x5FFF is fixed to bank 0; any write inside an area switches it. The mapper has five
// bank bits whatever the ROM size: banks past the ROM read 0xFF, bank 0x20 is bank 0 again.
const MsxMapper kMsxKonami = {0x2000,
                              0x1F,
                              true,
                              {-1, -1, 0, 1, 2, 3, -1, -1},
                              {{0x6000, 0x7FFF, 0x6000}, {0x8000, 0x9FFF, 0x8000}, {0xA000, 0xBFFF, 0xA000}}};

// Six bank bits; the registers answer only in the first 2 KiB of each area.
const MsxMapper kMsxKonamiScc = {
    0x2000,
    0x3F,
    false,
    {-1, -1, 0, 1, 2, 3, -1, -1},
    {{0x5000, 0x57FF, 0x4000}, {0x7000, 0x77FF, 0x6000}, {0x9000, 0x97FF, 0x8000}, {0xB000, 0xB7FF, 0xA000}}};

// 0x4000-0x5FFF is fixed to bank 0; the registers answer only in the lower 4 KiB of their area.
const MsxMapper kMsxGameMaster2 = {
    0x2000,
    0x0F,
    false,
    {-1, -1, 0, 1, 2, 3, -1, -1},
    {{0x6000, 0x6FFF, 0x6000}, {0x8000, 0x8FFF, 0x8000}, {0xA000, 0xAFFF, 0xA000}}};

// Four banks in page 1 only.
const MsxMapper kMsxFmPac = {0x4000, 0x03, false, {-1, 0, -1, -1}, {{0x7FF7, 0x7FF7, 0x4000}}};

namespace {

// Page 1 only; the register of this variant answers anywhere in 0x6000-0x6FFF.
const MsxMapper kMsxDos2 = {0x4000, 0xFF, false, {-1, 0, -1, -1}, {{0x6000, 0x6FFF, 0x4000}}};

// Only the four exact addresses are registers.
const MsxMapper kKorean80 = {
    0x2000,
    0xFF,
    false,
    {-1, -1, 0, 1, 2, 3, -1, -1},
    {{0x4000, 0x4000, 0x4000}, {0x4001, 0x4001, 0x6000}, {0x4002, 0x4002, 0x8000}, {0x4003, 0x4003, 0xA000}}};

const MsxMapper kKorean126 = {
    0x4000, 0xFF, false, {-1, 0, 1, -1}, {{0x4000, 0x4000, 0x4000}, {0x4001, 0x4001, 0x8000}}};

// Latches writes to page 0 whatever slot that page has selected; page 1 holds nothing.
const MsxMapper kSuperLodeRunner = {0x4000, 0xFF, false, {-1, -1, 0, -1}, {{0x0000, 0x3FFF, 0x8000}}};

// 32 KiB without banking; its writes go to a DAC. The mah-jong cartridge is the Konami
// mapper with a DAC at 0x5000-0x5FFF, which no bank register sees.
const MsxMapper kSynthesizer = {0x4000, 0x00, false, {-1, 0, 1, -1}, {}};

} // namespace

#define DEVSIM_MSX_TABLE_BOARD(factory, table)                                                               \
    std::unique_ptr<Cartridge> factory(Rom rom) {                                                            \
        return std::make_unique<MsxMapperBoard>(std::move(rom), table);                                      \
    }

DEVSIM_MSX_TABLE_BOARD(makeMsxAscii8, kMsxAscii8)
DEVSIM_MSX_TABLE_BOARD(makeMsxAscii16, kMsxAscii16)
DEVSIM_MSX_TABLE_BOARD(makeMsxKonami, kMsxKonami)
DEVSIM_MSX_TABLE_BOARD(makeMsxDos2, kMsxDos2)
DEVSIM_MSX_TABLE_BOARD(makeMsxKorean80, kKorean80)
DEVSIM_MSX_TABLE_BOARD(makeMsxKorean126, kKorean126)
DEVSIM_MSX_TABLE_BOARD(makeMsxSuperLodeRunner, kSuperLodeRunner)
DEVSIM_MSX_TABLE_BOARD(makeMsxSynthesizer, kSynthesizer)

#undef DEVSIM_MSX_TABLE_BOARD

} // namespace devsim
