#include "safe_save.h"

#include "device_link.h"
#include "file_names.h"

#include <QFileInfo>

#ifdef _WIN32
#include <QSaveFile>
#include <QTemporaryFile>

#include <memory>
#else
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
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
// Without `followLink` a symbolic link there is not followed, and refused.
QString target_problem(const WorkerIo &io, const QString &fileName, bool followLink = true) {
    if (fileName.isEmpty())
        return io.tr("No file name was given.");
    const QFileInfo target(fileName);
    if (!followLink && target.isSymLink())
        return io.tr("The output is a symbolic link; it is left as it is.");
    if (target.isDir())
        return io.tr("The output is a folder.");
    // A FIFO, a socket or a device node would be replaced by a plain file.
    if (target.exists() && !target.isFile())
        return io.tr("The output is not a regular file; it is left as it is.");
    return QString();
}

QString taken_reason(const WorkerIo &io) {
    return io.tr("The folder cannot take the file: %1")
        .arg(io.tr("every name up to number %1 is taken").arg(kHighestNameNumber));
}

} // namespace

QString output_problem(const WorkerIo &io, const QString &fileName) {
    const QString problem = target_problem(io, fileName);
    return problem.isEmpty() ? folder_problem(io, fileName) : problem;
}

SaveResult save_image(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                      std::size_t length, QString &reason, const std::function<bool()> &keep,
                      const Companion *companion, SaveNote *note) {
    // The path may have changed during the reads; opening the save asks the folder again. A
    // numbered name is taken by creating it, and needs no asking.
    QString companionProblem;
    if (!target.numbered) {
        reason = target_problem(io, target.fileName, target.followLink);
        if (!reason.isEmpty())
            return SaveResult::Failed;
        if (companion) {
            companionProblem = target_problem(io, companion->name(target.fileName), false);
            if (!companionProblem.isEmpty())
                companion = nullptr;
        }
    }
    const SaveResult saved = save_file_safely(io, target, data, length, reason, keep, companion, note);
    if (note && !companionProblem.isEmpty())
        note->companionProblem = companionProblem;
    return saved;
}

#ifdef _WIN32

// Windows has no unnamed files: QSaveFile writes beside the target and removes its file
// unless it is committed, and a numbered name is taken by a rename, which never replaces
// there. A program ended from outside during the save leaves its temporary file.

namespace {

bool write_device(QFileDevice &file, const std::uint8_t *data, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const qint64 n =
            file.write(reinterpret_cast<const char *>(data + done), static_cast<qint64>(length - done));
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return file.flush();
}

// A companion written and on the disk in a temporary file beside `path`; null with `problem`
// set when it cannot be.
std::unique_ptr<QTemporaryFile> written_companion(const WorkerIo &io, const QString &path,
                                                  const QByteArray &bytes, QString &problem) {
    auto file = std::make_unique<QTemporaryFile>(path + QStringLiteral(".XXXXXX"));
    if (!file->open()) {
        problem = io.tr("The folder cannot take the file: %1").arg(file->errorString());
        return nullptr;
    }
    if (!write_device(*file, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())) ||
        !sync_file(file->handle())) {
        problem = io.tr("Can not write the file: %1").arg(file->errorString());
        return nullptr;
    }
    file->close();
    return file;
}

// Gives `file` the name `path` only when nothing has it.
bool take_name(QTemporaryFile &file, const QString &path) {
    if (!QFile::rename(file.fileName(), path))
        return false;
    file.setAutoRemove(false);
    return true;
}

} // namespace

