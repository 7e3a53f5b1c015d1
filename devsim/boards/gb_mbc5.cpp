// MBC5. 0x2000-0x2FFF: ROM bank bits 0-7; 0x3000-0x3FFF: bit 8. No zero rule: bank 0 can be
// shown at 0x4000. The bank register powers up as 1.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc5 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    void write(std::uint32_t address, std::uint8_t value) override {
        if ((address & 0xF000) == 0x2000)
            bank_ = (bank_ & 0x100) | value;
        else if ((address & 0xF000) == 0x3000)
            bank_ = (bank_ & 0xFF) | (std::uint32_t(value & 0x01) << 8);
    }

protected:
    std::uint32_t highBank() const override { return bank_; }

private:
    std::uint32_t bank_ = 1;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc5(Rom rom) {
    return std::make_unique<GbMbc5>(std::move(rom));
}

} // namespace devsim
