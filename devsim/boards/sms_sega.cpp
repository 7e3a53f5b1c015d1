// Master System cartridge with the Sega mapper. Its registers sit at the top of the console's
// RAM mirror: the mapper takes the writes, the RAM keeps the copy a read returns, so the
// cartridge never drives 0xC000-0xFFFF.
//   0xFFFC  control: bit 3 gives 0x8000-0xBFFF to on-cartridge RAM, bit 2 picks its 16 KiB
//           bank; the other bits change no ROM mapping. Without a save RAM the area is then
//           undriven. A RAM of 8 KiB shows twice in a bank, one of 16 KiB fills bank 0 and
//           repeats as bank 1, one of 32 KiB fills both.
//   0xFFFD  16 KiB bank of slot 0, 0x0000-0x3FFF
//   0xFFFE  bank of slot 1, 0x4000-0x7FFF
//   0xFFFF  bank of slot 2, 0x8000-0xBFFF
// Bank registers have six bits; their power-on values are not documented, and this board
// starts them as 0, 1, 2. 0x0000-0x03FF always shows ROM 0x0000-0x03FF, whatever slot 0's
// bank, to keep the interrupt vectors in place.
#include "registry.h"

namespace devsim {

namespace {

class SmsSega final : public RomBoard {
public:
    explicit SmsSega(Rom rom)
        : RomBoard(Console::SMS, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (address >= 0xC000)
            return kUndriven;
        if (address >= 0x8000 && (control_ & 0x08))
            return saveByte(ramOffset(address));
        if (address < 0x0400)
            return rom_.at(address);
        return rom_.bank(banks_[address >> 14], 0x4000, address & 0x3FFF);
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        address &= 0xFFFF;
        if (address >= 0x8000 && address < 0xC000 && (control_ & 0x08)) {
            storeSaveByte(ramOffset(address), value);
            return;
        }
        switch (address) {
        case 0xFFFC:
            control_ = value;
            break;
        case 0xFFFD:
        case 0xFFFE:
        case 0xFFFF:
            banks_[address - 0xFFFD] = value & 0x3F;
            break;
        default:
            break;
        }
    }

    std::size_t largestSave() const override { return 0x8000; }

private:
    std::uint64_t ramOffset(std::uint32_t address) const {
        return (control_ & 0x04 ? 0x4000u : 0u) + (address & 0x3FFF);
    }

    std::uint8_t control_ = 0;
    std::uint32_t banks_[3] = {0, 1, 2};
};

} // namespace

std::unique_ptr<Cartridge> makeSmsSega(Rom rom) {
    return std::make_unique<SmsSega>(std::move(rom));
}

} // namespace devsim
