// Mappers whose bank values can put battery RAM in place of a ROM bank. One value bit selects
// the RAM; it then fills the bank's area, repeating if it is smaller, and takes writes only
// in part of the slot:
//
//   ASCII 8K + 8 KiB    the bit just above the ROM's bank bits; writable at 0x8000-0xBFFF
//   ASCII 16K + 2 KiB   bit 4; writable at 0x8000-0xBFFF
//   Game Master 2       bit 4, bit 5 picks one 4 KiB half of the 8 KiB; writable through
//                       0xB000-0xBFFF when the 0xA000 register selected it
//
// The RAM is the cartridge's save (--save); without one the board is its plain mapper.
#include "msx_bus.h"

namespace devsim {

namespace {

struct SramWiring {
    const MsxMapper &mapper;
    std::uint32_t size;
    std::uint8_t selectBit; // 0: the bit above the ROM's bank bits
    std::uint8_t halfBit;   // 0: the whole RAM shows
    std::uint16_t writeFirst;
    std::uint16_t writeLast;
};

const SramWiring kAscii8Sram = {kMsxAscii8, 0x2000, 0, 0, 0x8000, 0xBFFF};
const SramWiring kAscii16Sram = {kMsxAscii16, 0x800, 0x10, 0, 0x8000, 0xBFFF};
const SramWiring kGameMaster2 = {kMsxGameMaster2, 0x2000, 0x10, 0x20, 0xB000, 0xBFFF};

class MsxSramBoard final : public MsxMapperBoard {
public:
    MsxSramBoard(Rom rom, const SramWiring &wiring)
        : MsxMapperBoard(std::move(rom), wiring.mapper)
        , wiring_(wiring)
        , piece_(wiring.halfBit ? wiring.size / 2 : wiring.size) {
        const std::uint64_t banks = nextPowerOfTwo(rom_.size()) / mapper_.bankSize;
        selectBit_ = wiring.selectBit ? wiring.selectBit : std::uint8_t(banks < 0x100 ? banks : 0);
        ramAt_.fill(-1);
    }

    std::size_t largestSave() const override { return wiring_.size; }

    std::uint8_t read(std::uint32_t address) const override {
        const std::int32_t base = ramAt_[(address >> 13) & 7];
        return base < 0 ? MsxMapperBoard::read(address) : saveByte(base + (address & (piece_ - 1)));
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        const std::int32_t base = ramAt_[(address >> 13) & 7];
        if (base >= 0 && address >= wiring_.writeFirst && address <= wiring_.writeLast)
            storeSaveByte(base + (address & (piece_ - 1)), value);
        else
            MsxMapperBoard::write(address, value);
    }

protected:
    void select(std::uint32_t area, std::uint8_t value) override {
        const bool ram = hasSave() && (value & selectBit_);
        const std::int32_t base = ram && (value & wiring_.halfBit) ? std::int32_t(piece_) : 0;
        for (std::uint32_t i = 0; i < mapper_.bankSize; i += 0x2000)
            ramAt_[((area + i) >> 13) & 7] = ram ? base : -1;
        if (!ram)
            MsxMapperBoard::select(area, value);
    }

private:
    const SramWiring &wiring_;
    const std::uint32_t piece_; // bytes of RAM one area shows
    std::uint8_t selectBit_;
    std::array<std::int32_t, 8> ramAt_; // RAM offset shown at each 8 KiB area, -1 for ROM
};

} // namespace

std::unique_ptr<Cartridge> makeMsxAscii8Sram(Rom rom) {
    return std::make_unique<MsxSramBoard>(std::move(rom), kAscii8Sram);
}

std::unique_ptr<Cartridge> makeMsxAscii16Sram(Rom rom) {
    return std::make_unique<MsxSramBoard>(std::move(rom), kAscii16Sram);
}

std::unique_ptr<Cartridge> makeMsxGameMaster2(Rom rom) {
    return std::make_unique<MsxSramBoard>(std::move(rom), kGameMaster2);
}

} // namespace devsim
