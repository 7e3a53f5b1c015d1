#include "reader_patience.h"

#include "device_link.h"

namespace pantograb {

void ReaderPatience::start(std::int64_t nowMs) {
    if (started_)
        return;
    started_ = true;
    said_ = false;
    operations_ = device_operations();
    since_ = nowMs;
}

bool ReaderPatience::runsOut(std::int64_t nowMs) {
    if (!started_ || said_)
        return false;
    const std::uint64_t now = device_operations();
    if (now != operations_) {
        operations_ = now;
        since_ = nowMs;
        return false;
    }
    if (nowMs - since_ < kPatienceMs)
        return false;
    said_ = true;
    return true;
}

} // namespace pantograb
