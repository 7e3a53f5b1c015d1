// A recorded run served again: the drive's files answer from the record instead of a cartridge.
// The client must ask for the same operations in the same order: each read of a device file
// (the same file, offset and length; a read the system splits in parts is taken part by part),
// each command sector (the same 512 bytes), each open that failed. A read gives the recorded
// bytes, or, where the record kept only their CRC-32, a filler of the same length (the same
// filler for the same CRC-32, a blank one for a blank read); a recorded failure fails again.
// At the first departure the replay stops answering, as an unplugged reader does, and says at
// which step, what the record expected and what the client asked.
//
// All members may be called from any thread; the replay serialises them.
#pragma once

#include "devsim/record.h"

#include <functional>
#include <mutex>
#include <string>

namespace devsim {

class Replay {
public:
    // `say` hears the departure and the end of the record (one line each, without a newline).
    Replay(Record record, std::function<void(const std::string &)> say);

    const Record &record() const { return record_; }

    // File access as the drive serves it: bytes, or -errno.
    long long read(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length);
    long long write(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length);
    // 0, or -EIO for an open that failed in the record, or once the replay stopped.
    int open(DeviceFile file);
    std::uint64_t size(DeviceFile file) const;

    // Whether the client departed from the record (then every access fails).
    bool departed() const;
    // The steps served, out of all of them.
    std::size_t served() const;
    // What the replay says when the mount ends: every step served, or where the client stopped.
    std::string summary() const;

private:
    const RecordStep *current() const;
    long long depart(const std::string &received);
    void next();
    long long serve(const RecordStep &step, std::uint64_t offset, std::uint8_t *into, std::size_t length);
    long long command(const std::uint8_t *sector);

    mutable std::mutex mutex_;
    Record record_;
    std::function<void(const std::string &)> say_;
    std::size_t step_ = 0;
    std::uint64_t consumed_ = 0; // bytes of the current read already served (a split read)
    bool departed_ = false;
    std::vector<std::uint8_t> commandFile_;
};

// Describes a step as the departure message names it ("read of DUMP.ROM at 0x8000, 2048 bytes").
std::string describeStep(const RecordStep &step);

} // namespace devsim
