// The POSIX layer: mount points stand for drive letters (posix_mounts.h says which).
#include "platform.h"
#include "posix_mounts.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace pantograb::platform {

namespace {

std::vector<Mount> mounts() {
    std::ifstream table("/proc/self/mounts");
    return parse_mount_table(table);
}

std::string read_first_line(const std::string &path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// The sysfs directory of a block device node, or "" when it is not one.
std::string sysfs_block_dir(const std::string &device) {
    struct stat st {};
    if (device.rfind("/dev/", 0) != 0 || stat(device.c_str(), &st) != 0 || !S_ISBLK(st.st_mode))
        return std::string();
    char link[64];
    std::snprintf(link, sizeof link, "/sys/dev/block/%u:%u", major(st.st_rdev), minor(st.st_rdev));
    char resolved[PATH_MAX];
    if (!realpath(link, resolved))
        return std::string();
    return resolved;
}

bool removable_block_device(const std::string &device) {
    const std::string dir = sysfs_block_dir(device);
    if (dir.empty())
        return false;
    if (dir.find("/usb") != std::string::npos)
        return true;
    // A partition's own directory has no "removable"; its disk's has.
    if (read_first_line(dir + "/removable") == "1")
        return true;
    const std::string parent = dir.substr(0, dir.find_last_of('/'));
    return read_first_line(parent + "/removable") == "1";
}

// What the system knows of a file: its drive, its node and its type.
struct Identity {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    mode_t mode = 0;
    nlink_t links = 0;
};

// `path` relative to `dir` (or the open file `dir` itself when `path` is ""), following a last
// link only when asked. A file's drive, node and type never change, so the kernel may answer from what it
// knows: asking the drive again would cost a request per command on drives that keep no
// attributes.
Identity identify(int dir, const char *path, bool followLink = false) {
    Identity id;
    const int flags = (path[0] == '\0' ? AT_EMPTY_PATH : 0) | (followLink ? 0 : AT_SYMLINK_NOFOLLOW);
#if defined(STATX_TYPE) && defined(AT_STATX_DONT_SYNC)
    struct statx known {};
    constexpr unsigned kWanted = STATX_TYPE | STATX_INO | STATX_NLINK;
    if (::statx(dir, path, flags | AT_STATX_DONT_SYNC, kWanted, &known) == 0 &&
        (known.stx_mask & kWanted) == kWanted) {
        id.known = true;
        id.dev = makedev(known.stx_dev_major, known.stx_dev_minor);
        id.ino = static_cast<ino_t>(known.stx_ino);
        id.mode = known.stx_mode;
        id.links = static_cast<nlink_t>(known.stx_nlink);
        return id;
    }
#endif
    struct stat st {};
    if (::fstatat(dir, path, &st, flags) == 0) {
        id.known = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
        id.mode = st.st_mode;
        id.links = st.st_nlink;
    }
    return id;
}

FileKind kind_of(mode_t mode) {
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISLNK(mode))
        return FileKind::Link;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Other;
}

// The error of the last failed device access of this thread.
thread_local int lastError = 0;

// What stands at `name` in `folder` when an open of it failed; keeps the open's error.
FileKind kind_after_failed_open(int folder, const char *name) {
    lastError = errno;
    const Identity id = identify(folder, name);
    return id.known ? kind_of(id.mode) : FileKind::Regular;
}

// Whether the open file `fd` is a regular file of one name on the drive of `folder`; closes it
// when not. A file with a second name (a hard link) is another file's too, which a command
// write would cut to one sector.
bool accept_opened(int folder, int fd, FileKind &found) {
    const Identity file = identify(fd, "");
    const Identity dir = identify(folder, "");
    found = !file.known                         ? FileKind::Other
            : !S_ISREG(file.mode)               ? kind_of(file.mode)
            : file.links > 1                    ? FileKind::Linked
            : !dir.known || file.dev != dir.dev ? FileKind::OtherDrive
                                                : FileKind::Regular;
    if (found == FileKind::Regular)
        return true;
    ::close(fd);
    lastError = 0;
    return false;
}

std::vector<std::string> list_dir(const std::string &path) {
    std::vector<std::string> names;
    if (DIR *dir = opendir(path.c_str())) {
        while (dirent *entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.emplace_back(entry->d_name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

class PosixPlatform final : public Platform {
public:
    std::vector<std::string> candidateDrives() override {
        return removable_mount_points(mounts(), removable_block_device);
    }

    bool isRemovable(const std::string &root) override {
        for (const Mount &m : mounts()) {
            if (m.point == root)
                return under_media(m.point) || removable_block_device(m.device);
        }
        return false;
    }

    std::string volumeLabel(const std::string &root) override {
        std::string device;
        for (const Mount &m : mounts()) {
            if (m.point == root)
                device = m.device;
        }
        char target[PATH_MAX];
        if (!device.empty() && realpath(device.c_str(), target)) {
            const std::string byLabel = "/dev/disk/by-label/";
            for (const std::string &name : list_dir(byLabel)) {
                char linked[PATH_MAX];
                if (realpath((byLabel + name).c_str(), linked) && std::strcmp(linked, target) == 0)
                    return unescape_label(name);
            }
        }
        std::string trimmed = root;
        while (trimmed.size() > 1 && trimmed.back() == '/')
            trimmed.pop_back();
        return trimmed.substr(trimmed.find_last_of('/') + 1);
    }

    std::string filePath(const std::string &root, const std::string &name) override {
        if (!root.empty() && root.back() == '/')
            return root + name;
        return root + "/" + name;
    }

    FileHandle openFolder(const std::string &root) override {
        const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        return fd < 0 ? kNoFile : fd;
    }

    bool holdsDrive(FileHandle folder, const std::string &root) override {
        const Identity held = identify(static_cast<int>(folder), "");
        // A link as the root is followed to its folder, as openFolder followed it.
        const Identity now = identify(AT_FDCWD, root.c_str(), true);
        return held.known && now.known && held.dev == now.dev && held.ino == now.ino;
    }

    FileHandle openUncached(FileHandle folder, const std::string &name, FileKind &found) override {
        found = FileKind::Regular;
        const int dir = static_cast<int>(folder);
        constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;
        int fd = ::openat(dir, name.c_str(), kFlags | O_DIRECT);
        bool cached = false;
        if (fd < 0 && errno == EINVAL) {
            // File systems without direct I/O (tmpfs): read normally, dropping the cache.
            fd = ::openat(dir, name.c_str(), kFlags);
            cached = true;
        }
        if (fd < 0) {
            found = kind_after_failed_open(dir, name.c_str());
            return kNoFile;
        }
        if (!accept_opened(dir, fd, found))
            return kNoFile;
        // Not waiting mattered for the open only; reads of a regular file go ahead as usual.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (cached)
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        return fd;
    }

    long long readAt(FileHandle file, std::uint64_t offset, void *destination, std::size_t length) override {
        const int fd = static_cast<int>(file);
        std::size_t done = 0;
        auto *bytes = static_cast<unsigned char *>(destination);
        while (done < length) {
            const ssize_t n = ::pread(fd, bytes + done, length - done, static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                lastError = errno;
                return -1;
            }
            if (n == 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        return static_cast<long long>(done);
    }

    void closeFile(FileHandle file) override {
        if (file != kNoFile)
            ::close(static_cast<int>(file));
    }

    bool tryClaim(FileHandle file, const std::string &) override {
        // flock locks belong to the open file, so two runs of one program exclude each other
        // too. FUSE drives that keep no locks of their own are locked by the kernel.
        while (::flock(static_cast<int>(file), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            // A file system that offers no locks cannot be shared safely, but must still be usable.
            return errno != EWOULDBLOCK;
        }
        return true;
    }

    bool syncFile(int descriptor) override {
        while (::fdatasync(descriptor) != 0) {
            if (errno != EINTR)
                return false;
        }
        return true;
    }

    // With O_NOFOLLOW only a file in the held folder itself can be reached; the file is
    // truncated once it proved to be the reader's own (a regular file of one name).
    long long writeWholeFile(FileHandle folder, const std::string &name, const void *data, std::size_t length,
                             FileKind &found) override {
        found = FileKind::Regular;
        const int dir = static_cast<int>(folder);
        const int fd = ::openat(dir, name.c_str(),
                                O_WRONLY | O_CREAT | O_SYNC | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            found = kind_after_failed_open(dir, name.c_str());
            return -1;
        }
        if (!accept_opened(dir, fd, found))
            return -1;
        if (::ftruncate(fd, 0) != 0) {
            lastError = errno;
            ::close(fd);
            return -1;
        }
        std::size_t done = 0;
        const auto *bytes = static_cast<const unsigned char *>(data);
        while (done < length) {
            const ssize_t n = ::write(fd, bytes + done, length - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                lastError = errno;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        if (::close(fd) != 0) {
            lastError = errno;
            return -1;
        }
        return static_cast<long long>(done);
    }

    std::string lastErrorText() override { return lastError != 0 ? std::strerror(lastError) : std::string(); }

    bool lastFailureGone() override {
        switch (lastError) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
        case ENOTCONN:
        case ESTALE:
        case ESHUTDOWN:
        case ECONNABORTED:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

Platform &systemPlatform() {
    static PosixPlatform instance;
    return instance;
}

} // namespace pantograb::platform
