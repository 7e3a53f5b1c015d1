// What every Game Boy board shares: the ROM answers only while A15 is low, in two 16 KiB
// windows; 0x8000-0xFFFF belongs to the console (save RAM at 0xA000 is not modelled and reads
// undriven).
#pragma once

#include "registry.h"

namespace devsim {

class GbBoard : public RomBoard {
public:
    explicit GbBoard(Rom rom)
        : RomBoard(Console::GB, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (address >= 0x8000)
            return kUndriven;
        const std::uint32_t bank = address < 0x4000 ? lowBank() : highBank();
        return rom_.bank(bank, 0x4000, address & 0x3FFF);
    }

protected:
    // The 16 KiB banks shown at 0x0000-0x3FFF and 0x4000-0x7FFF.
    virtual std::uint32_t lowBank() const { return 0; }
    virtual std::uint32_t highBank() const = 0;
};

} // namespace devsim
