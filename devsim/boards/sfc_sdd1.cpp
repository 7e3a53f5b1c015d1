// The 48 Mbit board: an S-DD1 between the connector and up to 8 MiB of ROM.
//   0x4804-0x4807 (banks 0x00-0x3F and 0x80-0xBF): the 1 MiB ROM page shown at banks
//                 0xC0-0xCF, 0xD0-0xDF, 0xE0-0xEF, 0xF0-0xFF, HiROM style; they power up as
//                 0, 1, 2, 3. Bits 0-3 pick the page; bit 7 of 0x4805 (0x4807) makes banks
//                 0x20-0x3F (0xA0-0xBF) repeat 0x00-0x1F (0x80-0x9F).
//   banks 0x00-0x3F and 0x80-0xBF, 0x8000-0xFFFF: the first 2 MiB, LoROM style, so the header
//                 and vectors show at 0x00:FFC0.
// Nothing answers in banks 0x40-0x7F or below 0x8000 in 0x00-0x3F/0x80-0xBF.
#include "registry.h"

namespace devsim {

namespace {

class SfcSdd1 final : public RomBoard {
public:
    explicit SfcSdd1(Rom rom)
        : RomBoard(Console::SFC, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        const std::uint32_t bank = (address >> 16) & 0xFF;
        const std::uint32_t offset = address & 0xFFFF;
        if (bank >= 0xC0)
            return rom_.at(std::uint64_t(pages_[(bank >> 4) & 3] & 0x0F) << 20 | (bank & 0x0F) << 16 |
                           offset);
        if ((bank & 0x40) || offset < 0x8000)
            return kUndriven;
        std::uint32_t loBank = bank & 0x3F;
        if ((loBank & 0x20) && (pages_[(bank & 0x80) ? 3 : 1] & 0x80))
            loBank &= 0x1F;
        return rom_.at(loBank << 15 | (offset & 0x7FFF));
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        const std::uint32_t offset = address & 0xFFFF;
        if (!(address & 0x400000) && offset >= 0x4804 && offset <= 0x4807)
            pages_[offset - 0x4804] = value & 0x8F;
    }

private:
    std::uint8_t pages_[4] = {0, 1, 2, 3};
};

} // namespace

std::unique_ptr<Cartridge> makeSfcSdd1(Rom rom) {
    return std::make_unique<SfcSdd1>(std::move(rom));
}

} // namespace devsim
