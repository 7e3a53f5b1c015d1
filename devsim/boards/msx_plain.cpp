// MSX ROM without a mapper. How the chip is selected decides where it shows and whether it
// repeats; the usual wiring for each size:
//   up to 16 KiB  page 1 (/CS1), or page 2 (/CS2) when the "AB" header's start address, or
//                 with none its BASIC text, lies there; an 8 KiB chip repeats in its page
//   32 KiB        0x4000-0xBFFF (/CS12)
//   48 KiB        0x4000-0xFFFF, or 0x0000-0xBFFF when the header sits at ROM 0x4000
//   64 KiB        0x0000-0xFFFF
// Other pages read 0xFF. A board that enables the chip in every page (/SLTSL with /RD) repeats
// a ROM of up to 16 KiB in all four pages; at 32 KiB its A14 comes from A15, so 0x0000 and
// 0x4000 show ROM 0x0000, and 0x8000 and 0xC000 ROM 0x4000. Larger ROMs fill the slot either
// way.
#include "msx_bus.h"

namespace devsim {

namespace {

class MsxPlain final : public MsxBoard {
public:
    MsxPlain(Rom rom, bool everyPage)
        : MsxBoard(std::move(rom)) {
        const std::uint64_t size = rom_.size();
        if (everyPage && size <= 0x8000) {
            for (std::uint32_t page = 0; page < 4; ++page)
                map(page * 0x4000, 0x4000, size <= 0x4000 ? 0 : page >> 1);
            return;
        }
        const std::uint32_t start = startAddress();
        for (std::uint32_t at = start; at < 0x10000 && at - start < size; at += 0x4000)
            map(at, 0x4000, (at - start) / 0x4000);
    }

private:
    bool headerAt(std::uint64_t offset) const {
        return rom_.size() >= offset + 16 && rom_.at(offset) == 'A' && rom_.at(offset + 1) == 'B';
    }

    std::uint16_t word(std::uint64_t offset) const {
        return std::uint16_t(rom_.at(offset) | rom_.at(offset + 1) << 8);
    }

    std::uint32_t startAddress() const {
        const std::uint64_t size = rom_.size();
        if (size > 0xC000)
            return 0x0000;
        if (size > 0x8000)
            return headerAt(0x4000) ? 0x0000 : 0x4000;
        if (size > 0x4000 || !headerAt(0))
            return 0x4000;
        const std::uint16_t start = word(2);
        const std::uint16_t text = word(8);
        const bool page2 = start ? (start & 0xC000) == 0x8000 : (text & 0xC000) == 0x8000;
        return page2 ? 0x8000 : 0x4000;
    }
};

} // namespace

std::unique_ptr<Cartridge> makeMsxPlain(Rom rom) {
    return std::make_unique<MsxPlain>(std::move(rom), false);
}

std::unique_ptr<Cartridge> makeMsxPlainEveryPage(Rom rom) {
    return std::make_unique<MsxPlain>(std::move(rom), true);
}

} // namespace devsim
