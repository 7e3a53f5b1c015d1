#include "sms_cartridge.h"

#include "banked_read.h"
#include "device_link.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>

namespace pantograb::sms {

namespace {

constexpr std::size_t kVersionAt = 12;

constexpr Command kBus = Command::sms_bus_write;

// A dump above 48 KiB reads two banks at a time: slot 1 shows bank b, slot 2 bank b + 1,
// and the window reads both as 32 KiB from 0x4000. Slot 0 keeps bank 0.
constexpr BankedRead kBankPairs{
    2 * kBank, 0, 0x4000, 2 * kBank - 1, {{kBus, 0xFFFE, 0, 0xFF, 2, 0}, {kBus, 0xFFFF, 0, 0xFF, 2, 1}}};

bool read_pair(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset, std::uint32_t length) {
    return read_banked(link, kBankPairs, destination, offset, length);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Slots 0-2 show banks 0-2, as the console leaves them for a game that never switches.
bool show_first_banks(CartridgeLink &link) {
    return link.send(sms_bus_write(0xFFFD, 0)) && link.send(sms_bus_write(0xFFFE, 1)) &&
           link.send(sms_bus_write(0xFFFF, 2));
}

bool refuse_without_prefix(const WorkerIo &io, const std::string &deviceInfo) {
    if (has_firmware_prefix(deviceInfo))
        return true;
    io.log(io.tr("Device not support:") + QString::fromUtf8(deviceInfo.c_str()));
    return false;
}

} // namespace

bool has_firmware_prefix(const std::string &deviceInfo) {
    return deviceInfo.compare(0, sizeof kFirmwarePrefix - 1, kFirmwarePrefix) == 0;
}

int firmware_version(const std::string &deviceInfo) {
    if (deviceInfo.size() <= kVersionAt)
        return 0;
    const char *c = deviceInfo.c_str() + kVersionAt;
    while (is_blank(*c))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    long long value = 0;
    for (; *c >= '0' && *c <= '9'; ++c)
        value = std::min<long long>(value * 10 + (*c - '0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int>(value);
}

bool check_device_for_info(const WorkerIo &io) {
    const std::string info = device_info();
    if (!refuse_without_prefix(io, info))
        return false;
    if (firmware_version(info) >= kSmsSelectFirmware)
        return true;
    io.say("Device only support:GEN_PCB02_FW310 or newer");
    return false;
}

bool check_device_for_dump(const WorkerIo &io) {
    return refuse_without_prefix(io, device_info());
}

bool select_for_info(CartridgeLink &link) {
    return link.send(sms_select()) && show_first_banks(link);
}

bool select_for_dump(CartridgeLink &link) {
    const bool older = firmware_version(device_info()) < kSmsSelectFirmware;
    return link.send(older ? md_select() : sms_select()) && link.send(sms_bus_write(0xFFFC, 0)) &&
           show_first_banks(link);
}

bool read_area(CartridgeLink &link, std::uint8_t *destination, std::uint32_t address, std::uint32_t length) {
    return link.read(address, destination, length);
}

DumpPlan dump_plan(int romSize) {
    DumpPlan plan;
    plan.checkDevice = check_device_for_dump;
    plan.select = select_for_dump;
    if (romSize <= static_cast<int>(kSlots)) {
        plan.unit = kBank;
        plan.progress = DumpPlan::Progress::BytesDone;
        plan.readUnit = read_area;
        plan.extent = kSlots;
    } else {
        plan.unit = kBankPairs.unit;
        plan.progress = DumpPlan::Progress::UnitStart;
        plan.readUnit = read_pair;
        const auto size = static_cast<std::uint32_t>(romSize);
        plan.extent = (size + kBankPairs.unit - 1) / kBankPairs.unit * kBankPairs.unit;
    }
    return plan;
}

} // namespace pantograb::sms
