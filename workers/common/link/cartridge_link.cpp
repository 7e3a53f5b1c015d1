/*
 * Wraps the reader's link for one run. Each send or read first asks whether a cancel was
 * requested, when the link stops on one, then compares the byte count the device reports with the
 * count asked for. The first failure leaves one message in failure_: the reader's own trouble
 * (gone, or its files not what a reader has) when device_problem reports one, else a text saying
 * what failed. Later failures keep that first message. window_shows builds on read to compare a
 * window with the bytes expected there.
 */
#include "cartridge_link.h"

#include "device_link.h"

#include <cstring>

namespace pantograb {

bool CartridgeLink::canceled() {
    if (!stopWhenCanceled_ || !io_.cancelRequested())
        return false;
    // A cancel after an earlier failure keeps that failure's message, not this one.
    if (failure_.isEmpty())
        failure_ = io_.tr("Info canceled.");
    return true;
}

namespace {

// These texts are only marked here; reader_problem_line translates them through io.tr. Regular and
// Other fall to the general wording below.
const char *kind_text(platform::FileKind kind) {
    switch (kind) {
    case platform::FileKind::Link:
        return QT_TR_NOOP("a symbolic link");
    case platform::FileKind::Folder:
        return QT_TR_NOOP("a folder");
    case platform::FileKind::Fifo:
        return QT_TR_NOOP("a FIFO");
    case platform::FileKind::Device:
        return QT_TR_NOOP("a device");
    case platform::FileKind::OtherDrive:
        return QT_TR_NOOP("on another drive");
    case platform::FileKind::Linked:
        return QT_TR_NOOP("a file with more than one name (a hard link)");
    case platform::FileKind::Regular:
    case platform::FileKind::Other:
        break;
    }
    return QT_TR_NOOP("not a regular file");
}

} // namespace

QString reader_problem_line(const WorkerIo &io) {
    const DeviceProblem problem = device_problem();
    switch (problem.trouble) {
    case DeviceProblem::Trouble::Gone:
        return io.tr("The reader stopped answering: was it unplugged?");
    case DeviceProblem::Trouble::NotAFile:
        return io.tr("The reader's files are not what a reader has: %1 is %2.")
            .arg(QString::fromStdString(problem.name), io.tr(kind_text(problem.found)));
    case DeviceProblem::Trouble::None:
        break;
    }
    return QString();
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
    // A zero length never counts as sent, so an empty list of sectors fails.
    if (length > 0 && written == static_cast<int>(length))
        return true;
    if (failure_.isEmpty())
        failure_ = reader_problem_line(io_);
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
    // The read always starts at window offset 0; `address` only goes into the message.
    const int got = read_window(0, destination, static_cast<int>(length));
    return check(got, length, QT_TR_NOOP("Can not read the cartridge at address 0x%1 (%2 of %3 bytes)."),
                 address);
}

bool CartridgeLink::check(int got, std::uint32_t length, const char *where, std::uint32_t position) {
    if (got == static_cast<int>(length))
        return true;
    if (failure_.isEmpty())
        failure_ = reader_problem_line(io_);
    if (failure_.isEmpty())
        failure_ = io_.tr(where).arg(position, 0, 16).arg(got).arg(length);
    return false;
}

std::optional<bool> window_shows(CartridgeLink &link, std::uint32_t offset, const std::uint8_t *expected,
                                 std::uint32_t length) {
    AlignedBuffer seen(length);
    // nullopt when no buffer could be had or the read failed, so a caller can tell a failed read
    // from bytes that differ.
    if (!seen || !link.read(offset, seen.data(), length))
        return std::nullopt;
    return std::memcmp(seen.data(), expected, length) == 0;
}

} // namespace pantograb
