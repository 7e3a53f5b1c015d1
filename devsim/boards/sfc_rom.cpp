// Super Famicom boards whose ROM hangs on the connector without a mapper chip. The reader
// selects the ROM on every read, so every bus address answers; which ROM offset it reaches
// is a matter of which connector lines are wired to the chip:
//   LoROM    A0-A14 to A0-A14, A16-A22 to A15-A21; A15 and A23 unconnected, so both halves
//            of a bank and banks 0x80-0xFF repeat banks 0x00-0x7F
//   HiROM    A0-A21 straight; A22 and A23 unconnected
//   ExHiROM  A0-A21 straight, A23 inverted to A22: banks 0xC0-0xFF hold the first 4 MiB,
//            0x40-0x7F and 0x00-0x3F the second
// Offsets past the end fold as the chips do (Rom).
//
// Save RAM, up to 256 KiB: a LoROM board decodes it inside the ROM-selected area, at offsets
// 0x0000-0x7FFF of banks 0x70-0x7D (and, A23 being unconnected, 0xF0-0xFD), 32 KiB per bank;
// there it answers reads and takes writes in place of the ROM. HiROM and ExHiROM boards decode
// theirs only with the ROM select released, which the reader never does: their RAM holds the
// save but never reaches the bus.
#include "registry.h"

#include <optional>

namespace devsim {

namespace {

using Wiring = std::uint32_t (*)(std::uint32_t address);

std::uint32_t loRom(std::uint32_t address) {
    return ((address >> 1) & 0x3F8000) | (address & 0x7FFF);
}

std::uint32_t hiRom(std::uint32_t address) {
    return address & 0x3FFFFF;
}

std::uint32_t exHiRom(std::uint32_t address) {
    return ((~address & 0x800000) >> 1) | (address & 0x3FFFFF);
}

class SfcRom final : public RomBoard {
public:
    SfcRom(Rom rom, Wiring wiring)
        : RomBoard(Console::SFC, std::move(rom))
        , wiring_(wiring) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (const std::optional<std::uint64_t> at = ramOffset(address))
            return saveByte(*at);
        return rom_.at(wiring_(address & 0xFFFFFF));
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (const std::optional<std::uint64_t> at = ramOffset(address))
            storeSaveByte(*at, value);
    }

    std::size_t largestSave() const override { return 0x40000; }

private:
    std::optional<std::uint64_t> ramOffset(std::uint32_t address) const {
        const std::uint32_t bank = (address >> 16) & 0x7F;
        if (wiring_ != loRom || !hasSave() || bank < 0x70 || bank > 0x7D || (address & 0x8000))
            return std::nullopt;
        return std::uint64_t(bank - 0x70) * 0x8000 + (address & 0x7FFF);
    }

    const Wiring wiring_;
};

} // namespace

std::unique_ptr<Cartridge> makeSfcLoRom(Rom rom) {
    return std::make_unique<SfcRom>(std::move(rom), loRom);
}

std::unique_ptr<Cartridge> makeSfcHiRom(Rom rom) {
    return std::make_unique<SfcRom>(std::move(rom), hiRom);
}

std::unique_ptr<Cartridge> makeSfcExHiRom(Rom rom) {
    return std::make_unique<SfcRom>(std::move(rom), exHiRom);
}

} // namespace devsim
