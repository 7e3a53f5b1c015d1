#include "sms_save.h"

#include "sms_cartridge.h"

namespace pantograb::sms {

namespace {

constexpr std::uint32_t kSlot2 = 0x8000;
constexpr std::uint8_t kRamBank0 = 0x08;
constexpr std::uint8_t kRamBank1 = 0x0C;
// An 8 KiB RAM shows twice in a bank, a 16 KiB one as both banks.
constexpr std::uint32_t kSmallestRam = 0x2000;

// 0xFFFC: bit 3 gives slot 2 to the RAM, bit 2 picks its bank.
Sector show_ram_bank(std::uint32_t bank) {
    return sms_bus_write(0xFFFC, bank == 0 ? kRamBank0 : kRamBank1);
}

} // namespace

SavePlan save_plan(const SaveBoard &) {
    SavePlan plan;
    plan.unit = kBank;
    plan.busExtent = kSaveRamArea;
    plan.busSmallest = kSmallestRam;
    plan.checkDevice = check_device_for_dump;
    plan.select = select_for_dump;
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) {
        return link.send(show_ram_bank(offset % kSaveRamArea / kBank)) &&
               link.read(kSlot2 + offset % kBank, destination, length);
    };
    plan.writeBank = kBank;
    plan.showBank = [](std::uint32_t bank) { return std::vector<Sector>{show_ram_bank(bank)}; };
    plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
        return sms_bus_write(kSlot2 + offset % kBank, value);
    };
    plan.smallestFile = kBank / 2;
    plan.finish = [](CartridgeLink &link) { return link.send(sms_bus_write(0xFFFC, 0x00)); };
    return plan;
}

} // namespace pantograb::sms
