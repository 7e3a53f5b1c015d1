#include "gb_save.h"

#include "console_table.h"
#include "consoles/gb_boards.h"
#include "gb_cartridge.h"

#include <QDateTime>

#include <algorithm>

namespace pantograb::gb {

namespace {

// The header through its global checksum.
constexpr std::uint32_t kHeaderEnd = 0x150;
// 0x4000 <- 0x08 ... 0x0C shows seconds, minutes, hours, day low and day high at 0xA000.
constexpr std::uint8_t kFirstClockRegister = 0x08;
constexpr int kClockRegisters = 5;
constexpr std::uint8_t kDayHigh = 4;
constexpr std::uint8_t kHalt = 0x40;

constexpr const char *kNoBanks =
    QT_TR_NOOP("A Game Boy cartridge without a bank controller has at most 8 KiB "
               "of save RAM.");

// The row of the board asked for; a value no row has is read as a board without banks.
const Board &asked(int mmcType) {
    const Board *row = board(mmcType);
    return row ? *row : *board(kRomOnly);
}

bool read_registers(CartridgeLink &link, std::uint8_t *registers) {
    for (int i = 0; i < kClockRegisters; ++i) {
        if (!link.send(gb_bus_write(0x4000, static_cast<std::uint8_t>(kFirstClockRegister + i))) ||
            !link.read(kRamWindow, registers + i, 1))
            return false;
    }
    return true;
}

bool write_register(CartridgeLink &link, int index, std::uint8_t value) {
    return link.send(gb_bus_write(0x4000, static_cast<std::uint8_t>(kFirstClockRegister + index))) &&
           link.send(gb_bus_write(kRamWindow, value));
}

QString board_name(int mmcType) {
    if (mmcType == kRomOnly)
        return QStringLiteral("no bank controller (NONE)");
    const Board *row = board(mmcType);
    return row ? QString::fromUtf8(row->name) : QString::number(mmcType);
}

// The board and RAM the header states, held against the request: a board that differs is
// refused, and for a restore a RAM size that differs. A header without the boot logo, or with a
// type no row knows, states nothing: the request stands, and a note says so.
void hold_against_request(const std::uint8_t *header, SavePlan &plan, int mmcType, std::uint32_t requested) {
    const std::uint8_t type = header[kCartridgeTypeAddress];
    if (!has_logo(header)) {
        plan.notes << shared_tr(QT_TR_NOOP("The cartridge's header cannot be read (its boot logo is not "
                                           "there): the board and save RAM size asked for stand."));
        return;
    }
    if (!known_type(type)) {
        plan.notes << shared_tr(QT_TR_NOOP("The cartridge's header names a board this program does not "
                                           "know (type 0x%1): the board and save RAM size asked for stand."))
                          .arg(type, 2, 16, QChar('0'));
        return;
    }
    const Board &stated = *board_of_type(type);
    const int board = stated.value;
    const std::uint32_t ram = stated.builtInRam > 0
                                  ? stated.builtInRam
                                  : static_cast<std::uint32_t>(ram_size(header[kRamSizeAddress]).bytes);
    if (board != mmcType && ram == 0) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 without save RAM; %2 was asked for.");
        plan.refused = QStringList{board_name(board), board_name(mmcType)};
    } else if (board != mmcType) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 with %2 of save RAM; %3 was asked for.");
        plan.refused = QStringList{board_name(board), size_text(ram), board_name(mmcType)};
    } else if (plan.writing && requested > 0 && ram > 0 && requested != ram) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 with %2 of save RAM; %3 of save RAM was "
                                  "asked for.");
        plan.refused = QStringList{board_name(board), size_text(ram), size_text(requested)};
    }
    if (plan.refusal)
        return;
    plan.stated = ram;
    plan.statedBy = stated.builtInRam > 0 ? SaveSize::Source::Controller : SaveSize::Source::Header;
    if (stated.clockIn(type)) {
        plan.readClock = read_clock;
        plan.clockFooter = clock_footer;
    }
}

