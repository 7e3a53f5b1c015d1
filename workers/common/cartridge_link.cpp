#include "cartridge_link.h"

#include "device_link.h"

#include <cstring>

namespace pantograb {

bool CartridgeLink::canceled() {
    if (!stopWhenCanceled_ || !io_.cancelRequested())
        return false;
    if (failure_.isEmpty())
        failure_ = io_.tr("Info canceled.");
    return true;
}

bool CartridgeLink::send(const Sector &sector) {
    if (canceled())
        return false;
    return sent(send_sector(sector), sector.size());
}

bool CartridgeLink::send(const std::vector<Sector> &sectors) {
    if (canceled())
        return false;
    return sent(send_sectors(sectors), sectors.size() * kSectorSize);
}

bool CartridgeLink::sent(int written, std::size_t length) {
    if (length > 0 && written == static_cast<int>(length))
        return true;
    if (failure_.isEmpty())
        failure_ = io_.tr("Can not send a command to the device.");
    return false;
}

bool CartridgeLink::read(std::uint32_t offset, std::uint8_t *destination, std::uint32_t length) {
    if (canceled())
        return false;
    const int got = read_window(static_cast<int>(offset), destination, static_cast<int>(length));
    return check(got, length,
                 QT_TR_NOOP("Can not read the cartridge at window offset 0x%1 (%2 of %3 bytes)."), offset);
}

bool CartridgeLink::readAddressed(std::uint32_t address, std::uint8_t *destination, std::uint32_t length) {
    if (canceled())
        return false;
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

std::optional<bool> window_shows(CartridgeLink &link, std::uint32_t offset, const std::uint8_t *expected,
                                 std::uint32_t length) {
    AlignedBuffer seen(length);
    if (!seen || !link.read(offset, seen.data(), length))
        return std::nullopt;
    return std::memcmp(seen.data(), expected, length) == 0;
}

} // namespace pantograb
