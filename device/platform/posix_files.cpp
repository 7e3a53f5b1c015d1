// Saving a file on POSIX: an unnamed file (O_TMPFILE) in the target's folder, linked to its name
// (linkat never replaces); where the file system has no unnamed files, a named temporary file,
// renamed with RENAME_NOREPLACE, or linked, or (vfat, which has neither) renamed once the name
// was found free. Every call works relative to the held folder, so that a folder renamed or
// replaced meanwhile does not send the file elsewhere.
#include "pending_files.h"
#include "save_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pantograb::platform {

namespace {

// The named temporary files of the save under way, for removeUnfinishedSaves.
PendingFiles<char, PATH_MAX> pendingFiles;

// The folder of `path` and its last name.
void split(const std::string &path, std::string &folder, std::string &name) {
    const std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? std::string(".")
             : slash == 0               ? std::string("/")
                                        : path.substr(0, slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the symbolic links at the end of `path` to the name they lead to, which need not
// exist yet: the user put them there. 0 or the error.
int follow_links(std::string &path) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno; // not a link, or nothing there
        if (n == static_cast<ssize_t>(sizeof target))
            return ENAMETOOLONG;
        std::string next(target, static_cast<std::size_t>(n));
        if (next.empty() || next[0] != '/') {
            std::string folder, name;
            split(path, folder, name);
            next = folder + '/' + next;
        }
        path = next;
    }
    return ELOOP;
}

// `folder` as an absolute path, for the record of a temporary name (the working folder may be
// another one by the time a signal handler reads it).
std::string absolute(const std::string &folder) {
    if (folder.front() == '/')
        return folder;
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here))
        return folder;
    return std::string(here) + '/' + folder;
}

