#include "device_run.h"

#include "device_link.h"

namespace pantograb {

DeviceRun::DeviceRun(std::atomic<int> *cancelFlag)
    : hold_(device_lock()) {
    if (cancelFlag)
        cancelFlag->store(0);
}

} // namespace pantograb
