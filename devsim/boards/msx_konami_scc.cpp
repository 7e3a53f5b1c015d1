// Konami mapper with the SCC sound chip. A bank value whose low six bits are 0x3F written to
// 0x9000-0x97FF hands 0x9800-0x9FFF to the SCC (0x8000-0x97FF still show bank 0x3F). Its
// registers repeat every 256 bytes there: 0x00-0x7F are the waveform RAM, which reads back;
// the frequency, volume and channel registers above it are write-only and read 0xFF.
#include "msx_bus.h"

namespace devsim {

namespace {

class MsxKonamiScc final : public MsxMapperBoard {
public:
    explicit MsxKonamiScc(Rom rom)
        : MsxMapperBoard(std::move(rom), kMsxKonamiScc) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (!inScc(address))
            return MsxMapperBoard::read(address);
        return (address & 0x80) ? kUndriven : wave_[address & 0x7F];
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (inScc(address)) {
            if (!(address & 0x80))
                wave_[address & 0x7F] = value;
            return;
        }
        MsxMapperBoard::write(address, value);
    }

protected:
    void select(std::uint32_t area, std::uint8_t value) override {
        if (area == 0x8000)
            sccOn_ = (value & 0x3F) == 0x3F;
        MsxMapperBoard::select(area, value);
    }

private:
    bool inScc(std::uint32_t address) const { return sccOn_ && address >= 0x9800 && address < 0xA000; }

    bool sccOn_ = false;
    std::array<std::uint8_t, 0x80> wave_{};
};

} // namespace

std::unique_ptr<Cartridge> makeMsxKonamiScc(Rom rom) {
    return std::make_unique<MsxKonamiScc>(std::move(rom));
}

} // namespace devsim
