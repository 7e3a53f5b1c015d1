#include "sfc_save.h"

#include "console_table.h"
#include "device_link.h"
#include "sfc_cartridge.h"

#include <algorithm>

namespace pantograb::sfc {

namespace {

// Save byte `offset` on the bus: 32 KiB in the lower half of each bank from 0x70 on.
std::uint32_t save_address(std::uint32_t offset) {
    return kSaveRamAddress + (offset / kSaveRamBank << 16) + offset % kSaveRamBank;
}

// Banks 0x70-0x7D, 32 KiB each.
constexpr std::uint32_t kLargestSave = 14 * kSaveRamBank;

// The header's checksum and its complement add up to 0xFFFF in every header a cartridge was
// made with; otherwise the bytes read are no header.
bool header_holds(const std::uint8_t *block) {
    const std::uint8_t *sums = block + (0xFFDC - kHeaderBlockAddress);
    const unsigned complement = sums[0] | sums[1] << 8;
    const unsigned checksum = sums[2] | sums[3] << 8;
    return (complement ^ checksum) == 0xFFFF;
}

// The map and the RAM the header states, held against the request: a HiROM header is refused
// (the LoROM reads would not be its RAM), and for a restore a RAM size that differs.
void hold_against_request(const std::uint8_t *block, SavePlan &plan, std::uint32_t requested) {
    if (!header_holds(block)) {
        plan.notes << shared_tr(QT_TR_NOOP("The cartridge's header cannot be read (its checksum and "
                                           "complement do not match): the map mode and save RAM size "
                                           "asked for stand."));
        plan.stated = 0;
        return;
    }
    const QString board =
        rom_layout(block).mapType == kHiRom ? QStringLiteral("HiROM") : QStringLiteral("LoROM");
    if (rom_layout(block).mapType == kHiRom && plan.stated == 0) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 without save RAM; %2 was asked for.");
        plan.refused = QStringList{board, QStringLiteral("LoROM")};
    } else if (rom_layout(block).mapType == kHiRom) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 with %2 of save RAM; %3 was asked for.");
        plan.refused = QStringList{board, size_text(plan.stated), QStringLiteral("LoROM")};
    } else if (plan.writing && requested > 0 && plan.stated > 0 && requested != plan.stated) {
        plan.refusal = QT_TR_NOOP("The cartridge's header says %1 with %2 of save RAM; %3 of save RAM was "
                                  "asked for.");
        plan.refused = QStringList{board, size_text(plan.stated), size_text(requested)};
    }
}

// The header's RAM size (or the Super FX board's, as Info reads it) states the save; a size
// past what the board can show is no statement but a header misread.
bool measure(CartridgeLink &link, SavePlan &plan, std::uint32_t requested) {
    AlignedBuffer block(kHeaderBlockSize);
    if (!block || !read_header_block(link, block.data(), 0, kHeaderBlockSize))
        return false;
    const ByteRead readByte = [&link](std::uint32_t address, std::uint8_t &value) {
        return sfc_bus_read(link, address, &value, 1);
    };
    if (!save_ram_bytes(block.data(), readByte, plan.stated))
        return false;
    if (plan.stated > kLargestSave)
        plan.stated = 0;
    hold_against_request(block.data(), plan, requested);
    return true;
}

} // namespace

SavePlan save_plan(const SaveBoard &board) {
    SavePlan plan;
    if (board.type == kHiRom || board.type == kExHiRom) {
        plan.refusal = QT_TR_NOOP("This reader cannot reach the save RAM of HiROM boards.");
        return plan;
    }
    if (board.type != kLoRom) {
        plan.refusal = QT_TR_NOOP("The save RAM of this map mode cannot be read; choose LOROM for a "
                                  "LoROM board.");
        return plan;
    }
    plan.unit = kSaveRamBank;
    plan.select = sfc::select;
    const auto requested = static_cast<std::uint32_t>(std::max(board.ramSize, 0));
    plan.measure = [requested](CartridgeLink &link, SavePlan &measured) {
        return measure(link, measured, requested);
    };
    plan.ramSizes = {0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000};
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) {
        return sfc_bus_read(link, save_address(offset), destination, length);
    };
    plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
        return sfc_bus_write(save_address(offset), value);
    };
    return plan;
}

} // namespace pantograb::sfc