// Gives the unnamed file `fd` the name `as` in `folder`, only when nothing has it; 0 or the
// error (EEXIST when the name is taken).
int link_as(int folder, int fd, const std::string &as) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self, folder, as.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
#ifdef AT_EMPTY_PATH
    // Without /proc; needs a privilege on older kernels.
    if (errno == ENOENT && ::linkat(fd, "", folder, as.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
#endif
    return errno;
}

// Whether a rename failed because the file system has no rename that never replaces.
bool no_exclusive_rename(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Renames `from` to `as` in `folder` only when nothing has that name; 0 or the error (EEXIST
// when the name is taken).
int rename_new(int folder, const std::string &from, const std::string &as) {
    if (::renameat2(folder, from.c_str(), folder, as.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!no_exclusive_rename(errno))
        return errno;
    // A file system without that rename: a hard link never replaces either.
    if (::linkat(folder, from.c_str(), folder, as.c_str(), 0) == 0) {
        ::unlinkat(folder, from.c_str(), 0);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Nor hard links (vfat): asking first is all that is left.
    struct stat there {};
    if (::fstatat(folder, as.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(folder, from.c_str(), folder, as.c_str()) == 0 ? 0 : errno;
}

} // namespace

SaveFolder::~SaveFolder() {
    if (handle_ != kNoFile)
        ::close(static_cast<int>(handle_));
}

bool SaveFolder::open(const SavePath &path, bool followLink) {
    std::string target = path.bytes;
    if (followLink && (error_ = follow_links(target)) != 0)
        return false;
    std::string folder;
    split(target, folder, name_);
    path_ = absolute(folder);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error_ = errno;
    if (fd < 0)
        return false;
    handle_ = fd;
    return true;
}

void SaveFolder::sync() {
    ::fsync(static_cast<int>(handle_));
}

NewFile::~NewFile() {
    if (!temporary_.empty())
        ::unlinkat(static_cast<int>(folder_.handle_), temporary_.c_str(), 0);
    pendingFiles.forget(slot_);
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void NewFile::named() {
    temporary_.clear();
    pendingFiles.forget(slot_);
    slot_ = -1;
}

// Unnamed where the file system allows it, else under a temporary name, recorded.
bool NewFile::create(bool takeMode) {
    const int folder = static_cast<int>(folder_.handle_);
    struct stat old {};
    takeMode = takeMode && ::fstatat(folder, folder_.name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(old.st_mode);
#ifdef O_TMPFILE
    descriptor_ = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Older systems answer EISDIR, file systems without unnamed files EOPNOTSUPP.
    if (descriptor_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error_ = errno;
        return false;
    }
#endif
    for (int attempt = 0; descriptor_ < 0 && attempt < 100; ++attempt) {
        temporary_ = temporaryName(folder_.name_);
        descriptor_ =
            ::openat(folder, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ >= 0)
            slot_ = pendingFiles.remember(folder_.path_ + '/' + temporary_);
        else if (errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        error_ = errno;
        temporary_.clear();
        return false;
    }
    if (takeMode)
        ::fchmod(descriptor_, old.st_mode & 07777);
    return true;
}

bool NewFile::write(const void *data, std::size_t length) {
    const auto *bytes = static_cast<const unsigned char *>(data);
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(descriptor_, bytes + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

Naming NewFile::nameNew(const SavePath *as) {
    const std::string &name = as ? as->bytes : folder_.name_;
    const int folder = static_cast<int>(folder_.handle_);
    error_ = temporary_.empty() ? link_as(folder, descriptor_, name) : rename_new(folder, temporary_, name);
    if (error_ != 0)
        return error_ == EEXIST ? Naming::Taken : Naming::Failed;
    if (!temporary_.empty())
        named();
    return Naming::Named;
}

bool NewFile::nameReplacing() {
    const int folder = static_cast<int>(folder_.handle_);
    const std::string &as = folder_.name_;
    if (!temporary_.empty()) {
        if (::renameat(folder, temporary_.c_str(), folder, as.c_str()) != 0) {
            error_ = errno;
            return false;
        }
        named();
        return true;
    }
    error_ = link_as(folder, descriptor_, as);
    if (error_ != EEXIST)
        return error_ == 0;
    // A link never replaces: the file takes a temporary name first.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName(as);
        error_ = link_as(folder, descriptor_, temporary);
        if (error_ == EEXIST)
            continue;
        if (error_ != 0)
            return false;
        const int slot = pendingFiles.remember(folder_.path_ + '/' + temporary);
        if (::renameat(folder, temporary.c_str(), folder, as.c_str()) != 0) {
            error_ = errno;
            ::unlinkat(folder, temporary.c_str(), 0);
        }
        pendingFiles.forget(slot);
        return error_ == 0;
    }
    return false;
}

bool NewFile::giveBack(const SavePath &as) {
    const int folder = static_cast<int>(folder_.handle_);
    struct stat mine {
    }, there{};
    if (::fstat(descriptor_, &mine) != 0 ||
        ::fstatat(folder, as.bytes.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        mine.st_dev != there.st_dev || mine.st_ino != there.st_ino)
        return false;
    // An unnamed file cannot take a name again once it had one: it keeps a temporary name.
    const std::string temporary = temporaryName(as.bytes);
    int renamed = ::renameat2(folder, as.bytes.c_str(), folder, temporary.c_str(), RENAME_NOREPLACE);
    if (renamed != 0 && no_exclusive_rename(errno))
        renamed = ::renameat(folder, as.bytes.c_str(), folder, temporary.c_str());
    if (renamed != 0)
        return false;
    temporary_ = temporary;
    slot_ = pendingFiles.remember(folder_.path_ + '/' + temporary);
    return true;
}

std::string errorText(int error) {
    return std::strerror(error);
}

void removeUnfinishedSaves() noexcept {
    pendingFiles.removeAll([](const char *path) { ::unlink(path); });
}

void pauseOneMillisecond() noexcept {
    timespec millisecond{0, 1000000};
    ::nanosleep(&millisecond, nullptr);
}

} // namespace pantograb::platform
