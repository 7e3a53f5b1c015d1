#include "platform.h"

#include <atomic>

namespace pantograb::platform {

namespace {
std::atomic<Platform *> installed{nullptr};
}

Platform &current() {
    Platform *p = installed.load();
    return p ? *p : systemPlatform();
}

void install(Platform *platform) {
    installed.store(platform);
}

} // namespace pantograb::platform