namespace {

// Writes the image into `file`, which `opened` says was opened, and brings it to the disk:
// Saved when it is ready to be named.
SaveResult write_image(const WorkerIo &io, QFileDevice &file, bool opened, const std::uint8_t *data,
                       std::size_t length, const std::function<bool()> &keep, QString &reason) {
    if (!opened) {
        reason = io.tr("The folder cannot take the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    if (!write_device(file, data, length)) {
        reason = io.tr("Can not write the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    return ready_to_name(io, file.handle(), keep, reason);
}

// The save over the name the user gave: QSaveFile replaces it only once all of it is written.
SaveResult save_over(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                     std::size_t length, QString &reason, const std::function<bool()> &keep,
                     const Companion *companion, SaveNote &said) {
    QSaveFile file(target.fileName);
    const bool opened = file.open(QIODevice::WriteOnly);
    if (const SaveResult ready = write_image(io, file, opened, data, length, keep, reason);
        ready != SaveResult::Saved)
        return ready;
    std::unique_ptr<QSaveFile> other;
    if (companion) {
        const QByteArray bytes = companion->bytes(target.fileName);
        other = std::make_unique<QSaveFile>(companion->name(target.fileName));
        if (!other->open(QIODevice::WriteOnly) ||
            !write_device(*other, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size())) ||
            !sync_file(other->handle())) {
            said.companionProblem = io.tr("Can not write the file: %1").arg(other->errorString());
            other.reset();
        }
    }
    if (io.cancelRequested())
        return SaveResult::Canceled;
    if (!file.commit()) {
        reason = io.tr("Can not replace the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    if (other && !other->commit())
        said.companionProblem = io.tr("Can not replace the file: %1").arg(other->errorString());
    said.file = target.fileName;
    return SaveResult::Saved;
}

// The save under the first free numbered name, taken by a rename with its companion's.
SaveResult save_numbered(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                         std::size_t length, QString &reason, const std::function<bool()> &keep,
                         const Companion *companion, SaveNote &said) {
    QTemporaryFile file(target.numbered(1) + QStringLiteral(".XXXXXX"));
    const bool opened = file.open();
    if (const SaveResult ready = write_image(io, file, opened, data, length, keep, reason);
        ready != SaveResult::Saved)
        return ready;
    file.close();
    for (int n = 1; n <= kHighestNameNumber; ++n) {
        const QString path = target.numbered(n);
        std::unique_ptr<QTemporaryFile> other;
        QString problem;
        if (companion)
            other = written_companion(io, companion->name(path), companion->bytes(path), problem);
        if (io.cancelRequested())
            return SaveResult::Canceled;
        if (!take_name(file, path))
            continue;
        if (other && !take_name(*other, companion->name(path))) {
            // The companion's name is taken: the file gives its name back.
            if (QFile::rename(path, file.fileName()))
                file.setAutoRemove(true);
            continue;
        }
        said.file = path;
        said.companionProblem = problem;
        return SaveResult::Saved;
    }
    reason = taken_reason(io);
    return SaveResult::Failed;
}

} // namespace

SaveResult save_file_safely(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                            std::size_t length, QString &reason, const std::function<bool()> &keep,
                            const Companion *companion, SaveNote *note) {
    SaveNote unused;
    SaveNote &said = note ? *note : unused;
    said = SaveNote();
    return target.numbered ? save_numbered(io, target, data, length, reason, keep, companion, said)
                           : save_over(io, target, data, length, reason, keep, companion, said);
}

QString folder_problem(const WorkerIo &io, const QString &fileName) {
    // The probe's temporary file goes with the probe, uncommitted.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return io.tr("The folder cannot take the file: %1").arg(probe.errorString());
    return QString();
}

void remove_unfinished_save() noexcept {}

const char *saved_file_name() noexcept {
    return nullptr;
}

#else

namespace {

// The named temporary files of the save under way (the file and its companion), for
// remove_unfinished_save. A path is written before its flag is raised and not touched again
// until the flag is down.
constexpr int kPendingSlots = 2;
char pendingPath[kPendingSlots][PATH_MAX];
std::atomic<bool> pending[kPendingSlots] = {};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is read in a signal handler");

// Where the save stands, for saved_file_name: writing (or failed), giving the names, named.
enum Stage : int { kWriting, kNaming, kNamed };
std::atomic<int> stage{kWriting};
char namedPath[PATH_MAX];
static_assert(std::atomic<int>::is_always_lock_free, "the stage is read in a signal handler");

// The slot that records `path`, or -1 when it cannot be recorded.
int remember(const QByteArray &path) {
    if (path.size() >= PATH_MAX)
        return -1;
    for (int slot = 0; slot < kPendingSlots; ++slot) {
        if (pending[slot].load())
            continue;
        std::memcpy(pendingPath[slot], path.constData(), static_cast<std::size_t>(path.size()) + 1);
        pending[slot].store(true);
        return slot;
    }
    return -1;
}

void forget(int slot) {
    if (slot >= 0)
        pending[slot].store(false);
}

void mark_named(const QString &file) {
    const QByteArray path = QFile::encodeName(file);
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(path.size()), PATH_MAX - 1);
    std::memcpy(namedPath, path.constData(), size);
    namedPath[size] = '\0';
    stage.store(kNamed);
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

// The folder of `path` and its last name.
void split(const QByteArray &path, QByteArray &folder, QByteArray &name) {
    const int slash = path.lastIndexOf('/');
    folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    name = path.mid(slash + 1);
}

// Follows the symbolic links at the end of `path` to the name they lead to, which need not
// exist yet: the user put them there. 0 or the error.
int follow_links(QByteArray &path) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (n < 0)
            return errno == EINVAL || errno == ENOENT ? 0 : errno; // not a link, or nothing there
        if (n == static_cast<ssize_t>(sizeof target))
            return ENAMETOOLONG;
        QByteArray next(target, static_cast<int>(n));
        if (!next.startsWith('/')) {
            QByteArray folder, name;
            split(path, folder, name);
            next = folder + '/' + next;
        }
        path = next;
    }
    return ELOOP;
}

// Where a file goes: its folder held open, its name there, and the folder's path for the
// record of a named temporary file.
struct Place {
    Descriptor folder;
    QByteArray folderPath;
    QByteArray name;
    int error = 0;
};

bool open_place(const QString &fileName, Place &place, bool followLink) {
    QByteArray path = QFile::encodeName(fileName);
    if (followLink && (place.error = follow_links(path)) != 0)
        return false;
    QByteArray folder;
    split(path, folder, place.name);
    place.folderPath = QFile::encodeName(QFileInfo(QFile::decodeName(folder)).absoluteFilePath());
    place.folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    place.error = errno;
    return place.folder.get() >= 0;
}

// A new file in the folder under a temporary name, recorded in `temporary` and `slot`; -1 on
// failure.
int create_named(Place &place, QByteArray &temporary, int &slot) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporary_name(place.name);
        const int fd = ::openat(place.folder.get(), temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            slot = remember(place.folderPath + '/' + temporary);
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
int create_file(Place &place, QByteArray &temporary, int &slot) {
    temporary.clear();
    slot = -1;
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
    return create_named(place, temporary, slot);
}

// A complete file in a place's folder that waits for its name: unnamed, or under
// `temporary`, which goes with the object unless the file took its name.
struct Written {
    explicit Written(const Place &place)
        : place(place) {}
    ~Written() {
        if (!temporary.isEmpty())
            ::unlinkat(place.folder.get(), temporary.constData(), 0);
        forget(slot);
    }
    Written(const Written &) = delete;
    Written &operator=(const Written &) = delete;

    // The file took its name: its temporary one is gone.
    void named() {
        temporary.clear();
        forget(slot);
        slot = -1;
    }

    const Place &place;
    Descriptor file;
    QByteArray temporary;
    int slot = -1;
};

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

// Writes `data` into a new file of `place`'s folder; one that is `replacing` takes the
// permissions of a regular file at the place's name. Empty, or why not.
QString write_new(const WorkerIo &io, Place &place, Written &written, const std::uint8_t *data,
                  std::size_t length, bool replacing) {
    struct stat old {};
    replacing = replacing &&
                ::fstatat(place.folder.get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(old.st_mode);
    written.file = create_file(place, written.temporary, written.slot);
    if (written.file.get() < 0)
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    if (replacing)
        ::fchmod(written.file.get(), old.st_mode & 07777);
    if (!write_all(written.file.get(), data, length))
        return io.tr("Can not write the file: %1").arg(error_text(errno));
    return QString();
}

// Gives the unnamed file `fd` the name `as` in the folder, only when nothing has it; 0 or
// the error (EEXIST when the name is taken).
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

// Gives `written` the name `as` only when nothing has it; 0 or the error (EEXIST when the
// name is taken).
int name_new(Written &written, const QByteArray &as) {
    const Place &place = written.place;
    if (written.temporary.isEmpty())
        return link_as(place, written.file.get(), as);
    const int folder = place.folder.get();
    if (::renameat2(folder, written.temporary.constData(), folder, as.constData(), RENAME_NOREPLACE) == 0) {
        written.named();
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without that rename: a hard link never replaces either.
    if (::linkat(folder, written.temporary.constData(), folder, as.constData(), 0) == 0) {
        ::unlinkat(folder, written.temporary.constData(), 0);
        written.named();
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Nor hard links (vfat): asking first is all that is left.
    struct stat there {};
    if (::fstatat(folder, as.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (::renameat(folder, written.temporary.constData(), folder, as.constData()) != 0)
        return errno;
    written.named();
    return 0;
}

// Gives `written` the name `as`, replacing whatever stands there (a rename replaces a link
// or a file as it is, never what it leads to); 0 or the error.
int name_replacing(Written &written, const QByteArray &as) {
    const Place &place = written.place;
    const int folder = place.folder.get();
    if (!written.temporary.isEmpty()) {
        if (::renameat(folder, written.temporary.constData(), folder, as.constData()) != 0)
            return errno;
        written.named();
        return 0;
    }
    int error = link_as(place, written.file.get(), as);
    if (error != EEXIST)
        return error;
    // A link never replaces: the file takes a temporary name first.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temporary = temporary_name(as);
        error = link_as(place, written.file.get(), temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        const int slot = remember(place.folderPath + '/' + temporary);
        if (::renameat(folder, temporary.constData(), folder, as.constData()) != 0) {
            error = errno;
            ::unlinkat(folder, temporary.constData(), 0);
        }
        forget(slot);
        return error;
    }
    return EEXIST;
}

// Takes the name `as` back from `written`, which name_new gave it, when it still is its own;
// false when it cannot.
bool give_back(Written &written, const QByteArray &as) {
    const int folder = written.place.folder.get();
    struct stat mine {
    }, there{};
    if (::fstat(written.file.get(), &mine) != 0 ||
        ::fstatat(folder, as.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0 || mine.st_dev != there.st_dev ||
        mine.st_ino != there.st_ino)
        return false;
    // An unnamed file cannot take a name again once it had one: it keeps a temporary name.
    const QByteArray temporary = temporary_name(as);
    int renamed = ::renameat2(folder, as.constData(), folder, temporary.constData(), RENAME_NOREPLACE);
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP))
        renamed = ::renameat(folder, as.constData(), folder, temporary.constData());
    if (renamed != 0)
        return false;
    written.temporary = temporary;
    written.slot = remember(written.place.folderPath + '/' + temporary);
    return true;
}

} // namespace

namespace {

// The companion of the file that takes `path`, complete and on the disk in `written` (a numbered
// one lies in the file's folder); why it could not be, else empty.
QString write_companion(const WorkerIo &io, const Companion &companion, const QString &path, bool replacing,
                        Place &place, std::unique_ptr<Written> &written) {
    const QByteArray bytes = companion.bytes(path);
    if (!open_place(companion.name(path), place, false))
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    written = std::make_unique<Written>(place);
    QString problem =
        write_new(io, place, *written, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()), replacing);
    if (problem.isEmpty() && !sync_file(written->file.get()))
        problem = io.tr("The system could not write the file to its disk.");
    if (!problem.isEmpty())
        written.reset();
    return problem;
}

enum class Try { Named, Taken, Failed, Canceled };

// One try at `path`: the companion made beside it, then the file and the companion take their
// names, one right after the other (the point of the save). Taken when a numbered name, or its
// companion's, is in use: the next number is tried.
Try try_name(const WorkerIo &io, const QString &path, bool numbered, Written &file,
             const Companion *companion, SaveNote &said, QString &reason) {
    QByteArray folder, name;
    split(QFile::encodeName(path), folder, name);
    if (!numbered)
        name = file.place.name;
    Place otherPlace;
    std::unique_ptr<Written> other;
    QString otherProblem;
    if (companion)
        otherProblem = write_companion(io, *companion, path, !numbered, otherPlace, other);
    if (io.cancelRequested())
        return Try::Canceled;
    stage.store(kNaming);
    int error = numbered ? name_new(file, name) : name_replacing(file, name);
    if (error != 0) {
        stage.store(kWriting);
        if (numbered && error == EEXIST)
            return Try::Taken;
        reason = io.tr("Can not replace the file: %1").arg(error_text(error));
        return Try::Failed;
    }
    if (other) {
        error = numbered ? name_new(*other, otherPlace.name) : name_replacing(*other, otherPlace.name);
        // A name is free only when the companion's is too. A file whose name was taken from it
        // meanwhile stays where it is, without its companion.
        if (numbered && error == EEXIST && give_back(file, name)) {
            stage.store(kWriting);
            return Try::Taken;
        }
        if (error != 0)
            otherProblem = io.tr("Can not replace the file: %1").arg(error_text(error));
    }
    mark_named(path);
    said.file = path;
    said.companionProblem = otherProblem;
    // The new names themselves on the disk too; a folder that cannot be synced still holds them.
    ::fsync(file.place.folder.get());
    if (other && otherProblem.isEmpty())
        ::fsync(otherPlace.folder.get());
    return Try::Named;
}

} // namespace

SaveResult save_file_safely(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                            std::size_t length, QString &reason, const std::function<bool()> &keep,
                            const Companion *companion, SaveNote *note) {
    stage.store(kWriting);
    SaveNote unused;
    SaveNote &said = note ? *note : unused;
    said = SaveNote();
    const bool numbered = bool(target.numbered);
    Place place;
    if (!open_place(numbered ? target.numbered(1) : target.fileName, place, !numbered && target.followLink)) {
        reason = io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
        return SaveResult::Failed;
    }
    Written file(place);
    reason = write_new(io, place, file, data, length, !numbered);
    if (!reason.isEmpty())
        return SaveResult::Failed;
    if (const SaveResult ready = ready_to_name(io, file.file.get(), keep, reason); ready != SaveResult::Saved)
        return ready;
    for (int n = 1; n <= (numbered ? kHighestNameNumber : 1); ++n) {
        switch (try_name(io, numbered ? target.numbered(n) : target.fileName, numbered, file, companion, said,
                         reason)) {
        case Try::Named:
            return SaveResult::Saved;
        case Try::Taken:
            continue;
        case Try::Failed:
            return SaveResult::Failed;
        case Try::Canceled:
            return SaveResult::Canceled;
        }
    }
    reason = taken_reason(io);
    return SaveResult::Failed;
}

QString folder_problem(const WorkerIo &io, const QString &fileName) {
    Place place;
    if (!open_place(fileName, place, true))
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    Written probe(place);
    probe.file = create_file(place, probe.temporary, probe.slot);
    if (probe.file.get() < 0)
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error));
    return QString();
}

void remove_unfinished_save() noexcept {
    for (int slot = 0; slot < kPendingSlots; ++slot) {
        if (pending[slot].exchange(false))
            ::unlink(pendingPath[slot]);
    }
}

const char *saved_file_name() noexcept {
    // Naming takes two renames or links; a drive that hangs in them is not waited for long.
    for (int waited = 0; waited < 200 && stage.load() == kNaming; ++waited) {
        timespec millisecond{0, 1000000};
        ::nanosleep(&millisecond, nullptr);
    }
    return stage.load() == kNamed ? namedPath : nullptr;
}

#endif

} // namespace pantograb
