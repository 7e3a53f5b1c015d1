#include "cartridge_link.h"

#include "commands.h"
#include "device_link.h"

namespace pantograb {

bool CartridgeLink::send(int written) {
    if (written == static_cast<int>(kSectorSize))
        return true;
    if (failure_.isEmpty())
        failure_ = io_.tr("Can not send a command to the device.");
    return false;
}

bool CartridgeLink::read(std::uint32_t offset, std::uint8_t *destination, std::uint32_t length) {
    const int got = read_window(static_cast<int>(offset), destination, static_cast<int>(length));
    return check(got, length,
                 QT_TR_NOOP("Can not read the cartridge at window offset 0x%1 (%2 of %3 bytes)."), offset);
}

bool CartridgeLink::readAddressed(std::uint32_t address, std::uint8_t *destination, std::uint32_t length) {
    const int got = read_window(0, destination, static_cast<int>(length));
    return check(got, length, QT_TR_NOOP("Can not read the cartridge at address 0x%1 (%2 of %3 bytes)."),
                 address);
}

bool CartridgeLink::check(int got, std::uint32_t length, const char *where, std::uint32_t position) {
    if (got == static_cast<int>(length))
        return true;
    if (failure_.isEmpty())
        failure_ = io_.tr(where).arg(position, 0, 16).arg(got).arg(length);
    return false;
}

DeviceRun::DeviceRun(std::atomic<int> &cancelFlag)
    : hold_(device_lock()) {
    cancelFlag.store(0);
}

bool open_info(const WorkerIo &io) {
    if (!find_device(remembered_device())) {
        io.say("Can not open dump device.");
        return false;
    }
    io.say("--Device information--");
    io.log(io.tr("Driver label: ") + QString::fromUtf8(volume_label().c_str()));
    io.log(io.tr("Device firmware: ") + QString::fromUtf8(device_info().c_str()));
    io.log(QStringLiteral("\r\n"));
    return true;
}

bool open_dump(const WorkerIo &io) {
    if (find_device(remembered_device()))
        return true;
    io.say("Can not open dump device.");
    fail_dump(io);
    return false;
}

void fail_dump(const WorkerIo &io) {
    io.progress(1, 1);
    io.outcome(0);
}

} // namespace pantograb
