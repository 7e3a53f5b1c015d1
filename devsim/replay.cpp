/*
 * Serves device-file accesses from a Record, step by step, in place of a reader. Each read must
 * match the current Read step's file and continue at its offset; it gets the recorded bytes, or a
 * blank or filler run when none were kept. Writes to CMD.CMD are buffered, and each sector they
 * complete must equal the current Command step, while a recorded failed open makes the same open
 * fail. step_ indexes the current step, consumed_ counts what a split read has asked for so far,
 * and next() moves on. The first access that does not match departs: it is reported once through
 * say_, and every later read, write and open fails with EIO.
 */
#include "devsim/replay.h"

#include "devsim/checksums.h"
#include "devsim/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace devsim {

namespace {

std::string hexNumber(std::uint64_t value) {
    char text[24];
    // Upper-case digits after "0x": 4096 gives "0x1000".
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

std::string describeRead(DeviceFile file, std::uint64_t offset, std::size_t length) {
    return std::string("read of ") + deviceFileName(file) + " at " + hexNumber(offset) + ", " +
           std::to_string(length) + " bytes";
}

// Names the command when its code is known, otherwise the code in hex, and lists the fields as
// name=0xValue; an unframed sector shows decodeSector's reason.
std::string describeSector(const std::uint8_t *sector) {
    const DecodedSector decoded = decodeSector(sector);
    std::string text = "command ";
    if (!decoded.framed)
        return text + "sector that is not framed (" + decoded.problem + ")";
    text += decoded.command ? decoded.command->name : "code " + hexNumber(decoded.code);
    std::string fields;
    for (const auto &field : decoded.fields)
        fields += (fields.empty() ? "" : ", ") + field.first + "=" + hexNumber(field.second);
    return fields.empty() ? text : text + " (" + fields + ")";
}

// The filler of a read whose bytes the record does not hold: the same for the same CRC-32, so
// that two reads that agreed agree again and two that differed differ.
std::uint8_t fillerByte(std::uint32_t crc, std::uint64_t at) {
    // Depends only on the CRC and the position in the read, so serving a step again, or a part of
    // it, gives the same bytes, and reads with different CRCs get different runs.
    std::uint32_t x =
        crc ^ (static_cast<std::uint32_t>(at) * 0x9E3779B1u) ^ static_cast<std::uint32_t>(at >> 32);
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return static_cast<std::uint8_t>(x);
}

// The byte every delivered byte held, when the CRC-32 says the read was blank (0x00 or 0xFF).
int blankByte(const RecordStep &step) {
    // The CRC-32 of an all-0xFF or all-0x00 run depends only on its length, so each (length, byte)
    // pair is computed once and kept for every replay in the process, under this function's own
    // lock.
    static std::map<std::pair<std::size_t, int>, std::uint32_t> known;
    static std::mutex mutex;
    std::lock_guard<std::mutex> hold(mutex);
    // 0xFF is tried first; a CRC that matches neither run gives -1, and the caller falls back to
    // the filler.
    for (const int byte : {0xFF, 0x00}) {
        const auto key = std::make_pair(std::size_t(step.got), byte);
        auto it = known.find(key);
        if (it == known.end()) {
            const std::vector<std::uint8_t> run(std::size_t(step.got), std::uint8_t(byte));
            it = known.emplace(key, crc32(run.data(), run.size())).first;
        }
        if (it->second == step.crc32)
            return byte;
    }
    return -1;
}

} // namespace

std::string describeStep(const RecordStep &step) {
    switch (step.kind) {
    case RecordStep::Kind::Read:
        return describeRead(step.file, step.offset, step.length);
    case RecordStep::Kind::Command:
        return describeSector(step.sector.data());
    case RecordStep::Kind::Open:
        break;
    }
    return std::string("open of ") + deviceFileName(step.file);
}

Replay::Replay(Record record, std::function<void(const std::string &)> say)
    : record_(std::move(record))
    , say_(std::move(say)) {}

const RecordStep *Replay::current() const {
    return step_ < record_.steps.size() ? &record_.steps[step_] : nullptr;
}

void Replay::next() {
    ++step_;
    consumed_ = 0;
}

// The message numbers steps from 1 and names the record line, or says that the record had ended.
// Returning -EIO lets callers pass the result straight on.
long long Replay::depart(const std::string &received) {
    if (!departed_) {
        departed_ = true;
        const RecordStep *expected = current();
        const std::string where = "step " + std::to_string(step_ + 1) +
                                  (expected ? " (record line " + std::to_string(expected->line) + ")" : "");
        say_("replay departs at " + where + ": expected " +
             (expected ? describeStep(*expected) : std::string("the end of the record")) + "; received " +
             received);
    }
    return -EIO;
}

long long Replay::serve(const RecordStep &step, std::uint64_t offset, std::uint8_t *into,
                        std::size_t length) {
    // `from` is the position within the recorded read, and count is capped by what that read
    // delivered. A step at 0x1000 of length 0x800 that got 0x600, asked for 0x400 at 0x1400, gives
    // from 0x400 and count min(0x400, 0x200) = 0x200; at or past `got` the count is 0.
    const std::uint64_t from = offset - step.offset;
    const std::uint64_t got = std::uint64_t(step.got);
    const std::size_t count = from >= got ? 0 : std::size_t(std::min<std::uint64_t>(length, got - from));
    if (step.hasBytes) {
        std::memcpy(into, step.bytes.data() + from, count);
    } else {
        const int blank = blankByte(step);
        for (std::size_t i = 0; i < count; ++i)
            into[i] = blank >= 0 ? std::uint8_t(blank) : fillerByte(step.crc32, from + i);
    }
    return static_cast<long long>(count);
}

long long Replay::read(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (departed_)
        return -EIO;
    const RecordStep *step = current();
    // A read the system split continues where its last part ended.
    if (!step || step->kind != RecordStep::Kind::Read || step->file != file ||
        offset != step->offset + consumed_ || consumed_ + length > step->length)
        return depart(describeRead(file, offset, length));
    // A recorded failure is reproduced: the step is used up and the read fails with EIO without
    // departing.
    if (step->got < 0) {
        next();
        return -EIO;
    }
    const long long served = serve(*step, offset, static_cast<std::uint8_t *>(destination), length);
    consumed_ += length;
    // The step ends once its whole length has been asked for, or when a part was served short, so
    // the next access is matched against the next step. A 0x800 read split into two 0x400 parts
    // moves on after the second part.
    if (consumed_ >= step->length || served < static_cast<long long>(length))
        next();
    return served;
}

long long Replay::command(const std::uint8_t *sector) {
    const RecordStep *step = current();
    // The sector is compared byte for byte, its CRC-16 included.
    if (!step || step->kind != RecordStep::Kind::Command ||
        !std::equal(step->sector.begin(), step->sector.end(), sector))
        return depart(describeSector(sector));
    // A recorded failed write uses up its step and fails with EIO.
    const bool failed = step->written < 0;
    next();
    return failed ? -EIO : 0;
}

long long Replay::write(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (departed_)
        return -EIO;
    // Writes to the info block or the data window are refused with EACCES and do not depart.
    if (file != DeviceFile::Command)
        return -EACCES;
    if (offset == 0)
        commandFile_.clear();
    if (offset + length > commandFile_.size())
        commandFile_.resize(std::size_t(offset + length));
    std::memcpy(commandFile_.data() + offset, source, length);
    // Runs every whole sector these bytes reach, from the start of the sector holding `offset` to
    // the last one that ends within this write. 0x300 bytes at 0x100 run the sectors at 0 and
    // 0x200, and a sector still partial waits for the write that completes it. The first sector
    // that fails stops the rest with EIO.
    for (std::uint64_t at = offset / kSectorSize * kSectorSize; at + kSectorSize <= offset + length;
         at += kSectorSize) {
        if (command(commandFile_.data() + at) < 0)
            return -EIO;
    }
    return static_cast<long long>(length);
}

int Replay::open(DeviceFile file) {
    std::lock_guard<std::mutex> hold(mutex_);
    if (departed_)
        return -EIO;
    const RecordStep *step = current();
    // An open that the record shows failing fails again and uses up its step; any other open
    // consumes no step.
    if (step && step->kind == RecordStep::Kind::Open && step->file == file) {
        next();
        return -EIO;
    }
    if (file == DeviceFile::Command)
        commandFile_.clear();
    return 0;
}

std::uint64_t Replay::size(DeviceFile file) const {
    std::lock_guard<std::mutex> hold(mutex_);
    // The info block and the data window keep the reader's fixed sizes; CMD.CMD is as long as what
    // was written since it was last emptied.
    switch (file) {
    case DeviceFile::Info:
        return Reader::kInfoFileSize;
    case DeviceFile::Window:
        return Reader::kWindowSize;
    case DeviceFile::Command:
        break;
    }
    return commandFile_.size();
}

bool Replay::departed() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return departed_;
}

// The number of steps used up, failed ones included.
std::size_t Replay::served() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return step_;
}

// Three outcomes: a departure at a step numbered from 1, every step served, or a client that
// stopped early, in which case the next step is named.
std::string Replay::summary() const {
    std::lock_guard<std::mutex> hold(mutex_);
    const std::size_t total = record_.steps.size();
    if (departed_)
        return "replay stopped at step " + std::to_string(step_ + 1) + " of " + std::to_string(total);
    if (step_ == total)
        return "replay served every one of the " + std::to_string(total) + " steps";
    return "replay ended after step " + std::to_string(step_) + " of " + std::to_string(total) +
           ": the client asked for fewer operations than the record holds; next: " +
           describeStep(record_.steps[step_]);
}

} // namespace devsim
