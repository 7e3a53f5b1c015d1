// Disk interface of the Philips/Sony kind: a 16 KiB disk ROM at 0x4000-0x7FFF and a WD2793
// floppy controller whose registers take the place of the last eight bytes of every 16 KiB
// page it answers in (0x7FF8-0x7FFF, again at 0xBFF8-0xBFFF). The rest of 0x8000-0xBFFF and
// pages 0 and 3 are empty.
//   +0 status (command on write)   +1 track   +2 sector   +3 data
//   +4 side select                 +5 drive select and motor
//   +6 nothing                     +7 bit 6 /INTRQ, bit 7 /DRQ
// No drive is attached: the status says "not ready" and commands do not run, so no request
// line is ever active.
#include "msx_bus.h"

namespace devsim {

namespace {

class MsxDiskRom final : public MsxBoard {
public:
    explicit MsxDiskRom(Rom rom)
        : MsxBoard(std::move(rom)) {
        map(0x4000, 0x4000, 0);
    }

    std::uint8_t read(std::uint32_t address) const override {
        if (!isRegister(address))
            return MsxBoard::read(address);
        switch (address & 7) {
        case 0:
            return 0x80;
        case 6:
            return kUndriven;
        case 7:
            return 0xC0;
        default:
            return registers_[address & 7];
        }
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (isRegister(address))
            registers_[address & 7] = value;
    }

private:
    static bool isRegister(std::uint32_t address) {
        return (address & 0x3FF8) == 0x3FF8 && (address >> 14) >= 1 && (address >> 14) <= 2;
    }

    std::array<std::uint8_t, 8> registers_{};
};

} // namespace

std::unique_ptr<Cartridge> makeMsxDiskRom(Rom rom) {
    return std::make_unique<MsxDiskRom>(std::move(rom));
}

} // namespace devsim
