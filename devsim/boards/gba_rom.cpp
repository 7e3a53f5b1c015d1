// GBA cartridge ROM. The bus multiplexes the low 16 address lines with the data lines, so
// where no ROM answers the latched halfword address stays on the bus: the halfword at byte
// offset A reads (A / 2) & 0xFFFF, little-endian. The cartridge has 24 halfword address
// lines (32 MiB); higher address bits do not reach it.
#include "registry.h"

namespace devsim {

namespace {

class GbaRom final : public RomBoard {
public:
    explicit GbaRom(Rom rom)
        : RomBoard(Console::GBA, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        address &= 0x1FFFFFF;
        if (address < rom_.size())
            return rom_.at(address);
        const std::uint32_t halfword = (address >> 1) & 0xFFFF;
        return (address & 1) ? std::uint8_t(halfword >> 8) : std::uint8_t(halfword);
    }
};

} // namespace

std::unique_ptr<Cartridge> makeGbaRom(Rom rom) {
    return std::make_unique<GbaRom>(std::move(rom));
}

} // namespace devsim
