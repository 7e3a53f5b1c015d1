// Mega Drive cartridge without a mapper: the ROM sits on the address lines directly, so a
// smaller chip repeats through the cartridge space.
//
// Save RAM: on cartridges of up to 2 MiB an 8-bit RAM sits on the odd bytes from 0x200000 (save
// byte i at 0x200000 + 2 * i + 1, repeating through 0x3FFFFF); the even bytes there are
// undriven. It answers only when a save is loaded, and nothing here writes it. Larger
// cartridges switch their RAM in with a register in the console's I/O area, out of the
// reader's reach: there the ROM keeps answering.
#include "registry.h"

namespace devsim {

namespace {

class MdLinear final : public RomBoard {
public:
    explicit MdLinear(Rom rom)
        : RomBoard(Console::MD, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (hasSave() && rom_.size() <= kRamStart && address >= kRamStart && address < 2 * kRamStart)
            return address & 1 ? saveByte((address - kRamStart) >> 1) : kUndriven;
        return rom_.at(address);
    }

    std::size_t largestSave() const override { return kRamStart / 2; }

private:
    static constexpr std::uint32_t kRamStart = 0x200000;
};

} // namespace

std::unique_ptr<Cartridge> makeMdLinear(Rom rom) {
    return std::make_unique<MdLinear>(std::move(rom));
}

} // namespace devsim
