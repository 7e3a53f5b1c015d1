// Game Boy cartridge without a controller: 32 KiB on A0-A14; writes reach no register. A RAM
// of up to 8 KiB, when fitted, is selected by the address alone: no enable, no banks.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbRomOnly final : public GbBoard {
public:
    explicit GbRomOnly(Rom rom)
        : GbBoard(std::move(rom)) {
        ramEnabled_ = true;
    }

    std::size_t largestSave() const override { return 0x2000; }

protected:
    std::uint32_t highBank() const override { return 1; }
};

} // namespace

std::unique_ptr<Cartridge> makeGbRomOnly(Rom rom) {
    return std::make_unique<GbRomOnly>(std::move(rom));
}

} // namespace devsim
