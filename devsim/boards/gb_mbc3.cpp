// MBC3. 0x2000-0x3FFF: 7-bit ROM bank, 0 acts as 1 (banks 0x20/0x40/0x60 are reachable,
// unlike MBC1). 0x0000-0x1FFF RAM/RTC enable, 0x4000-0x5FFF RAM bank or RTC register,
// 0x6000-0x7FFF RTC latch: none of them changes what the ROM windows show.
// RAM: up to 64 KiB, banks 0x00-0x07 at 0xA000. The clock is not modelled: while a clock
// register (0x08-0x0C) or no valid value is selected, 0xA000-0xBFFF reads undriven.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc3 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    std::size_t largestSave() const override { return 0x10000; }

protected:
    void writeRegister(std::uint32_t address, std::uint8_t value) override {
        switch (address & 0xE000) {
        case 0x0000:
            enableRam(value);
            break;
        case 0x2000:
            bank_ = value & 0x7F;
            break;
        case 0x4000:
            ramSelect_ = value;
            break;
        default: // 0x6000-0x7FFF: clock latch
            break;
        }
    }

    std::optional<std::uint64_t> ramOffset(std::uint32_t address) const override {
        if (ramSelect_ >= 0x08)
            return std::nullopt;
        return GbBoard::ramOffset(address);
    }
    std::uint32_t ramBank() const override { return ramSelect_; }

    std::uint32_t highBank() const override { return bank_ ? bank_ : 1; }

private:
    std::uint32_t bank_ = 1;
    std::uint32_t ramSelect_ = 0;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc3(Rom rom) {
    return std::make_unique<GbMbc3>(std::move(rom));
}

} // namespace devsim
