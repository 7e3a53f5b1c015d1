#include "msx_probe.h"

#include "console_table.h"
#include "device_link.h"
#include "msx_cartridge.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pantograb::msx {

namespace {

constexpr std::uint32_t kPage = 0x4000;
constexpr std::uint32_t kHalf = 0x2000;
// The largest ROM of the panel's list.
constexpr std::uint32_t kLargestRom = 0x200000;

// A mapper family as its games' code shows it: the register addresses the games write.
struct CodeFamily {
    int mapper;
    std::array<std::uint16_t, 4> registers;
    int count;
    // Banks past the ROM read 0xFF instead of repeating it (the Konami mapper is 32 banks wide
    // whatever the ROM).
    bool emptyPastRom;
    // The bank each register shows at power-on, written back after a probe; -1: a mirror of
    // another register, not written.
    std::array<int, 4> powerOn;
    // A family only where the slot shows ROM in page 1 and nothing in page 2.
    bool pageOneOnly = false;
};

const CodeFamily kFamilies[] = {
    // 0x4000-0x5FFF is fixed; each area's register is written at its first address.
    {kKonami, {0x6000, 0x8000, 0xA000}, 3, true, {1, 2, 3}},
    {kKonamiScc, {0x5000, 0x7000, 0x9000, 0xB000}, 4, false, {0, 1, 2, 3}},
    {kAscii8, {0x6000, 0x6800, 0x7000, 0x7800}, 4, false, {0, 0, 0, 0}},
    // Many ASCII 16K games write the page-2 register at its last address.
    {kAscii16, {0x6000, 0x7000, 0x77FF}, 3, false, {0, 0, -1}},
    // One register, 16 KiB banks in page 1 only.
    {kMsxDos2, {0x6000}, 1, false, {0}, true},
};

const CodeFamily *family_of(int mapper) {
    for (const CodeFamily &family : kFamilies)
        if (family.mapper == mapper)
            return &family;
    return nullptr;
}

bool empty(const std::uint8_t *data, std::uint32_t length) {
    return std::all_of(data, data + length, [](std::uint8_t b) { return b == 0xFF; });
}

// The address the instruction at `at` stores to, for the stores games switch banks with; -1
// for any other instruction.
int store_target(const std::uint8_t *code, std::uint32_t at, std::uint32_t length) {
    if (at + 3 > length)
        return -1;
    const int address = code[at + 1] | code[at + 2] << 8;
    const std::uint8_t op = code[at];
    if (op == 0x32) // LD (nnnn),A
        return address;
    if (at + 4 > length)
        return -1;
    const std::uint8_t next = code[at + 3];
    const bool throughHl = op == 0x21 && ((next >= 0x70 && next <= 0x77 && next != 0x76) || next == 0x36);
    const bool throughDe = op == 0x11 && next == 0x12; // LD DE,nnnn / LD (DE),A
    const bool throughBc = op == 0x01 && next == 0x02; // LD BC,nnnn / LD (BC),A
    return throughHl || throughDe || throughBc ? address : -1;
}

// How one family explains the writes counted per watched address.
struct Explained {
    const CodeFamily *family = nullptr;
    int explained = 0;         // writes to its registers
    int score = 0;             // those minus the writes to other families' registers
    int idle = 0;              // its registers never written
    std::uint32_t written = 0; // bit i: watched address i is written and is one of its registers
};

struct Watched {
    std::array<std::uint16_t, 16> address{};
    std::array<int, 16> writes{};
    int count = 0;

