#include "platform.h"
#include "save_files.h"

#include <atomic>
#include <random>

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

std::string temporaryName(const std::string &name) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, int(sizeof kDigits) - 2);
    std::string temporary = name + '.';
    for (int i = 0; i < 6; ++i)
        temporary += kDigits[digit(random)];
    return temporary;
}

} // namespace pantograb::platform
