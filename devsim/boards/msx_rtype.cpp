// R-Type: 384 KiB as a 256 KiB and a 128 KiB chip, in 16 KiB banks. Bit 4 of the bank value
// picks the chip: set, the bank is value & 0x17 (0x10-0x17); clear, value & 0x0F.
// 0x4000-0x7FFF always shows bank 0x17. Every write in 0x4000-0x7FFF reaches the register, as
// found on the real cartridge (older descriptions have it at 0x7000-0x7FFF only).
#include "msx_bus.h"

namespace devsim {

namespace {

const MsxMapper kRType = {0x4000, 0x1F, false, {-1, 0x17, 0, -1}, {{0x4000, 0x7FFF, 0x8000}}};

class MsxRType final : public MsxMapperBoard {
public:
    explicit MsxRType(Rom rom)
        : MsxMapperBoard(std::move(rom), kRType) {}

protected:
    void select(std::uint32_t area, std::uint8_t value) override {
        show(area, value & ((value & 0x10) ? 0x17 : 0x0F));
    }
};

} // namespace

std::unique_ptr<Cartridge> makeMsxRType(Rom rom) {
    return std::make_unique<MsxRType>(std::move(rom));
}

} // namespace devsim
