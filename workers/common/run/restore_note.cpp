/*
 * Keeps a save restore's state in process-wide atomics and a fixed path buffer, so
 * restore_state_text and restore_writing can read it in a signal handler without locks or
 * allocation. RestoreNote writes them from the run's thread. set stores an offset, then a phase;
 * backupSaved copies the path once and raises a flag. restore_state_text builds one line from the
 * phase, the offset and, once the flag is up, the path.
 */
#include "restore_note.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstring>

namespace pantograb {

namespace {

std::atomic<int> phase{static_cast<int>(RamPhase::None)};
std::atomic<std::uint32_t> phaseOffset{0};
// The backup's path is written before the flag is raised, and not again while it is up.
std::atomic<bool> backupKnown{false};
char backupPath[4096];
// A lock-free atomic is loaded without any hidden lock; the build stops on a platform where one of
// these is not lock-free.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the note is read in a signal handler");

// Appends to a zero-ended buffer without passing its end; only async-signal-safe calls.
class Line {
public:
    Line(char *out, std::size_t size)
        : out_(out)
        , size_(size) {
        // A zero size writes nothing at all. Any other size leaves a zero-ended string in the
        // buffer, even before anything is appended.
        if (size_ > 0)
            out_[0] = '\0';
    }
    Line &operator<<(const char *text) {
        // Stops one byte short of the end so the zero always fits: with size 8, at most 7
        // characters are kept and the rest of the text is dropped.
        for (; *text != '\0' && length_ + 1 < size_; ++text)
            out_[length_++] = *text;
        if (size_ > 0)
            out_[length_] = '\0';
        return *this;
    }
    Line &hex(std::uint32_t value) {
        char digits[11] = "0x";
        char reversed[8];
        int count = 0;
        // Digits come out lowest first and are then reversed. The do-while gives "0x0" for 0, and
        // 0x1a40 yields reversed "04a1" and then "0x1a40". A 32-bit value has at most 8 digits, so
        // digits never passes its 11 bytes.
        do {
            reversed[count++] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        } while (value != 0);
        for (int i = 0; i < count; ++i)
            digits[2 + i] = reversed[count - 1 - i];
        digits[2 + count] = '\0';
        return *this << digits;
    }
    std::size_t length() const { return length_; }

private:
    char *out_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// "; the old save is in its backup: <path>", or nothing before the backup is saved.
void name_backup(Line &line, const char *words) {
    if (backupKnown.load())
        line << words << backupPath;
}

} // namespace

RestoreNote::RestoreNote() {
    // Cleared before the new run's first state, so a backup saved by an earlier restore is not
    // named by this one.
    backupKnown.store(false);
    set(RamPhase::Untouched);
}

RestoreNote::~RestoreNote() = default;

void RestoreNote::set(RamPhase to, std::uint32_t offset) {
    // The offset first: a reader that sees the new phase sees its offset.
    phaseOffset.store(offset);
    phase.store(static_cast<int>(to));
}

void RestoreNote::backupSaved(const QString &path) {
    const QByteArray bytes = QFile::encodeName(QDir::toNativeSeparators(path));
    // Only the first path is kept. A path that does not fit with its ending zero is dropped,
    // leaving later states without a path.
    if (backupKnown.load() || bytes.size() >= static_cast<int>(sizeof backupPath))
        return;
    // The +1 copies the zero that QByteArray keeps after its data, so backupPath is ended before
    // the flag makes it visible.
    std::memcpy(backupPath, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
    backupKnown.store(true);
}

std::size_t restore_state_text(char *out, std::size_t size) noexcept {
    const auto now = static_cast<RamPhase>(phase.load());
    const std::uint32_t offset = phaseOffset.load();
    // Built before the switch, so even the None case leaves an empty string in out when size is
    // nonzero.
    Line line(out, size);
    constexpr const char *kOldSaveIn = "; the old save is in its backup: ";
    switch (now) {
    case RamPhase::None:
        return 0;
    case RamPhase::Untouched:
        line << "nothing was written to the cartridge: the save RAM holds its old save";
        name_backup(line, "; its backup is: ");
        break;
    case RamPhase::Probe:
        line << "the save RAM's first byte was being tested: the RAM may hold neither the old save nor the "
                "file from offset 0x0";
        name_backup(line, kOldSaveIn);
        break;
    case RamPhase::Write:
        line << "the file was being written at offset ";
        line.hex(offset);
        line << ": the save RAM may hold neither the old save nor the file from there";
        name_backup(line, kOldSaveIn);
        break;
    case RamPhase::ReadBack:
        line << "the file was written to the save RAM, but its read-backs had not proven it: the RAM may "
                "hold neither the old save nor the file";
        name_backup(line, kOldSaveIn);
        break;
    case RamPhase::Proven:
    // Proven and Written say the same about the RAM; only Proven adds that the run's closing
    // commands may not have gone out.
    case RamPhase::Written:
        line << "the save RAM holds the file (both read-backs equal it)";
        if (now == RamPhase::Proven)
            line << ", but the run did not end: the clock and the RAM's disable may not have been sent";
        name_backup(line, kOldSaveIn);
        break;
    case RamPhase::PutBack:
        line << "the old save was being put back at offset ";
        line.hex(offset);
        line << ": the save RAM may hold neither the old save nor the file from there";
        name_backup(line, kOldSaveIn);
        break;
    case RamPhase::Restored:
        line << "the save RAM holds its old save again (read back)";
        name_backup(line, "; its backup is: ");
        break;
    case RamPhase::Neither:
        line << "the run ended with the save RAM holding neither the old save nor the file from offset ";
        line.hex(offset);
        name_backup(line, kOldSaveIn);
        break;
    }
    return line.length();
}

bool restore_writing() noexcept {
    const auto now = static_cast<RamPhase>(phase.load());
    // These are the states in which bytes of the RAM may match neither the old save nor the file.
    // Untouched, Proven, Restored and the two end states are not among them.
    return now == RamPhase::Probe || now == RamPhase::Write || now == RamPhase::ReadBack ||
           now == RamPhase::PutBack;
}

} // namespace pantograb