// What the header says of the save, and the banking mode of a board with a mode register once
// the header is read (in mode 1 the fixed area may show another bank).
bool measure(CartridgeLink &link, SavePlan &plan, int mmcType, std::uint32_t requested) {
    std::uint8_t header[kHeaderEnd];
    if (!link.read(0, header, kHeaderEnd))
        return false;
    hold_against_request(header, plan, mmcType, requested);
    if (plan.refusal)
        return true;
    const Board &row = asked(mmcType);
    if (!row.ramBanks && plan.stated > kRamBank) {
        plan.refusal = kNoBanks;
        return true;
    }
    return row.modeRegister == 0 || link.send(gb_bus_write(row.modeRegister, 0x01));
}

// Reading and writing the RAM of `row`: one 8 KiB window at 0xA000, banked at 0x4000 where the
// board banks it.
void reach_ram(SavePlan &plan, const Board &row) {
    const bool banks = row.ramBanks;
    plan.readUnit = [banks](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                            std::uint32_t length) {
        const auto bank = static_cast<std::uint8_t>(offset / kRamBank);
        return (!banks || link.send(gb_bus_write(0x4000, bank))) &&
               link.read(kRamWindow + offset % kRamBank, destination, length);
    };
    plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
        return gb_bus_write(static_cast<std::uint16_t>(kRamWindow + offset % kRamBank), value);
    };
    if (banks) {
        plan.writeBank = kRamBank;
        plan.showBank = [](std::uint32_t bank) {
            return std::vector<Sector>{gb_bus_write(0x4000, static_cast<std::uint8_t>(bank))};
        };
    }
    plan.cellBits = row.cellBits;
    // Each write is sent even when the one before it failed: the RAM disable comes last.
    const std::uint16_t mode = row.modeRegister;
    plan.finish = [mode](CartridgeLink &link) {
        const bool back = mode == 0 || link.send(gb_bus_write(mode, 0x00));
        return link.send(gb_bus_write(0x0000, 0x00)) && back;
    };
}

} // namespace

SavePlan save_plan(const SaveBoard &board) {
    const int mmcType = board.type;
    const Board &row = asked(mmcType);
    SavePlan plan;
    plan.unit = kRamBank;
    plan.ramSizes = {0x800, 0x2000, 0x8000, 0x10000, 0x20000};
    if (row.builtInRam > 0) {
        plan.stated = row.builtInRam;
        plan.statedBy = SaveSize::Source::Controller;
    }
    const auto requested = static_cast<std::uint32_t>(std::max(board.ramSize, 0));
    if (!row.ramBanks && requested > kRamBank) {
        plan.refusal = kNoBanks;
        return plan;
    }
    plan.select = [](CartridgeLink &link) { return select(link) && link.send(gb_bus_write(0x0000, 0x0A)); };
    plan.measure = [mmcType, requested](CartridgeLink &link, SavePlan &measured) {
        return measure(link, measured, mmcType, requested);
    };
    reach_ram(plan, row);
    if (row.clockCount > 0) {
        plan.footerSizes = {kShortClockFooter, kClockFooter};
        plan.footerClock = footer_clock;
        // The registers are read back once they are set: a clock that did not take them fails.
        plan.writeClock = [](CartridgeLink &link, const SaveClock &clock) {
            const SaveClock written = advanced_clock(clock, QDateTime::currentSecsSinceEpoch());
            SaveClock seen;
            return write_clock(link, written) && read_clock(link, seen) && clock_reads_back(written, seen);
        };
    }
    return plan;
}