    int indexOf(int target) const {
        for (int i = 0; i < count; ++i)
            if (address[std::size_t(i)] == target)
                return i;
        return -1;
    }
};

Watched watched_addresses() {
    Watched watched;
    for (const CodeFamily &family : kFamilies) {
        for (int r = 0; r < family.count; ++r) {
            const std::uint16_t address = family.registers[std::size_t(r)];
            if (watched.indexOf(address) < 0)
                watched.address[std::size_t(watched.count++)] = address;
        }
    }
    return watched;
}

Explained explain(const CodeFamily &family, const Watched &watched, int total) {
    Explained e;
    e.family = &family;
    for (int r = 0; r < family.count; ++r) {
        const int i = watched.indexOf(family.registers[std::size_t(r)]);
        const int writes = watched.writes[std::size_t(i)];
        e.explained += writes;
        e.idle += writes == 0 ? 1 : 0;
        e.written |= writes > 0 ? 1u << i : 0u;
    }
    e.score = e.explained - (total - e.explained);
    return e;
}

// `best` beats `other` clearly: by a margin, or by explaining the same writes with fewer
// registers left idle.
bool beats(const Explained &best, const Explained &other) {
    const int margin = std::max(2, best.explained / 4);
    if (best.score - other.score >= margin)
        return true;
    return best.written == other.written && best.idle < other.idle;
}

// Where the ROM of `family` ends: `bank` is bank 0 again, or nothing answers past a Konami
// ROM, or its halves are the same, which two ROM banks never are but save RAM shown for a bank
// number past the ROM is (it repeats through the bank).
bool ends_rom(const CodeFamily &family, const std::uint8_t *bank, const std::uint8_t *bank0) {
    return std::memcmp(bank, bank0, kBankSize) == 0 || (family.emptyPastRom && empty(bank, kBankSize)) ||
           std::memcmp(bank, bank + kHalf, kHalf) == 0;
}

// Shows the banks of power-on again, so that the slot is as a dump without bank writes (a ROM
// of up to 32 KiB) reads it.
bool show_power_on(CartridgeLink &link, const CodeFamily &family) {
    std::vector<Sector> sectors;
    for (int r = 0; r < family.count; ++r) {
        const int bank = family.powerOn[std::size_t(r)];
        if (bank >= 0)
            sectors.push_back(msx_bus_write(family.registers[std::size_t(r)], std::uint8_t(bank)));
    }
    return link.send(sectors);
}

// The slot's 16 KiB page `p`.
const std::uint8_t *page(const std::uint8_t *slot, int p) {
    return slot + p * kPage;
}

bool same_page(const std::uint8_t *slot, int a, int b) {
    return std::memcmp(page(slot, a), page(slot, b), kPage) == 0;
}

// 8 KiB when the page's upper half repeats its lower half or is empty, else 16 KiB.
std::uint32_t one_page_rom(const std::uint8_t *bytes) {
    const bool halfRom = std::memcmp(bytes, bytes + kHalf, kHalf) == 0 || empty(bytes + kHalf, kHalf);
    return halfRom ? kHalf : kPage;
}

// ROM in page 1 and nothing in page 2, as a board with one register in page 1 shows it.
bool page_one_only(const std::uint8_t *slot) {
    return !empty(page(slot, 1), kPage) && empty(page(slot, 2), kPage);
}

// The mapper found in the slot's pages 1 and 2 and its size, or a plain ROM.
std::optional<Finding> finding_in(CartridgeLink &link, const std::uint8_t *slot) {
    const std::uint32_t plain = plain_size(slot);
    const CodeReading code = read_code(slot + kPage, 2 * kPage, page_one_only(slot));
    if (code.mapper < 0) {
        // Writes no family explains clearly leave the question open, whatever the slot shows.
        if (code.written.empty() && plain != 0)
            return Finding{Finding::How::Slot, kStandard, plain, {}};
        return Finding{Finding::How::Unclear, -1, plain, code.written};
    }
    AlignedBuffer bank0(kBankSize);
    if (!bank0 || !mapper_reader(code.mapper)(link, bank0.data(), 0, kBankSize))
        return std::nullopt;
    const std::optional<std::uint32_t> size = banked_size(link, code.mapper, bank0.data());
    if (!size || !show_power_on(link, *family_of(code.mapper)))
        return std::nullopt;
    // Writes that land in page 2 may be a small game's RAM: the mapper showed no more than
    // the slot holds, and the slot shows a plain ROM.
    if (*size != 0 && *size <= kLargestPlainRom && plain != 0)
        return Finding{Finding::How::Slot, kStandard, plain, code.written};
    return Finding{Finding::How::Code, code.mapper, *size, code.written};
}

// After a dump through `mapper`'s bank routine: the bank after the last one read, and when
// it is new, the size the routine shows.
std::optional<RomGoesOn> banked_goes_on(CartridgeLink &link, const std::uint8_t *image, std::uint32_t size,
                                        int mapper) {
    const ReadRoutine routine = mapper_reader(mapper);
    AlignedBuffer next(kBankSize);
    const CodeFamily *family = family_of(mapper);
    if (!family || size % kBankSize != 0 || !next || !routine(link, next.data(), size, kBankSize))
        return std::nullopt;
    if (empty(next.data(), kBankSize) || ends_rom(*family, next.data(), image))
        return std::nullopt;
    const std::optional<std::uint32_t> measured = banked_size(link, mapper, image);
    if (!measured)
        return std::nullopt;
    return RomGoesOn{*measured > size ? *measured : 0, mapper};
}

} // namespace

