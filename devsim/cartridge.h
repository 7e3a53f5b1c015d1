// A cartridge as the reader's slot sees it.
//
// Adding a board: write one file in boards/ that defines the board class and its factory
// function, and add one line to boards/boards.def. A board models the hardware, not what a
// client expects: registers are decoded by address range as the chip decodes them, bank
// numbers wrap at the ROM size (Rom does that), and where no chip drives the data bus the
// reader sees its pull-ups (kUndriven).
#pragma once

#include "console.h"
#include "rom.h"

#include <cstdint>
#include <utility>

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
