#include "sms_save.h"

#include "sms_cartridge.h"

#include <cstring>

namespace pantograb::sms {

namespace {

constexpr std::uint32_t kSlot2 = 0x8000;
constexpr std::uint8_t kRamBank0 = 0x08;
constexpr std::uint8_t kRamBank1 = 0x0C;

// True when `save` is its first `period` bytes over and over.
bool repeats(const std::uint8_t *save, std::uint32_t size, std::uint32_t period) {
    for (std::uint32_t at = period; at < size; at += period)
        if (std::memcmp(save, save + at, std::min(period, size - at)) != 0)
            return false;
    return true;
}

// 0xFFFC: bit 3 gives slot 2 to the RAM, bit 2 picks its bank.
Sector show_ram_bank(std::uint32_t bank) {
    return sms_bus_write(0xFFFC, bank == 0 ? kRamBank0 : kRamBank1);
}

} // namespace

std::uint32_t kept_save_bytes(const std::uint8_t *save, std::uint32_t size) {
    for (std::uint32_t period : {kBank / 2, kBank})
        if (period < size && repeats(save, size, period))
            return period;
    return size;
}

SavePlan save_plan(const DumpRequest &) {
    SavePlan plan;
    plan.size = kSaveRamArea;
    plan.unit = kBank;
    plan.checkDevice = check_device_for_dump;
    plan.select = select_for_dump;
    plan.readUnit = [](CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                       std::uint32_t length) {
        return link.send(show_ram_bank(offset / kBank)) &&
               link.read(kSlot2 + offset % kBank, destination, length);
    };
    plan.writeBank = kBank;
    plan.showBank = show_ram_bank;
    plan.writeByte = [](std::uint32_t offset, std::uint8_t value) {
        return sms_bus_write(kSlot2 + offset % kBank, value);
    };
    plan.smallestFile = kBank / 2;
    plan.finish = [](CartridgeLink &link) { return link.send(sms_bus_write(0xFFFC, 0x00)); };
    plan.kept = kept_save_bytes;
    return plan;
}

} // namespace pantograb::sms
