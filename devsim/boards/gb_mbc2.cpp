// MBC2. One write range, 0x0000-0x3FFF, split by A8: with A8 set the write is the 4-bit ROM
// bank (0 acts as 1), with A8 clear it is the RAM enable. So 0x2100 selects a bank and 0x2000
// does not.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc2 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    void write(std::uint32_t address, std::uint8_t value) override {
        if (address < 0x4000 && (address & 0x0100))
            bank_ = value & 0x0F;
    }

protected:
    std::uint32_t highBank() const override { return bank_ ? bank_ : 1; }

private:
    std::uint32_t bank_ = 1;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc2(Rom rom) {
    return std::make_unique<GbMbc2>(std::move(rom));
}

} // namespace devsim
