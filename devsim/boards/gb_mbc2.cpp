// MBC2. One write range, 0x0000-0x3FFF, split by A8: with A8 set the write is the 4-bit ROM
// bank (0 acts as 1), with A8 clear it is the RAM enable. So 0x2100 selects a bank and 0x2000
// does not.
// The RAM is built in: 512 cells of four bits, decoded on A0-A8, so it repeats through
// 0xA000-0xBFFF. The upper four data lines are not driven on a read and float high: a cell
// reads as 0xF0 | its value, and keeps only the low four bits of a write (stored here with the
// upper bits set, as a read shows them).
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc2 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    std::size_t largestSave() const override { return 0x200; }

protected:
    void writeRegister(std::uint32_t address, std::uint8_t value) override {
        if (address >= 0x4000)
            return;
        if (address & 0x0100)
            bank_ = value & 0x0F;
        else
            enableRam(value);
    }

    std::optional<std::uint64_t> ramOffset(std::uint32_t address) const override {
        return ramEnabled_ ? std::optional<std::uint64_t>(address & 0x1FF) : std::nullopt;
    }
    std::uint8_t readRam(std::uint64_t offset) const override { return 0xF0 | saveByte(offset); }
    std::uint8_t writtenRam(std::uint8_t value) const override { return 0xF0 | value; }

    std::uint32_t highBank() const override { return bank_ ? bank_ : 1; }

private:
    std::uint32_t bank_ = 1;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc2(Rom rom) {
    return std::make_unique<GbMbc2>(std::move(rom));
}

} // namespace devsim
