// What every Game Boy board shares: the ROM answers only while A15 is low, in two 16 KiB
// windows; save RAM, when the cartridge has one, answers at 0xA000-0xBFFF; the rest of
// 0x8000-0xFFFF belongs to the console and reads undriven.
//
// The controllers gate their RAM: it answers, and takes writes, only after a write to the
// enable register whose low four bits are 0xA (any other value disables it again), and shows
// one 8 KiB RAM bank at a time. A disabled RAM leaves the bus undriven.
#pragma once

#include "registry.h"

#include <optional>

namespace devsim {

class GbBoard : public RomBoard {
public:
    explicit GbBoard(Rom rom)
        : RomBoard(Console::GB, std::move(rom)) {}

    std::uint8_t read(std::uint32_t address) const override {
        if (address >= 0xA000 && address < 0xC000) {
            const std::optional<std::uint64_t> at = ramOffset(address);
            return at ? readRam(*at) : kUndriven;
        }
        if (address >= 0x8000)
            return kUndriven;
        const std::uint32_t bank = address < 0x4000 ? lowBank() : highBank();
        return rom_.bank(bank, 0x4000, address & 0x3FFF);
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        if (address >= 0xA000 && address < 0xC000) {
            if (const std::optional<std::uint64_t> at = ramOffset(address))
                storeSaveByte(*at, writtenRam(value));
        } else if (address < 0x8000) {
            writeRegister(address, value);
        }
    }

protected:
    // The 16 KiB banks shown at 0x0000-0x3FFF and 0x4000-0x7FFF.
    virtual std::uint32_t lowBank() const { return 0; }
    virtual std::uint32_t highBank() const = 0;
    // A write to the controller, 0x0000-0x7FFF.
    virtual void writeRegister(std::uint32_t address, std::uint8_t value) {
        (void)address;
        (void)value;
    }
    // The RAM offset 0xA000-0xBFFF shows, before folding into the RAM's size; none while the
    // RAM is disabled or something else is selected there.
    virtual std::optional<std::uint64_t> ramOffset(std::uint32_t address) const {
        if (!ramEnabled_)
            return std::nullopt;
        return std::uint64_t(ramBank()) * 0x2000 + (address & 0x1FFF);
    }
    virtual std::uint32_t ramBank() const { return 0; }
    // How a RAM cell answers, and what it keeps of a written byte.
    virtual std::uint8_t readRam(std::uint64_t offset) const { return saveByte(offset); }
    virtual std::uint8_t writtenRam(std::uint8_t value) const { return value; }

    void enableRam(std::uint8_t value) { ramEnabled_ = (value & 0x0F) == 0x0A; }

    bool ramEnabled_ = false;
};

} // namespace devsim
