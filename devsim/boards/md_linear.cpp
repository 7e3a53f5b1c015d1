// Mega Drive cartridge without a mapper: the ROM sits on the address lines directly, so a
// smaller chip repeats through the cartridge space.
#include "registry.h"

namespace devsim {

namespace {

class MdLinear final : public RomBoard {
public:
    explicit MdLinear(Rom rom)
        : RomBoard(Console::MD, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override { return rom_.at(address); }
};

} // namespace

std::unique_ptr<Cartridge> makeMdLinear(Rom rom) {
    return std::make_unique<MdLinear>(std::move(rom));
}

} // namespace devsim
