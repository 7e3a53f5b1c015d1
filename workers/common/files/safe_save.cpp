#include "safe_save.h"

#include "device_link.h"

#include <QFileInfo>

#ifdef _WIN32
#include <QSaveFile>
#else
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pantograb {

namespace {

// Once the bytes are written: waits until they are on the disk, then asks whether the file may
// take its name (Saved), which is the last moment at which a cancel or `keep` keeps the old file.
SaveResult ready_to_name(const WorkerIo &io, int descriptor, const std::function<bool()> &keep,
                         QString &reason) {
    if (!sync_file(descriptor)) {
        reason = io.tr("The system could not write the file to its disk.");
        return SaveResult::Failed;
    }
    if (io.cancelRequested())
        return SaveResult::Canceled;
    if (keep && !keep())
        return SaveResult::Withheld;
    return SaveResult::Saved;
}

// Why the path itself cannot take the image (empty when it can): its folder is not asked.
QString target_problem(const WorkerIo &io, const QString &fileName) {
    if (fileName.isEmpty())
        return io.tr("No file name was given.");
    const QFileInfo target(fileName);
    if (target.isDir())
        return io.tr("The output is a folder.");
    // A FIFO, a socket or a device node would be replaced by a plain file.
    if (target.exists() && !target.isFile())
        return io.tr("The output is not a regular file; it is left as it is.");
    return QString();
}

} // namespace

QString output_problem(const WorkerIo &io, const QString &fileName) {
    const QString problem = target_problem(io, fileName);
    return problem.isEmpty() ? folder_problem(io, fileName) : problem;
}

SaveResult save_image(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                      std::size_t length, QString &reason, const std::function<bool()> &keep) {
    reason = target_problem(io, fileName);
    if (!reason.isEmpty())
        return SaveResult::Failed;
    return save_file_safely(io, fileName, data, length, reason, keep);
}

#ifdef _WIN32

// Windows has no unnamed files: QSaveFile writes beside the target and removes its file
// unless it is committed. A program ended from outside during the save leaves it.

SaveResult save_file_safely(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                            std::size_t length, QString &reason, const std::function<bool()> &keep) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = io.tr("The folder cannot take the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    std::size_t done = 0;
    while (done < length) {
        const qint64 n =
            file.write(reinterpret_cast<const char *>(data + done), static_cast<qint64>(length - done));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done < length || !file.flush()) {
        reason = io.tr("Can not write the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    if (const SaveResult ready = ready_to_name(io, file.handle(), keep, reason); ready != SaveResult::Saved)
        return ready;
    if (!file.commit()) {
        reason = io.tr("Can not replace the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

QString folder_problem(const WorkerIo &io, const QString &fileName) {
    // The probe's temporary file goes with the probe, uncommitted.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return io.tr("The folder cannot take the file: %1").arg(probe.errorString());
    return QString();
}

void remove_unfinished_save() noexcept {}

#else

namespace {

// The named temporary file of the save under way, for remove_unfinished_save. The path is
// written before the flag is raised and not touched again until the flag is down.
char pendingPath[PATH_MAX];
std::atomic<bool> pending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is read in a signal handler");

void remember(const QByteArray &path) {
    if (path.size() >= static_cast<int>(sizeof pendingPath))
        return;
    std::memcpy(pendingPath, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    pending.store(true);
}

void forget() {
    pending.store(false);
}

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1)
        : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor &operator=(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
        return *this;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// A name beside `name` that nothing uses yet: "name.XXXXXX".
QByteArray temporary_name(const QByteArray &name) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = name + '.';
    for (int i = 0; i < 6; ++i)
        temporary += kDigits[QRandomGenerator::global()->bounded(int(sizeof kDigits - 1))];
    return temporary;
}

// Where the file goes: its folder held open, its name there, and the folder's path for the
// record of a named temporary file.
struct Place {
    Descriptor folder;
    QByteArray folderPath;
    QByteArray name;
    int error = 0;
};

bool open_place(const QString &fileName, Place &place) {
    QFileInfo target(fileName);
    // A link stays a link: the file it points to is the one replaced.
    if (target.isSymLink() && target.exists())
        target = QFileInfo(target.canonicalFilePath());
    place.folderPath = QFile::encodeName(target.absolutePath());
    place.name = QFile::encodeName(target.fileName());
    place.folder = ::open(place.folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    place.error = errno;
    return place.folder.get() >= 0;
}

// A new file in the folder under a temporary name, recorded in `temporary`; -1 on failure.
int create_named(Place &place, QByteArray &temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporary_name(place.name);
        const int fd = ::openat(place.folder.get(), temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            remember(place.folderPath + '/' + temporary);
            return fd;
        }
        if (errno != EEXIST) {
            place.error = errno;
            return -1;
        }
    }
    place.error = EEXIST;
    return -1;
}

// A new file in the folder: unnamed where the file system allows it, else named
// (`temporary` then holds its name).
int create_file(Place &place, QByteArray &temporary) {
    temporary.clear();
#ifdef O_TMPFILE
    const int fd = ::openat(place.folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        return fd;
    // Older systems answer EISDIR, file systems without unnamed files EOPNOTSUPP.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        place.error = errno;
        return -1;
    }
#endif
    return create_named(place, temporary);
}

// Gives the unnamed file `fd` the name `as` in the folder; 0 or the error.
int link_as(const Place &place, int fd, const QByteArray &as) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (::linkat(AT_FDCWD, self, place.folder.get(), as.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
#ifdef AT_EMPTY_PATH
    // Without /proc; needs a privilege on older kernels.
    if (errno == ENOENT && ::linkat(fd, "", place.folder.get(), as.constData(), AT_EMPTY_PATH) == 0)
        return 0;
#endif
    return errno;
}

// Puts the complete unnamed file in place of the target: a new name directly, an existing
// file through a temporary name and a rename (a link never replaces). 0 or the error.
int link_into_place(Place &place, int fd) {
    int error = link_as(place, fd, place.name);
    if (error != EEXIST)
        return error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = temporary_name(place.name);
        error = link_as(place, fd, temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        remember(place.folderPath + '/' + temporary);
        if (::renameat(place.folder.get(), temporary.constData(), place.folder.get(),
                       place.name.constData()) != 0) {
            error = errno;
            ::unlinkat(place.folder.get(), temporary.constData(), 0);
        }
        forget();
        return error;
    }
    return EEXIST;
}

bool write_all(int fd, const std::uint8_t *data, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::write(fd, data + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

SaveResult save_file_safely(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                            std::size_t length, QString &reason, const std::function<bool()> &keep) {
    Place place;
    if (!open_place(fileName, place)) {
        reason = io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
        return SaveResult::Failed;
    }
    struct stat old {};
    const bool replacing = ::fstatat(place.folder.get(), place.name.constData(), &old, 0) == 0;
    QByteArray temporary;
    Descriptor file(create_file(place, temporary));
    if (file.get() < 0) {
        reason = io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
        return SaveResult::Failed;
    }
    // Whatever happens next, a named temporary file goes unless it became the target.
    struct Discard {
        const Place &place;
        const QByteArray &temporary;
        bool armed = true;
        ~Discard() {
            if (!armed || temporary.isEmpty())
                return;
            ::unlinkat(place.folder.get(), temporary.constData(), 0);
            forget();
        }
    } discard{place, temporary};

    if (replacing)
        ::fchmod(file.get(), old.st_mode & 07777);
    if (!write_all(file.get(), data, length)) {
        reason = io.tr("Can not write the file: %1").arg(error_text(errno));
        return SaveResult::Failed;
    }
    if (const SaveResult ready = ready_to_name(io, file.get(), keep, reason); ready != SaveResult::Saved)
        return ready;
    int error = 0;
    if (temporary.isEmpty()) {
        error = link_into_place(place, file.get());
    } else if (::renameat(place.folder.get(), temporary.constData(), place.folder.get(),
                          place.name.constData()) != 0) {
        error = errno;
    } else {
        discard.armed = false;
        forget();
    }
    if (error != 0) {
        reason = io.tr("Can not replace the file: %1").arg(error_text(error));
        return SaveResult::Failed;
    }
    // The new name itself on the disk too; a folder that cannot be synced still holds it.
    ::fsync(place.folder.get());
    return SaveResult::Saved;
}

QString folder_problem(const WorkerIo &io, const QString &fileName) {
    Place place;
    if (!open_place(fileName, place))
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    QByteArray temporary;
    const Descriptor probe(create_file(place, temporary));
    if (probe.get() < 0)
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    if (!temporary.isEmpty()) {
        ::unlinkat(place.folder.get(), temporary.constData(), 0);
        forget();
    }
    return QString();
}

void remove_unfinished_save() noexcept {
    if (pending.exchange(false))
        ::unlink(pendingPath);
}

#endif

} // namespace pantograb
