// Tells a front end when a run that was asked to stop waits for a reader that does not answer:
// no read of the window and no command write has returned for the patience time. A run that
// is still busy (putting a save back takes seconds at a reader's speed) never counts as
// waiting, however long it takes.
//
// Thread use: the front end's own thread.
#pragma once

#include <cstdint>

namespace pantograb {

class ReaderPatience {
public:
    // How long no operation may return before the run counts as waiting.
    static constexpr std::int64_t kPatienceMs = 1000;

    // The stop was asked at `nowMs` (any steady clock in milliseconds); a stop asked again before
    // reset() changes nothing.
    void start(std::int64_t nowMs);
    // True once per start: the first time it is asked after no operation returned for the
    // patience time.
    bool runsOut(std::int64_t nowMs);
    bool started() const { return started_; }
    // The run ended: the next stop asked starts anew.
    void reset() { started_ = false; }

private:
    bool started_ = false;
    bool said_ = false;
    std::uint64_t operations_ = 0;
    std::int64_t since_ = 0;
};

} // namespace pantograb
