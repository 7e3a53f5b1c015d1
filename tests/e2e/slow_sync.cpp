// Preloaded into pantograb-cli by the tests whose saves must wait for their disk, as they do
// on a slow drive: fdatasync (a file's bytes) waits PANTOGRAB_TEST_FDATASYNC_MS milliseconds
// and fsync (a folder's names) PANTOGRAB_TEST_FSYNC_MS, before they do their work.
#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

void wait_for(const char *variable) {
    const char *value = std::getenv(variable);
    if (!value)
        return;
    const long ms = std::strtol(value, nullptr, 10);
    timespec wait{ms / 1000, ms % 1000 * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

using SyncCall = int (*)(int);

SyncCall next(const char *name) {
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fdatasync(int fd) {
    static const SyncCall real = next("fdatasync");
    wait_for("PANTOGRAB_TEST_FDATASYNC_MS");
    return real(fd);
}

extern "C" int fsync(int fd) {
    static const SyncCall real = next("fsync");
    wait_for("PANTOGRAB_TEST_FSYNC_MS");
    return real(fd);
}
