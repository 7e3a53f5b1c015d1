// Master System cartridge without a mapper, up to 48 KiB: the ROM's address pins are the
// Z80's, so a smaller chip repeats through 0x0000-0xBFFF (a 32 KiB board enabled for the whole
// cartridge area shows ROM 0x0000 again at 0x8000). Writes reach nothing.
#include "registry.h"

namespace devsim {

namespace {

class SmsRom final : public RomBoard {
public:
    explicit SmsRom(Rom rom)
        : RomBoard(Console::SMS, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        return address < 0xC000 ? rom_.at(address) : kUndriven;
    }
};

} // namespace

std::unique_ptr<Cartridge> makeSmsRom(Rom rom) {
    return std::make_unique<SmsRom>(std::move(rom));
}

} // namespace devsim
