// MBC3. 0x2000-0x3FFF: 7-bit ROM bank, 0 acts as 1 (banks 0x20/0x40/0x60 are reachable,
// unlike MBC1). 0x0000-0x1FFF RAM/RTC enable, 0x4000-0x5FFF RAM bank or RTC register,
// 0x6000-0x7FFF RTC latch: none of them changes what the ROM windows show.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc3 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    void write(std::uint32_t address, std::uint8_t value) override {
        if ((address & 0xE000) == 0x2000)
            bank_ = value & 0x7F;
    }

protected:
    std::uint32_t highBank() const override { return bank_ ? bank_ : 1; }

private:
    std::uint32_t bank_ = 1;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc3(Rom rom) {
    return std::make_unique<GbMbc3>(std::move(rom));
}

} // namespace devsim
