// Game Boy cartridge without a controller: 32 KiB on A0-A14; writes reach nothing.
#include "gb_bus.h"

namespace devsim {

namespace {

class GbRomOnly final : public GbBoard {
public:
    using GbBoard::GbBoard;

protected:
    std::uint32_t highBank() const override { return 1; }
};

} // namespace

std::unique_ptr<Cartridge> makeGbRomOnly(Rom rom) {
    return std::make_unique<GbRomOnly>(std::move(rom));
}

} // namespace devsim
