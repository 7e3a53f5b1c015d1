// What every MSX board shares. The slot spans 0x0000-0xFFFF; the board decides, per 8 KiB
// area, which 8 KiB of its ROM answers there, or that nothing does (the MSX then reads
// 0xFF). Bank numbers past the ROM wrap as its missing address lines make them (Rom).
//
// Most mappers differ only in where their bank registers sit and how large a bank is; they
// are rows of MsxMapper, run by MsxMapperBoard. Boards with more on them (save RAM, sound
// chips, a disk controller) derive from it and add what they decode.
#pragma once

#include "registry.h"

#include <array>
#include <vector>

namespace devsim {

class MsxBoard : public RomBoard {
public:
    explicit MsxBoard(Rom rom)
        : RomBoard(Console::MSX, std::move(rom)) {
        areas_.fill(kNothing);
    }

    std::uint8_t read(std::uint32_t address) const override {
        const std::int64_t offset = areas_[(address >> 13) & 7];
        return offset == kNothing ? kUndriven : rom_.at(std::uint64_t(offset) + (address & 0x1FFF));
    }

protected:
    // Shows bank `bank` of `size` bytes (8 or 16 KiB) at `address` and up.
    void map(std::uint32_t address, std::uint32_t size, std::uint32_t bank) {
        for (std::uint32_t i = 0; i < size; i += 0x2000)
            areas_[((address + i) >> 13) & 7] = std::int64_t(bank) * size + i;
    }

    void unmap(std::uint32_t address, std::uint32_t size) {
        for (std::uint32_t i = 0; i < size; i += 0x2000)
            areas_[((address + i) >> 13) & 7] = kNothing;
    }

private:
    static constexpr std::int64_t kNothing = -1;
    std::array<std::int64_t, 8> areas_; // ROM offset shown at each 8 KiB area
};

// A bank register: a write anywhere in [first, last] selects the bank shown from `area` on.
struct MsxBankSwitch {
    std::uint16_t first;
    std::uint16_t last;
    std::uint16_t area;
};

struct MsxMapper {
    std::uint32_t bankSize;
    std::uint8_t bankMask; // register bits that reach the ROM address lines
    // The mapper addresses more ROM than the board carries; banks past the ROM read 0xFF
    // instead of wrapping.
    bool emptyPastRom;
    // Bank shown in each bankSize area from 0x0000 at power-on; -1 where nothing answers. Areas
    // without a register keep theirs.
    std::array<std::int16_t, 8> initial;
    std::vector<MsxBankSwitch> switches;
};

extern const MsxMapper kMsxAscii8;
extern const MsxMapper kMsxAscii16;
extern const MsxMapper kMsxKonami;
extern const MsxMapper kMsxKonamiScc;
extern const MsxMapper kMsxGameMaster2;
extern const MsxMapper kMsxFmPac;

class MsxMapperBoard : public MsxBoard {
public:
    MsxMapperBoard(Rom rom, const MsxMapper &mapper)
        : MsxBoard(std::move(rom))
        , mapper_(mapper) {
        for (std::uint32_t i = 0; i < 0x10000 / mapper_.bankSize; ++i) {
            if (mapper_.initial[i] >= 0)
                show(i * mapper_.bankSize, std::uint32_t(mapper_.initial[i]));
        }
    }

    void write(std::uint32_t address, std::uint8_t value) override {
        for (const MsxBankSwitch &s : mapper_.switches) {
            if (address >= s.first && address <= s.last)
                select(s.area, value);
        }
    }

protected:
    // A bank register at `area` was written with `value`.
    virtual void select(std::uint32_t area, std::uint8_t value) { show(area, value & mapper_.bankMask); }

    void show(std::uint32_t area, std::uint32_t bank) {
        if (mapper_.emptyPastRom && std::uint64_t(bank) * mapper_.bankSize >= rom_.size())
            unmap(area, mapper_.bankSize);
        else
            map(area, mapper_.bankSize, bank);
    }

    const MsxMapper &mapper_;
};

} // namespace devsim
