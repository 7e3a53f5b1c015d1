#include "sfc_save.h"

#include "device_link.h"
#include "option_tables.h"
#include "sfc_cartridge.h"

namespace pantograb::sfc {

namespace {

// Save byte `offset` on the bus: 32 KiB in the lower half of each bank from 0x70 on.
std::uint32_t save_address(std::uint32_t offset) {
    return kSaveRamAddress + (offset / kSaveRamBank << 16) + offset % kSaveRamBank;
}

// Banks 0x70-0x7D, 32 KiB each.
constexpr std::uint32_t kLargestSave = 14 * kSaveRamBank;

// The header's RAM size (or the Super FX board's, as Info reads it) states the save; a size
// past what the board can show is no statement but a header misread.
bool measure(CartridgeLink &link, SavePlan &plan) {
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
    return true;
}

} // namespace

SavePlan save_plan(const DumpRequest &request) {
    SavePlan plan;
    if (request.type == kHiRom || request.type == kExHiRom) {
        plan.refusal = QT_TR_NOOP("This reader cannot reach the save RAM of HiROM boards.");
        return plan;
    }
    if (request.type != kLoRom) {
        plan.refusal = QT_TR_NOOP("The save RAM of this map mode cannot be read; choose LOROM for a "
                                  "LoROM board.");
        return plan;
    }
    plan.unit = kSaveRamBank;
    plan.select = sfc::select;
    plan.measure = measure;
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
