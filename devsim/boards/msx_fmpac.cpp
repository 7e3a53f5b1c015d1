// FM-PAC: 64 KiB in page 1, four 16 KiB banks, an FM sound chip and 8 KiB of battery RAM.
//   0x7FF4/0x7FF5  FM chip address and data (write-only)
//   0x7FF6         enable register, bits 0 and 4; reads back
//   0x7FF7         bank register, bits 0-1; reads back
// These two read as registers in every bank, not as ROM. Writing 0x4D to 0x5FFE and 0x69 to
// 0x5FFF puts the RAM at 0x4000-0x5FFD (0x5FFE/0x5FFF then read back 0x4D/0x69); any other
// values there take it away again. The RAM is the cartridge's save (--save, 8 KiB of which the
// first 0x1FFE bytes show); without one the key latches but nothing replaces the ROM.
#include "msx_bus.h"

namespace devsim {

namespace {

class MsxFmPac final : public MsxMapperBoard {
public:
    explicit MsxFmPac(Rom rom)
        : MsxMapperBoard(std::move(rom), kMsxFmPac) {}

    std::size_t largestSave() const override { return kRamArea; }

    std::uint8_t read(std::uint32_t address) const override {
        if (address == 0x7FF6)
            return enable_;
        if (address == 0x7FF7)
            return bank_;
        if (ramOn() && address >= 0x4000 && address < 0x6000)
            return address >= 0x5FFE ? key_[address - 0x5FFE] : saveByte(address - 0x4000);
        return MsxMapperBoard::read(address);
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (address == 0x5FFE || address == 0x5FFF)
            key_[address - 0x5FFE] = value;
        else if (ramOn() && address >= 0x4000 && address < 0x5FFE)
            storeSaveByte(address - 0x4000, value);
        else if (address == 0x7FF6)
            enable_ = value & 0x11;
        else
            MsxMapperBoard::write(address, value);
    }

protected:
    void select(std::uint32_t area, std::uint8_t value) override {
        bank_ = value & 0x03;
        MsxMapperBoard::select(area, value);
    }

private:
    static constexpr std::size_t kRamArea = 0x2000;

    bool ramOn() const { return hasSave() && key_[0] == 0x4D && key_[1] == 0x69; }

    std::uint8_t enable_ = 0;
    std::uint8_t bank_ = 0;
    std::uint8_t key_[2] = {};
};

} // namespace

std::unique_ptr<Cartridge> makeMsxFmPac(Rom rom) {
    return std::make_unique<MsxFmPac>(std::move(rom));
}

} // namespace devsim
