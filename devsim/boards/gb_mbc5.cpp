// MBC5. 0x2000-0x2FFF: ROM bank bits 0-7; 0x3000-0x3FFF: bit 8. No zero rule: bank 0 can be
// shown at 0x4000. The bank register powers up as 1. 0x0000-0x1FFF: RAM enable;
// 0x4000-0x5FFF: RAM bank, 4 bits (up to 128 KiB of RAM).
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc5 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    std::size_t largestSave() const override { return 0x20000; }

protected:
    void writeRegister(std::uint32_t address, std::uint8_t value) override {
        if (address < 0x2000)
            enableRam(value);
        else if ((address & 0xF000) == 0x2000)
            bank_ = (bank_ & 0x100) | value;
        else if ((address & 0xF000) == 0x3000)
            bank_ = (bank_ & 0xFF) | (std::uint32_t(value & 0x01) << 8);
        else if (address < 0x6000)
            ramBank_ = value & 0x0F;
    }

    std::uint32_t ramBank() const override { return ramBank_; }

    std::uint32_t highBank() const override { return bank_; }

private:
    std::uint32_t bank_ = 1;
    std::uint32_t ramBank_ = 0;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc5(Rom rom) {
    return std::make_unique<GbMbc5>(std::move(rom));
}

} // namespace devsim
