// The device link as a worker uses it: commands and window reads whose failures are
// recorded, so that a run can stop and say what failed instead of using stale bytes.
//
// Thread use: one worker thread, under the device lock.
#pragma once

#include "worker_io.h"

#include <QString>

#include <cstdint>
#include <mutex>

namespace pantograb {

class CartridgeLink {
public:
    explicit CartridgeLink(const WorkerIo &io)
        : io_(io) {}

    // Takes the result of a command builder; false when the sector was not written whole.
    bool send(int written);

    // Reads `length` bytes at window offset `offset`; false unless all of them arrived.
    bool read(std::uint32_t offset, std::uint8_t *destination, std::uint32_t length);

    // For a port whose window starts where a command set it (GBA): reads `length` bytes at
    // window offset 0 that hold the cartridge bytes from `address` on; a failure names
    // that address.
    bool readAddressed(std::uint32_t address, std::uint8_t *destination, std::uint32_t length);

    bool failed() const { return !failure_.isEmpty(); }
    // The log line that says what failed and where; empty while nothing failed.
    const QString &failure() const { return failure_; }

private:
    bool check(int got, std::uint32_t length, const char *where, std::uint32_t position);

    const WorkerIo &io_;
    QString failure_;
};

// Holds the device for a whole run: waits while another run uses it, clears the
// worker's cancel flag once the device is its own.
class DeviceRun {
public:
    explicit DeviceRun(std::atomic<int> &cancelFlag);

private:
    std::lock_guard<std::mutex> hold_;
};

// The opening of every Info run: finds the device and logs the device lines, or logs
// "Can not open dump device." and returns false.
bool open_info(const WorkerIo &io);

// The opening of every Dump run: finds the device, or logs "Can not open dump device.",
// emits set_progress(1, 1) and error(0), and returns false.
bool open_dump(const WorkerIo &io);

// Ends a failed Dump run after its reason was logged: set_progress(1, 1), error(0).
void fail_dump(const WorkerIo &io);

} // namespace pantograb