std::vector<std::uint8_t> clock_footer(const SaveClock &clock) {
    std::vector<std::uint8_t> footer;
    footer.reserve(kClockFooter);
    const auto put = [&footer](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            footer.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    for (int copy = 0; copy < 2; ++copy)
        for (const std::uint8_t value : clock.registers)
            put(value, 4);
    put(static_cast<std::uint64_t>(clock.stamp), 8);
    return footer;
}

std::optional<SaveClock> footer_clock(const std::uint8_t *file, std::size_t fileSize, std::size_t ramSize) {
    if (fileSize != ramSize + kClockFooter && fileSize != ramSize + kShortClockFooter)
        return std::nullopt;
    const std::uint8_t *footer = file + ramSize;
    SaveClock clock;
    for (int i = 0; i < kClockRegisters; ++i)
        clock.registers[i] = footer[4 * i];
    std::uint64_t stamp = 0;
    for (int i = int(fileSize - ramSize) - 4 * 2 * kClockRegisters - 1; i >= 0; --i)
        stamp = stamp << 8 | footer[4 * 2 * kClockRegisters + i];
    clock.stamp = static_cast<std::int64_t>(stamp);
    return clock;
}

bool read_clock(CartridgeLink &link, SaveClock &clock) {
    // The latch copies the running clock into the registers a read shows; they hold still
    // until the next latch, so two reads of them agree.
    if (!link.send(gb_bus_write(0x6000, 0x00)) || !link.send(gb_bus_write(0x6000, 0x01)))
        return false;
    clock.stamp = QDateTime::currentSecsSinceEpoch();
    std::uint8_t again[kClockRegisters];
    return read_registers(link, clock.registers) && read_registers(link, again) &&
           std::equal(again, again + kClockRegisters, clock.registers);
}

SaveClock advanced_clock(SaveClock clock, std::int64_t now) {
    std::uint8_t *r = clock.registers;
    if ((r[kDayHigh] & kHalt) != 0 || now <= clock.stamp)
        return clock;
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const std::int64_t day = r[3] | (r[kDayHigh] & 0x01) << 8;
    // A stamp from a file may lie: past some 35,000 years the carry is set all the same.
    constexpr std::int64_t kLongest = std::int64_t(1) << 40;
    const std::int64_t elapsed = clock.stamp < now - kLongest ? kLongest : now - clock.stamp;
    std::int64_t total = r[0] + 60 * r[1] + 60 * 60 * r[2] + kDay * day + elapsed;
    r[0] = static_cast<std::uint8_t>(total % 60);
    r[1] = static_cast<std::uint8_t>(total / 60 % 60);
    r[2] = static_cast<std::uint8_t>(total / (60 * 60) % 24);
    std::int64_t days = total / kDay;
    // The day counter has nine bits; past them the carry bit stays set until a game clears it.
    std::uint8_t carry = r[kDayHigh] & 0x80;
    if (days > 511) {
        carry = 0x80;
        days %= 512;
    }
    r[3] = static_cast<std::uint8_t>(days & 0xFF);
    r[kDayHigh] = static_cast<std::uint8_t>((r[kDayHigh] & 0x40) | carry | (days >> 8));
    clock.stamp = now;
    return clock;
}

bool write_clock(CartridgeLink &link, const SaveClock &clock) {
    const std::uint8_t dayHigh = clock.registers[kDayHigh];
    if (!write_register(link, kDayHigh, dayHigh | kHalt))
        return false;
    for (int i = 0; i < kDayHigh; ++i)
        if (!write_register(link, i, clock.registers[i]))
            return false;
    return write_register(link, kDayHigh, dayHigh);
}

bool clock_reads_back(const SaveClock &written, const SaveClock &seen) {
    // Seconds and minutes have six bits, hours five, day high its carry, halt and day bit 8.
    static constexpr std::uint8_t kBits[kClockRegisters] = {0x3F, 0x3F, 0x1F, 0xFF, 0xC1};
    for (std::int64_t later = 0; later <= kClockSlack; ++later) {
        const SaveClock expected = advanced_clock(written, written.stamp + later);
        bool same = true;
        for (int i = 0; i < kClockRegisters; ++i)
            same = same && ((expected.registers[i] ^ seen.registers[i]) & kBits[i]) == 0;
        if (same)
            return true;
    }
    return false;
}

} // namespace pantograb::gb
