#include "device_link.h"

#include "device_recorder.h"
#include "platform/platform.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
    // The drive's folder, held from the examination that found it to the end of the run;
    // every device file is opened in it.
    platform::FileHandle folder = platform::kNoFile;
    // The data window a run holds open (claim_window), else kNoFile.
    platform::FileHandle window = platform::kNoFile;
    bool claimed = false;
    DeviceProblem problem;
};

State &state() {
    static State s;
    return s;
}

std::atomic<DeviceRecorder *> recorder{nullptr};

// Hands an event to the recorder of the run, if one is installed.
void record(DeviceEvent::Kind kind, const char *file, const std::string &error = std::string()) {
    if (DeviceRecorder *r = recorder.load()) {
        DeviceEvent event;
        event.kind = kind;
        event.file = file;
        event.result = -1;
        event.error = error;
        r->deviceEvent(event);
    }
}

// Reads through the platform, and tells the recorder what the system was asked and gave.
long long recorded_read(const char *name, platform::FileHandle file, std::uint64_t offset, std::uint8_t *into,
                        std::size_t length) {
    platform::Platform &os = platform::current();
    DeviceRecorder *r = recorder.load();
    if (!r)
        return os.readAt(file, offset, into, length);
    const auto start = std::chrono::steady_clock::now();
    const long long got = os.readAt(file, offset, into, length);
    DeviceEvent event;
    event.nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    event.kind = DeviceEvent::Kind::Read;
    event.file = name;
    event.offset = offset;
    event.length = length;
    event.result = got;
    event.bytes = into;
    if (got < 0)
        event.error = os.lastErrorText();
    r->deviceEvent(event);
    return got;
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
// longer than reading the cartridge's bytes from the emulator. Populating 32 MiB still takes
// some 15 ms there: a dump's image has its pages on a thread of its own (Pages::AsWritten and
// prefault_pages) while the first units are read.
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
void *map_zeroed(std::size_t size, bool populate) {
#ifdef _WIN32
    (void)size;
    (void)populate;
    return nullptr;
#else
    static_assert(platform::kBufferAlignment <= 4096, "mapped pages are aligned to 4096 bytes");
    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
#ifdef MAP_POPULATE
    if (populate)
        flags |= MAP_POPULATE;
#else
    (void)populate;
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

AlignedBuffer::AlignedBuffer(std::size_t size, std::size_t round, Pages pages) {
    if (round == 0)
        round = 1;
    const std::size_t rounded = (size + round - 1) / round * round;
    const std::size_t allocation = (std::max<std::size_t>(rounded, 1) + platform::kBufferAlignment - 1) /
                                   platform::kBufferAlignment * platform::kBufferAlignment;
    if (allocation >= kMapFrom) {
        if (void *mapped = map_zeroed(allocation, pages == Pages::Now)) {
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

void prefault_pages(const AlignedBuffer &buffer) {
#ifdef MADV_POPULATE_WRITE
    // Page by page as a write would have them, but without writing; a system without it says
    // EINVAL, and the writes have their pages as they come.
    if (buffer && buffer.size() >= kMapFrom)
        ::madvise(buffer.data(), buffer.size(), MADV_POPULATE_WRITE);
#else
    (void)buffer;
#endif
}

std::mutex &device_lock() {
    static std::mutex m;
    return m;
}

void set_device_recorder(DeviceRecorder *r) {
    recorder.store(r);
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
    s.problem = DeviceProblem();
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
    // Every examination opens the drive anew: a run never goes on with a folder held from an
    // earlier one.
    release_window();
    s.remembered = root;
    s.accepted = false;
    s.problem = DeviceProblem();
    platform::Platform &os = platform::current();
    if (root != explicit_root() && !os.isRemovable(root))
        return 0;
    s.folder = os.openFolder(root);
    if (s.folder == platform::kNoFile)
        return 0;
    s.label = os.volumeLabel(root);
    std::uint8_t block[kDeviceInfoLength] = {};
    const int got = read_device_info(kDeviceInfoOffset, block, kDeviceInfoLength);
    if (got <= 0)
        return 0;
    std::memset(s.info, 0, sizeof s.info);
    std::memcpy(s.info, block, static_cast<std::size_t>(got));
    s.accepted = true;
    if (DeviceRecorder *r = recorder.load()) {
        DeviceEvent event;
        event.kind = DeviceEvent::Kind::Found;
        event.label = s.label;
        event.firmware = s.info;
        r->deviceEvent(event);
    }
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
    // What was wrong with some drive of the scan does not make it the reader's problem.
    state().problem = DeviceProblem();
    return 0;
}

DeviceProblem device_problem() {
    return state().problem;
}

namespace {

constexpr const char *kInfoName = "D-DRIVER.DMP";
constexpr const char *kWindowName = "DUMP.ROM";
constexpr const char *kCommandName = "CMD.CMD";

// Reads through an open device file, uncached. Reads of 1024 bytes or more that start at a
// multiple of 1024 go straight into an aligned destination; others go through a bounce buffer
// of whole sectors and may start anywhere. The bytes delivered (fewer at the end of the
// file), or -1 when the system reported an error.
int read_open(const char *name, platform::FileHandle file, std::uint8_t *destination, unsigned length,
              int offset) {
    if (!destination || offset < 0 || length == 0)
        return 0;
    const std::uint64_t start = static_cast<std::uint64_t>(offset);
    const bool aligned = reinterpret_cast<std::uintptr_t>(destination) % platform::kBufferAlignment == 0;
    if (length >= kSectorRound && start % kSectorRound == 0 && length % 512 == 0 && aligned) {
        const long long got = recorded_read(name, file, start, destination, length);
        return got < 0 ? -1 : static_cast<int>(got);
    }
    // Short or unaligned reads go through an aligned bounce buffer covering whole sectors.
    const std::uint64_t base = start / kSectorRound * kSectorRound;
    const std::size_t skip = static_cast<std::size_t>(start - base);
    const std::size_t span =
        std::max(kBounceLength, (skip + length + kSectorRound - 1) / kSectorRound * kSectorRound);
    AlignedBuffer bounce(span);
    if (!bounce)
        return 0;
    const long long got = recorded_read(name, file, base, bounce.data(), span);
    if (got < 0)
        return -1;
    if (got <= static_cast<long long>(skip))
        return 0;
    const std::size_t delivered = std::min<std::size_t>(length, static_cast<std::size_t>(got) - skip);
    std::memcpy(destination, bounce.data() + skip, delivered);
    return static_cast<int>(delivered);
}

// Opens a device file of the held folder; kNoFile without a folder.
platform::FileHandle open_device_file(const char *name, platform::FileKind &found) {
    found = platform::FileKind::Regular;
    const platform::FileHandle folder = state().folder;
    if (folder == platform::kNoFile)
        return platform::kNoFile;
    platform::Platform &os = platform::current();
    const platform::FileHandle file = os.openUncached(folder, name, found);
    if (file == platform::kNoFile)
        record(DeviceEvent::Kind::Open, name, os.lastErrorText());
    return file;
}

// Whether the reader still gives its device info block, asked after an error that may be the
// reader's own answer or a drive that is no longer there.
bool reader_answers() {
    platform::FileKind found;
    const platform::FileHandle file = open_device_file(kInfoName, found);
    if (file == platform::kNoFile)
        return false;
    std::uint8_t block[kDeviceInfoLength];
    const int got = read_open(kInfoName, file, block, kDeviceInfoLength, kDeviceInfoOffset);
    platform::current().closeFile(file);
    return got > 0;
}

// Records why an access to the device file `name` failed, right after it failed: something
// that is not the reader's file stands there, or the reader is gone. A device that answered
// with an error records nothing. The first problem of a run is kept.
void note_failure(const char *name, platform::FileKind found) {
    State &s = state();
    if (s.problem.trouble != DeviceProblem::Trouble::None)
        return;
    platform::Platform &os = platform::current();
    if (found != platform::FileKind::Regular)
        s.problem = {DeviceProblem::Trouble::NotAFile, name, found};
    else if (os.lastFailureGone() || s.folder == platform::kNoFile ||
             !os.holdsDrive(s.folder, s.remembered) || !reader_answers())
        s.problem = {DeviceProblem::Trouble::Gone, name, found};
    // Neither is the reader any longer: the next run looks for it again.
    if (s.problem.trouble != DeviceProblem::Trouble::None)
        s.accepted = false;
}

// Reads from a device file opened for this read alone.
int read_once(const char *name, std::uint8_t *destination, unsigned length, int offset) {
    platform::FileKind found;
    const platform::FileHandle file = open_device_file(name, found);
    if (file == platform::kNoFile) {
        note_failure(name, found);
        return 0;
    }
    const int got = read_open(name, file, destination, length, offset);
    if (got < 0)
        note_failure(name, found);
    platform::current().closeFile(file);
    return std::max(got, 0);
}

} // namespace

int read_device_info(int offset, std::uint8_t *destination, int length) {
    if (length <= 0)
        return 0;
    return read_once(kInfoName, destination, static_cast<unsigned>(length), offset);
}

namespace {

std::atomic<std::uint64_t> operations{0};

// Counts an operation as it returns.
struct Counted {
    ~Counted() { operations.fetch_add(1, std::memory_order_relaxed); }
};

} // namespace

std::uint64_t device_operations() {
    return operations.load(std::memory_order_relaxed);
}

int read_window(int offset, std::uint8_t *destination, int length) {
    if (length <= 0)
        return 0;
    const Counted counted;
    const platform::FileHandle window = state().window;
    if (window == platform::kNoFile)
        return read_once(kWindowName, destination, static_cast<unsigned>(length), offset);
    const int got = read_open(kWindowName, window, destination, static_cast<unsigned>(length), offset);
    if (got < 0)
        note_failure(kWindowName, platform::FileKind::Regular);
    return std::max(got, 0);
}

WindowClaim claim_window() {
    State &s = state();
    if (s.claimed)
        return WindowClaim::Claimed;
    if (s.window == platform::kNoFile) {
        platform::FileKind found;
        s.window = open_device_file(kWindowName, found);
        if (s.window == platform::kNoFile) {
            note_failure(kWindowName, found);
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
    platform::Platform &os = platform::current();
    if (s.window != platform::kNoFile)
        os.closeFile(s.window);
    if (s.folder != platform::kNoFile)
        os.closeFile(s.folder);
    s.window = platform::kNoFile;
    s.folder = platform::kNoFile;
    s.claimed = false;
}

namespace {

DeviceEvent command_event(const std::uint8_t *data, int length, long long written,
                          std::chrono::steady_clock::time_point start) {
    DeviceEvent event;
    event.kind = DeviceEvent::Kind::Command;
    event.file = kCommandName;
    event.length = static_cast<std::size_t>(length);
    event.bytes = data;
    event.result = written;
    event.nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    if (written < 0)
        event.error = platform::current().lastErrorText();
    return event;
}

} // namespace

int write_command(const std::uint8_t *data, int length) {
    const Counted counted;
    State &s = state();
    if (!data || length <= 0 || s.folder == platform::kNoFile)
        return 0;
    platform::Platform &os = platform::current();
    // A command goes only to the drive this run examined: never into a folder that is
    // there instead once the drive is gone, nor to another drive mounted in its place.
    if (!os.holdsDrive(s.folder, s.remembered)) {
        if (s.problem.trouble == DeviceProblem::Trouble::None)
            s.problem = {DeviceProblem::Trouble::Gone, kCommandName, platform::FileKind::Regular};
        s.accepted = false;
        record(DeviceEvent::Kind::Refused, kCommandName, "the drive's path no longer leads to the reader");
        return 0;
    }
    platform::FileKind found;
    const auto start = std::chrono::steady_clock::now();
    const long long written =
        os.writeWholeFile(s.folder, kCommandName, data, static_cast<std::size_t>(length), found);
    if (DeviceRecorder *r = recorder.load())
        r->deviceEvent(command_event(data, length, written, start));
    if (written < 0)
        note_failure(kCommandName, found);
    return written > 0 ? static_cast<int>(written) : 0;
}

int sync_file(int descriptor) {
    return platform::current().syncFile(descriptor) ? 1 : 0;
}

} // namespace pantograb
