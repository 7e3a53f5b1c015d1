#include "gb_save.h"

#include "gb_cartridge.h"
#include "option_tables.h"

namespace pantograb::gb {

namespace {

bool banked(int mmcType) {
    return mmcType == kMbc1 || mmcType == kMbc3 || mmcType == kMbc5;
}

} // namespace

SavePlan save_plan(const DumpRequest &request) {
    const int mmcType = request.type;
    SavePlan plan;
    plan.setSize(mmcType == kMbc2 ? kMbc2Ram : request.ramSize, kRamBank);
    if (!banked(mmcType) && plan.size > kRamBank) {
        plan.refusal = QT_TR_NOOP("A Game Boy cartridge without a bank controller has at most 8 KiB of "
                                  "save RAM.");
        return plan;
    }
    plan.select = [mmcType](CartridgeLink &link) {
        return select(link) && link.send(gb_bus_write(0x0000, 0x0A)) &&
               (mmcType != kMbc1 || link.send(gb_bus_write(0x6000, 0x01)));
    };
    plan.readUnit = [mmcType](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                              std::uint32_t length) {
        const auto bank = static_cast<std::uint8_t>(offset / kRamBank);
        return (!banked(mmcType) || link.send(gb_bus_write(0x4000, bank))) &&
               link.read(kRamWindow + offset % kRamBank, destination, length);
    };
    plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
        return gb_bus_write(static_cast<std::uint16_t>(kRamWindow + offset % kRamBank), value);
    };
    if (banked(mmcType)) {
        plan.writeBank = kRamBank;
        plan.showBank = [](std::uint32_t bank) {
            return gb_bus_write(0x4000, static_cast<std::uint8_t>(bank));
        };
    }
    if (mmcType == kMbc2)
        plan.cellBits = 0x0F;
    plan.clockFooter = mmcType == kMbc3;
    // Each write is sent even when the one before it failed: the RAM disable comes last.
    plan.finish = [mmcType](CartridgeLink &link) {
        const bool mode = mmcType != kMbc1 || link.send(gb_bus_write(0x6000, 0x00));
        return link.send(gb_bus_write(0x0000, 0x00)) && mode;
    };
    return plan;
}

} // namespace pantograb::gb
