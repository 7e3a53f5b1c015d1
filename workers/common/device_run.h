// The device lock as a run holds it.
#pragma once

#include <atomic>
#include <mutex>

namespace pantograb {

// Holds the device for a whole run: waits while another run uses it, then clears the
// worker's cancel flag (when there is one), so that only a request made during this run
// counts.
class DeviceRun {
public:
    explicit DeviceRun(std::atomic<int> *cancelFlag);

private:
    std::lock_guard<std::mutex> hold_;
};

} // namespace pantograb
