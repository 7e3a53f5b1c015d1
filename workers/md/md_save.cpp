#include "md_save.h"

#include "console_table.h"
#include "device_link.h"
#include "md_cartridge.h"

#include <memory>

namespace pantograb::md {

namespace {

constexpr std::uint32_t kFieldAddress = 0x1B0;
// Bytes of save per read command; the window shows twice as many.
constexpr std::uint32_t kSaveUnit = 0x2000;
// Without the header's field the bus tells the size: the RAM repeats after it.
constexpr std::uint32_t kBusExtent = 0x10000;
constexpr std::uint32_t kSmallestRam = 0x800;

constexpr const char *kLargeRom =
    QT_TR_NOOP("This cartridge's ROM is over 2 MiB, or its size cannot be told: "
               "such boards switch their save RAM in with a register this "
               "reader cannot write.");

std::uint32_t big_endian(const std::uint8_t *at) {
    return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

// Reads save bytes from the odd window bytes from `base` + 1 on.
ReadRoutine odd_bytes_from(std::uint32_t base) {
    return
        [base](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
            AlignedBuffer both(2 * length);
            if (!both || !link.read(base + 2 * offset, both.data(), 2 * length))
                return false;
            for (std::uint32_t i = 0; i < length; ++i)
                destination[i] = both.data()[2 * i + 1];
            return true;
        };
}

// Where the header puts the RAM and its size decide the plan; without the field the bus tells
// the size.
bool measure(CartridgeLink &link, SavePlan &plan) {
    AlignedBuffer block(kInfoBlock);
    if (!block || !link.read(0, block.data(), kInfoBlock))
        return false;
    std::uint32_t romSize = claimed_size(header(block.data()));
    if (romSize == 0) {
        const std::optional<std::uint32_t> seen = bus_size(link, block.data());
        if (!seen)
            return false;
        romSize = *seen;
    }
    if (romSize == 0 || romSize > kLargestRomWithRam) {
        plan.refusal = kLargeRom;
        return true;
    }
    const SaveRamField field = save_ram_field(block.data());
    if (!field.present)
        return true;
    const std::uint32_t base = field.start & ~1u;
    if (field.lanes != SaveRamField::Lanes::Odd || base < kSaveRamAddress || base % 0x400 != 0 ||
        field.end < field.start || field.end >= 2 * kSaveRamAddress) {
        plan.refusal = QT_TR_NOOP("The header places the save RAM where this reader cannot read it: "
                                  "it reads an 8-bit RAM on the odd bytes from 0x200000 on.");
        return true;
    }
    plan.stated = field.bytes();
    plan.readUnit = odd_bytes_from(base);
    return true;
}

} // namespace

SaveRamField save_ram_field(const std::uint8_t *block) {
    const std::uint8_t *field = block + kFieldAddress;
    SaveRamField ram;
    ram.present = field[0] == 'R' && field[1] == 'A';
    if (!ram.present)
        return ram;
    const int lanes = field[2] & 0x18;
    ram.lanes = lanes == 0x18   ? SaveRamField::Lanes::Odd
                : lanes == 0x10 ? SaveRamField::Lanes::Even
                                : SaveRamField::Lanes::Both;
    ram.start = big_endian(field + 4);
    ram.end = big_endian(field + 8);
    return ram;
}

std::uint32_t SaveRamField::bytes() const {
    if (end < start)
        return 0;
    if (lanes == Lanes::Both)
        return end - start + 1;
    return (end - (start & ~1u)) / 2 + 1;
}

SavePlan save_plan(const SaveBoard &board) {
    SavePlan plan;
    plan.writeRefusal = QT_TR_NOOP("The reader has no Mega Drive bus write: a save cannot be written to a "
                                   "Mega Drive cartridge.");
    if (board.ramType == kEepromSave) {
        plan.refusal = QT_TR_NOOP("Serial EEPROM saves need signals this reader cannot drive: the save "
                                  "cannot be read.");
        return plan;
    }
    // The panel's ROM size, as Info selects it, refuses before a file is asked for; the header
    // refuses again once the cartridge is read.
    if (board.romSize > static_cast<int>(kLargestRomWithRam)) {
        plan.refusal = kLargeRom;
        return plan;
    }
    plan.unit = kSaveUnit;
    plan.busExtent = kBusExtent;
    plan.busSmallest = kSmallestRam;
    plan.select = md::select;
    plan.measure = measure;
    plan.readUnit = odd_bytes_from(kSaveRamAddress);
    return plan;
}

} // namespace pantograb::md
