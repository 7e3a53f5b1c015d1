// Cross Blaim, 64 KiB in 16 KiB banks, as a study of the real cartridge found it: every write
// anywhere in the slot is a bank write, and only bits 0-1 count. 0x4000-0x7FFF always shows
// bank 0. Values 0 and 1 both show bank 1 at 0x8000-0xBFFF, and bank 1 in pages 0 and 3 too;
// values 2 and 3 show that bank at 0x8000 and leave pages 0 and 3 empty. Older descriptions
// have a single register at 0x4045 whose value is the bank.
#include "msx_bus.h"

namespace devsim {

namespace {

class MsxCrossBlaim final : public MsxBoard {
public:
    explicit MsxCrossBlaim(Rom rom)
        : MsxBoard(std::move(rom)) {
        map(0x4000, 0x4000, 0);
        write(0, 0);
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        (void)address;
        const std::uint32_t bank = (value & 3) < 2 ? 1 : value & 3;
        map(0x8000, 0x4000, bank);
        for (std::uint32_t page : {0x0000u, 0xC000u}) {
            if (bank == 1)
                map(page, 0x4000, 1);
            else
                unmap(page, 0x4000);
        }
    }
};

} // namespace

std::unique_ptr<Cartridge> makeMsxCrossBlaim(Rom rom) {
    return std::make_unique<MsxCrossBlaim>(std::move(rom));
}

} // namespace devsim
