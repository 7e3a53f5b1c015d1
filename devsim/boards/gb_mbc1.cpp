// MBC1. Registers are write-only and decoded on A13-A14:
//   0x2000-0x3FFF BANK1, 5 bits; the 5-bit value 0 acts as 1 (so banks 0x20/0x40/0x60 never
//                 show at 0x4000)
//   0x0000-0x1FFF RAM enable
//   0x4000-0x5FFF BANK2, 2 bits, ROM bank bits 5-6 (or the RAM bank)
//   0x6000-0x7FFF MODE; in mode 1, 0x0000-0x3FFF shows bank BANK2 << 5 and 0xA000-0xBFFF
//                 RAM bank BANK2; in mode 0 RAM bank 0
// RAM: up to 32 KiB.
// On ROMs below 1 MiB the bits BANK2 drives fall off the chip, which Rom's wrap models.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbMbc1 final : public GbBoard {
public:
    using GbBoard::GbBoard;

    std::size_t largestSave() const override { return 0x8000; }

protected:
    void writeRegister(std::uint32_t address, std::uint8_t value) override {
        switch (address & 0xE000) {
        case 0x2000:
            bank1_ = value & 0x1F;
            break;
        case 0x4000:
            bank2_ = value & 0x03;
            break;
        case 0x6000:
            mode_ = value & 0x01;
            break;
        default: // 0x0000-0x1FFF
            enableRam(value);
            break;
        }
    }

    std::uint32_t ramBank() const override { return mode_ ? bank2_ : 0; }
    std::uint32_t lowBank() const override { return mode_ ? bank2_ << 5 : 0; }
    std::uint32_t highBank() const override { return (bank2_ << 5) | (bank1_ ? bank1_ : 1); }

private:
    std::uint32_t bank1_ = 0;
    std::uint32_t bank2_ = 0;
    std::uint32_t mode_ = 0;
};

} // namespace

std::unique_ptr<Cartridge> makeGbMbc1(Rom rom) {
    return std::make_unique<GbMbc1>(std::move(rom));
}

} // namespace devsim
