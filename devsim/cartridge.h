// A cartridge as the reader's slot sees it.
//
// Adding a board: write one file in boards/ that defines the board class and its factory
// function, and add one line to boards/boards.def. A board models the hardware, not what a
// client expects: registers are decoded by address range as the chip decodes them, bank
// numbers wrap at the ROM size (Rom does that), and where no chip drives the data bus the
// reader sees its pull-ups (kUndriven).
//
// Battery-backed save RAM: a board whose cartridges carry it says how much it can address
// (largestSave); the RAM exists only once a save is loaded, and until then its area reads as
// it did without (undriven, or what else answers there).
#pragma once

#include "console.h"
#include "rom.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

constexpr std::uint8_t kUndriven = 0xFF;

class Cartridge {
public:
    virtual ~Cartridge() = default;

    virtual Console console() const = 0;

    // The byte the cartridge puts on the bus for a read at `address`: the CPU address on GB,
    // SMS and MSX, the 24-bit bus address on SFC, the byte address from the start of the
    // cartridge space on MD and GBA.
    virtual std::uint8_t read(std::uint32_t address) const = 0;

    // A write cycle on the cartridge bus; it reaches mapper registers, never the ROM.
    virtual void write(std::uint32_t address, std::uint8_t value) {
        (void)address;
        (void)value;
    }

    // From now on `tap` learns the image offset of every ROM byte a read takes; nullptr stops it.
    virtual void attach(RomTap *tap) { (void)tap; }

    // A clock on the board (the MBC3's) counts `seconds` more at once, as if they had passed;
    // boards without one ignore it. A clock counts the time that really passes until the first
    // call; from then on only what it is given here, so that a test keeps time in its hands.
    virtual void passTime(std::uint64_t seconds) { (void)seconds; }

    // The largest save RAM the board addresses, in bytes; 0 when its cartridges have none.
    virtual std::size_t largestSave() const { return 0; }

    // Fits a save RAM holding `bytes`, in the order the RAM holds them. Its size must be a
    // power of two up to largestSave(); a smaller RAM repeats through the board's RAM area, as
    // its unconnected address lines make it. Returns why not, or "".
    std::string loadSave(std::vector<std::uint8_t> bytes);
    // What the save RAM holds now; empty when no save was loaded.
    const std::vector<std::uint8_t> &save() const { return save_; }

protected:
    bool hasSave() const { return !save_.empty(); }
    // The RAM byte at `offset`, folded into the RAM; kUndriven when there is no RAM.
    std::uint8_t saveByte(std::uint64_t offset) const {
        return save_.empty() ? kUndriven : save_[offset & (save_.size() - 1)];
    }
    void storeSaveByte(std::uint64_t offset, std::uint8_t value) {
        if (!save_.empty())
            save_[offset & (save_.size() - 1)] = value;
    }

private:
    std::vector<std::uint8_t> save_;
};

// The common base of boards built around one ROM image.
class RomBoard : public Cartridge {
public:
    RomBoard(Console console, Rom rom)
        : console_(console)
        , rom_(std::move(rom)) {}

    Console console() const override { return console_; }
    void attach(RomTap *tap) override { rom_.setTap(tap); }
    const Rom &rom() const { return rom_; }

protected:
    const Console console_;
    Rom rom_; // boards read it through at() or bank(), so that an attached tap sees every byte
};

} // namespace devsim
