// The temporary files of the save under way (a file and its companion), recorded so that a
// signal handler can remove them: a path is written before its flag is raised and not touched
// again until the flag is down.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace pantograb::platform {

template <typename Char, std::size_t kLongest> class PendingFiles {
public:
    // The slot that records `path`, or -1 when it cannot be recorded.
    int remember(const std::basic_string<Char> &path) {
        if (path.size() >= kLongest)
            return -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (pending_[slot].load())
                continue;
            path.copy(paths_[slot], path.size());
            paths_[slot][path.size()] = Char();
            pending_[slot].store(true);
            return slot;
        }
        return -1;
    }

    void forget(int slot) {
        if (slot >= 0)
            pending_[slot].store(false);
    }

    // Calls `remove` with each recorded path, which is forgotten. Async-signal-safe when
    // `remove` is.
    template <typename Remove> void removeAll(Remove remove) noexcept {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (pending_[slot].exchange(false))
                remove(paths_[slot]);
        }
    }

private:
    static constexpr int kSlots = 2;
    static_assert(std::atomic<bool>::is_always_lock_free, "the flag is read in a signal handler");

    Char paths_[kSlots][kLongest] = {};
    std::atomic<bool> pending_[kSlots] = {};
};

} // namespace pantograb::platform
