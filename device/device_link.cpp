#include "device_link.h"

#include "platform/platform.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#else
#include <sys/mman.h>
#endif

namespace pantograb {

namespace {

constexpr std::size_t kBounceLength = 2048;
constexpr unsigned kSectorRound = 1024;

struct State {
    std::string remembered;
    bool accepted = false;
    std::string label;
    char info[kDeviceInfoLength + 1] = {};
    std::string explicitRoot;
    bool explicitFromEnv = false;
    // The data window a run holds open (claim_window), else kNoFile.
    platform::FileHandle window = platform::kNoFile;
    bool claimed = false;
};

State &state() {
    static State s;
    return s;
}

// The environment variable is read once, so a test may still override it.
const std::string &explicit_root() {
    State &s = state();
    if (!s.explicitFromEnv) {
        s.explicitFromEnv = true;
        if (const char *env = std::getenv("PANTOGRAB_DEVICE"))
            s.explicitRoot = env;
    }
    return s.explicitRoot;
}

// From this size up, POSIX buffers are mapped with their pages populated in one call. Touching
// a fresh page costs a fault each, and on a virtual machine 8192 of them (a 32 MiB image) took
// longer than reading the cartridge's bytes from the emulator.
constexpr std::size_t kMapFrom = std::size_t{1} << 20;

// Windows has no aligned_alloc; its own pair frees with a function of its own.
void *aligned_allocate(std::size_t size) {
#ifdef _WIN32
    return _aligned_malloc(size, platform::kBufferAlignment);
#else
    return std::aligned_alloc(platform::kBufferAlignment, size);
#endif
}

// Zero-filled pages, page aligned, or nullptr.
void *map_zeroed(std::size_t size) {
#ifdef _WIN32
    (void)size;
    return nullptr;
#else
    static_assert(platform::kBufferAlignment <= 4096, "mapped pages are aligned to 4096 bytes");
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;
#endif
    void *p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, flags, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
#endif
}

void aligned_release(void *p) {
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}

} // namespace

AlignedBuffer::AlignedBuffer(std::size_t size, std::size_t round) {
    if (round == 0)
        round = 1;
    const std::size_t rounded = (size + round - 1) / round * round;
    const std::size_t allocation = (std::max<std::size_t>(rounded, 1) + platform::kBufferAlignment - 1) /
                                   platform::kBufferAlignment * platform::kBufferAlignment;
    if (allocation >= kMapFrom) {
        if (void *mapped = map_zeroed(allocation)) {
            bytes_ =
                std::unique_ptr<std::uint8_t, Free>(static_cast<std::uint8_t *>(mapped), Free{allocation});
            size_ = rounded;
            return;
        }
    }
    void *p = aligned_allocate(allocation);
    if (!p)
        return;
    std::memset(p, 0, allocation);
    bytes_.reset(static_cast<std::uint8_t *>(p));
    size_ = rounded;
}

void AlignedBuffer::Free::operator()(std::uint8_t *p) const {
#ifndef _WIN32
    if (mapped != 0) {
        ::munmap(p, mapped);
        return;
    }
#endif
    aligned_release(p);
}

std::mutex &device_lock() {
    static std::mutex m;
    return m;
}

void set_device_root(const std::string &root) {
    explicit_root();
    state().explicitRoot = root;
    reset_device_state();
}

void reset_device_state() {
    release_window();
    State &s = state();
    s.remembered.clear();
    s.accepted = false;
    s.label.clear();
    std::memset(s.info, 0, sizeof s.info);
}

std::string device_root() {
    return state().remembered;
}

std::string remembered_device() {
    const State &s = state();
    return s.accepted ? s.remembered : std::string();
}
std::string volume_label() {
    return state().label;
}
std::string device_info() {
    return std::string(state().info);
}

std::string device_file(const char *name) {
    const std::string &root = state().remembered;
    if (root.empty())
        return std::string();
    return platform::current().filePath(root, name);
}

int probe_drive(const std::string &root) {
    State &s = state();
    if (root != s.remembered)
        release_window();
    // The file paths of the next steps are built from the remembered drive.
    s.remembered = root;
    s.accepted = false;
    platform::Platform &os = platform::current();
    if (root != explicit_root() && !os.isRemovable(root))
        return 0;
    s.label = os.volumeLabel(root);
    std::uint8_t block[kDeviceInfoLength] = {};
    const int got = read_device_info(kDeviceInfoOffset, block, kDeviceInfoLength);
    if (got <= 0)
        return 0;
    std::memset(s.info, 0, sizeof s.info);
    std::memcpy(s.info, block, static_cast<std::size_t>(got));
    s.accepted = true;
    return 1;
}

int find_device(const std::string &remembered) {
    if (!remembered.empty())
        return probe_drive(remembered);
    const std::string root = explicit_root();
    if (!root.empty())
        return probe_drive(root);
    for (const std::string &candidate : platform::current().candidateDrives()) {
        if (probe_drive(candidate))
            return 1;
    }
    return 0;
}

namespace {

// Reads through an open device file; the rules of read_uncached.
int read_open(platform::FileHandle file, std::uint8_t *destination, unsigned length, int offset) {
    if (!destination || offset < 0 || length == 0)
        return 0;
    platform::Platform &os = platform::current();
    const std::uint64_t start = static_cast<std::uint64_t>(offset);
    const bool aligned = reinterpret_cast<std::uintptr_t>(destination) % platform::kBufferAlignment == 0;
    if (length >= kSectorRound && start % kSectorRound == 0 && length % 512 == 0 && aligned) {
        const long long got = os.readAt(file, start, destination, length);
        return got > 0 ? static_cast<int>(got) : 0;
    }
    // Short or unaligned reads go through an aligned bounce buffer covering whole sectors.
    const std::uint64_t base = start / kSectorRound * kSectorRound;
    const std::size_t skip = static_cast<std::size_t>(start - base);
    const std::size_t span =
        std::max(kBounceLength, (skip + length + kSectorRound - 1) / kSectorRound * kSectorRound);
    AlignedBuffer bounce(span);
    if (!bounce)
        return 0;
    const long long got = os.readAt(file, base, bounce.data(), span);
    if (got <= static_cast<long long>(skip))
        return 0;
    const std::size_t delivered = std::min<std::size_t>(length, static_cast<std::size_t>(got) - skip);
    std::memcpy(destination, bounce.data() + skip, delivered);
    return static_cast<int>(delivered);
}

} // namespace

int read_device_info(int offset, std::uint8_t *destination, int length) {
    const std::string path = device_file("D-DRIVER.DMP");
    if (path.empty() || length <= 0)
        return 0;
    return read_uncached(path, destination, static_cast<unsigned>(length), offset);
}

int read_window(int offset, std::uint8_t *destination, int length) {
    if (length <= 0)
        return 0;
    const platform::FileHandle window = state().window;
    if (window != platform::kNoFile)
        return read_open(window, destination, static_cast<unsigned>(length), offset);
    const std::string path = device_file("DUMP.ROM");
    if (path.empty())
        return 0;
    return read_uncached(path, destination, static_cast<unsigned>(length), offset);
}

int read_uncached(const std::string &path, std::uint8_t *destination, unsigned length, int offset) {
    if (!destination)
        return 0;
    platform::Platform &os = platform::current();
    const platform::FileHandle file = os.openUncached(path);
    if (file == platform::kNoFile)
        return 0;
    const int got = read_open(file, destination, length, offset);
    os.closeFile(file);
    return got;
}

WindowClaim claim_window() {
    State &s = state();
    if (s.claimed)
        return WindowClaim::Claimed;
    if (s.window == platform::kNoFile) {
        const std::string path = device_file("DUMP.ROM");
        if (path.empty())
            return WindowClaim::NoWindow;
        s.window = platform::current().openUncached(path);
        if (s.window == platform::kNoFile) {
            // A drive without a readable data window is not the reader after all.
            s.accepted = false;
            return WindowClaim::NoWindow;
        }
    }
    s.claimed = platform::current().tryClaim(s.window, s.remembered);
    return s.claimed ? WindowClaim::Claimed : WindowClaim::InUse;
}

void release_window() {
    State &s = state();
    if (s.window == platform::kNoFile)
        return;
    platform::current().closeFile(s.window);
    s.window = platform::kNoFile;
    s.claimed = false;
}

int write_whole_file(const std::string &path, const std::uint8_t *data, int length) {
    if (path.empty() || !data || length < 0)
        return 0;
    const long long written =
        platform::current().writeWholeFile(path, data, static_cast<std::size_t>(length));
    return written > 0 ? static_cast<int>(written) : 0;
}

int sync_file(int descriptor) {
    return platform::current().syncFile(descriptor) ? 1 : 0;
}

} // namespace pantograb