CodeReading read_code(const std::uint8_t *code, std::uint32_t length, bool pageOneOnly) {
    Watched watched = watched_addresses();
    int total = 0;
    for (std::uint32_t at = 0; at < length; ++at) {
        const int i = watched.indexOf(store_target(code, at, length));
        if (i >= 0) {
            ++watched.writes[std::size_t(i)];
            ++total;
        }
    }
    CodeReading reading;
    for (int i = 0; i < watched.count; ++i)
        if (watched.writes[std::size_t(i)] > 0)
            reading.written.push_back({watched.address[std::size_t(i)], watched.writes[std::size_t(i)]});
    std::sort(
        reading.written.begin(), reading.written.end(),
        [](const CodeReading::Written &a, const CodeReading::Written &b) { return a.address < b.address; });
    std::vector<Explained> ranked;
    for (const CodeFamily &family : kFamilies)
        if (pageOneOnly || !family.pageOneOnly)
            ranked.push_back(explain(family, watched, total));
    std::sort(ranked.begin(), ranked.end(), [](const Explained &a, const Explained &b) {
        return a.score != b.score ? a.score > b.score : a.idle < b.idle;
    });
    const Explained &best = ranked.front();
    if (best.explained < kFewestWrites)
        return reading;
    const bool clear = std::all_of(ranked.begin() + 1, ranked.end(),
                                   [&best](const Explained &other) { return beats(best, other); });
    reading.mapper = clear ? best.family->mapper : -1;
    return reading;
}

std::vector<int> mappers_writing(std::uint16_t address) {
    std::vector<int> mappers;
    for (const CodeFamily &family : kFamilies)
        if (std::find(family.registers.begin(), family.registers.begin() + family.count, address) !=
            family.registers.begin() + family.count)
            mappers.push_back(family.mapper);
    std::sort(mappers.begin(), mappers.end());
    return mappers;
}

std::uint32_t plain_size(const std::uint8_t *slot) {
    bool blank[4];
    for (int p = 0; p < 4; ++p)
        blank[p] = empty(page(slot, p), kPage);
    if (blank[0] && blank[3]) {
        if (!blank[1] && !blank[2])
            return same_page(slot, 1, 2) ? 0 : 2 * kPage;
        if (blank[1] != blank[2])
            return one_page_rom(page(slot, blank[1] ? 2 : 1));
        return 0;
    }
    if (blank[0] || blank[1] || blank[2] || blank[3])
        return 0;
    // A chip enabled in every page: up to 16 KiB in all four, 32 KiB with A14 from A15.
    if (same_page(slot, 0, 1) && same_page(slot, 1, 2) && same_page(slot, 2, 3))
        return one_page_rom(page(slot, 1));
    if (same_page(slot, 0, 1) && same_page(slot, 2, 3))
        return 2 * kPage;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (same_page(slot, a, b))
                return 0;
    return kSlot;
}

std::optional<std::uint32_t> banked_size(CartridgeLink &link, int mapper, const std::uint8_t *bank0) {
    const CodeFamily *family = family_of(mapper);
    const ReadRoutine routine = mapper_reader(mapper);
    AlignedBuffer bank(kBankSize);
    if (!family || !routine || !bank)
        return std::nullopt;
    for (std::uint32_t at = kBankSize; at <= kLargestRom; at <<= 1) {
        if (!routine(link, bank.data(), at, kBankSize))
            return std::nullopt;
        if (ends_rom(*family, bank.data(), bank0))
            return at;
    }
    return 0;
}

std::optional<Finding> find_cartridge(CartridgeLink &link) {
    AlignedBuffer slot(kSlot);
    if (!slot || !link.read(0, slot.data(), kSlot))
        return std::nullopt;
    return finding_in(link, slot.data());
}

std::optional<RomGoesOn> rom_goes_on(CartridgeLink &link, const std::uint8_t *image, std::uint32_t size,
                                     int mapper) {
    if (size > kLargestPlainRom && mapper != kStandard)
        return banked_goes_on(link, image, size, mapper);
    // The dump read the slot as it shows itself (read_plain, read_slot): the code and the slot
    // say whether there is more, or another mapper; or the area after the bytes read does.
    AlignedBuffer slot(kSlot);
    if (!slot || !link.read(0, slot.data(), kSlot))
        return std::nullopt;
    const std::optional<Finding> found = finding_in(link, slot.data());
    if (!found)
        return std::nullopt;
    const bool banked = found->how == Finding::How::Code;
    if (found->size > size || (banked && found->size == 0))
        return RomGoesOn{found->size, found->how == Finding::How::Unclear ? -1 : found->mapper};
    // Read without a mapper, all of a cartridge whose code switches banks is not in the slot.
    if (size > kLargestPlainRom)
        return banked ? std::optional<RomGoesOn>(RomGoesOn{found->size, found->mapper}) : std::nullopt;
    const std::uint32_t origin = empty(slot.data() + kPage, kHalf) ? 2 * kPage : kPage;
    const std::uint32_t length = std::min(size, kBankSize);
    const std::uint8_t *after = slot.data() + origin + size;
    if (banked || found->how == Finding::How::Slot || origin + size + length > kSlot ||
        empty(after, length) || std::memcmp(after, image, length) == 0)
        return std::nullopt;
    return RomGoesOn{0, -1};
}

} // namespace pantograb::msx
