// The device link as a worker uses it: commands and window reads whose failures are
// recorded, so that a run can stop and say what failed instead of using stale bytes.
//
// Thread use: one worker thread, under the device lock.
#pragma once

#include "commands.h"
#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pantograb {

class CartridgeLink {
public:
    explicit CartridgeLink(const WorkerIo &io)
        : io_(io) {}

    // Sends one command sector; false when it was not written whole.
    bool send(const Sector &sector);
    // Sends several sectors in one write; false unless all were written.
    bool send(const std::vector<Sector> &sectors);

    // Reads `length` bytes at window offset `offset`; false unless all of them arrived.
    bool read(std::uint32_t offset, std::uint8_t *destination, std::uint32_t length);

    // For a port whose window starts where a command set it (GBA): reads `length` bytes at
    // window offset 0 that hold the cartridge bytes from `address` on; a failure names
    // that address.
    bool readAddressed(std::uint32_t address, std::uint8_t *destination, std::uint32_t length);

    // From now on every command and read first asks whether the run was cancelled, and
    // fails without touching the device when it was: how a run whose reads are short
    // probes (Info) stops between them.
    void stopWhenCanceled() { stopWhenCanceled_ = true; }

    bool failed() const { return !failure_.isEmpty(); }
    // The log line that says what failed and where; empty while nothing failed.
    const QString &failure() const { return failure_; }

private:
    bool sent(int written, std::size_t length);
    bool check(int got, std::uint32_t length, const char *where, std::uint32_t position);
    bool canceled();

    const WorkerIo &io_;
    QString failure_;
    bool stopWhenCanceled_ = false;
};

// The line that says what the device link found wrong with the reader when an access failed:
// "The reader stopped answering: was it unplugged?" for a reader that is gone, or "The
// reader's files are not what a reader has: NAME is KIND." Empty when the link found nothing
// of its own (the reader answered with an error), so that the caller says where it failed.
QString reader_problem_line(const WorkerIo &io);

// Reads `length` bytes at window offset `offset` and tells whether they are `expected`: how a
// size probe sees where the cartridge repeats. None when the read failed.
std::optional<bool> window_shows(CartridgeLink &link, std::uint32_t offset, const std::uint8_t *expected,
                                 std::uint32_t length);

// Reads cartridge bytes [offset, offset + length) into `destination`. False when a command
// or a read failed; the link says which.
using ReadRoutine = std::function<bool(CartridgeLink &link, std::uint8_t *destination, std::uint32_t offset,
                                       std::uint32_t length)>;

// Sends a console's select commands; false when one was not written.
using SelectStep = std::function<bool(CartridgeLink &link)>;

// Tests the found device before the first command is sent: false when its port cannot serve
// the console, after logging why.
using DeviceCheck = std::function<bool(const WorkerIo &io)>;

} // namespace pantograb
