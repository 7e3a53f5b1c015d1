// Where a save restore stands, kept where an ending that cannot wait for the run finds it: a
// second stop signal, which ends the program at once, or a window that asks before it closes.
// The run moves the note from stage to stage; what the note says is what the save RAM is
// known to hold at that moment, the backup's path with it once the backup is saved.
//
// Thread use: one restore at a time writes the note (the worker's thread); restore_state_text
// and restore_writing may run anywhere, a signal handler included (async-signal-safe).
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace pantograb {

// What the save RAM holds, as far as the run knows.
enum class RamPhase : int {
    None,      // no restore has run
    Untouched, // nothing was written: the RAM holds its old save
    Probe,     // its first byte is being tested (changed and put back)
    Write,     // the file is being written at `offset`
    ReadBack,  // the file was written, its read-backs have not proven it yet
    Proven,    // both read-backs equal the file; the run has not ended
    PutBack,   // the old save is being written back at `offset`
    Restored,  // the old save was put back and read back
    Neither,   // the run ended with the RAM holding neither, from `offset`
    Written,   // the run ended with the RAM holding the file, proven
};

// A restore's note for as long as it lives: made when the run starts (nothing written), moved
// through its stages, and left with the run's last state when it is destroyed, so that a signal
// after the run still finds what it left.
class RestoreNote {
public:
    RestoreNote();
    ~RestoreNote();
    RestoreNote(const RestoreNote &) = delete;
    RestoreNote &operator=(const RestoreNote &) = delete;

    void set(RamPhase phase, std::uint32_t offset = 0);
    // The backup is saved at `path`: every later state names it.
    void backupSaved(const QString &path);
    // The state the run ended with, kept after the note is gone.
    void ended(RamPhase phase, std::uint32_t offset = 0) { set(phase, offset); }
};

// The note's state as one English line without its line break, such as "the save RAM holds
// neither the old save nor the file: ...; the old save is in its backup: /x/a.sav", into `out`
// (cut to `size` - 1 bytes and ended with a zero). Returns its length: 0 when no restore ran
// in this process. Async-signal-safe.
std::size_t restore_state_text(char *out, std::size_t size) noexcept;

// Whether a restore under way may have changed the save RAM and not yet put it right: from its
// write test to the end of a put-back. Async-signal-safe.
bool restore_writing() noexcept;

} // namespace pantograb
