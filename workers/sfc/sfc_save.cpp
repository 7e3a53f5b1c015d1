#include "sfc_save.h"

#include "option_tables.h"
#include "sfc_cartridge.h"

namespace pantograb::sfc {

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
    plan.setSize(request.ramSize, kSaveRamBank);
    plan.select = sfc::select;
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) {
        const std::uint32_t address = kSaveRamAddress + (offset / kSaveRamBank << 16) + offset % kSaveRamBank;
        return sfc_bus_read(link, address, destination, length);
    };
    return plan;
}

} // namespace pantograb::sfc
