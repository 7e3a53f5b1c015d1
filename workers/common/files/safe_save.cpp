#include "safe_save.h"

#include "device_link.h"
#include "file_names.h"
#include "platform/save_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace pantograb {

namespace {

// Where the save stands, for saved_file_name: writing (or failed), giving the names, named.
enum Stage : int { kWriting, kNaming, kNamed };
std::atomic<int> stage{kWriting};
char namedPath[4096];
static_assert(std::atomic<int>::is_always_lock_free, "the stage is read in a signal handler");

void mark_named(const QString &file) {
    const QByteArray path = QFile::encodeName(file);
    const std::size_t size = std::min(static_cast<std::size_t>(path.size()), sizeof namedPath - 1);
    std::memcpy(namedPath, path.constData(), size);
    namedPath[size] = '\0';
    stage.store(kNamed);
}

QString error_text(int error) {
    return QString::fromLocal8Bit(platform::errorText(error).c_str());
}

platform::SavePath system_path(const QString &path) {
    return {QFile::encodeName(path).toStdString(), path.toUtf8().toStdString()};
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

// The companion, unless its own name cannot take it (asked as the file's is, for a name the user
// gave): then none, and `problem` says why.
const Companion *usable_companion(const WorkerIo &io, const SaveTarget &target, const Companion *companion,
                                  QString &problem) {
    if (!companion || target.numbered)
        return companion;
    problem = target_problem(io, companion->name(target.fileName), false);
    return problem.isEmpty() ? companion : nullptr;
}

} // namespace

QString output_problem(const WorkerIo &io, const QString &fileName) {
    const QString problem = target_problem(io, fileName);
    return problem.isEmpty() ? folder_problem(io, fileName) : problem;
}

SaveResult save_image(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                      std::size_t length, QString &reason, const Companion *companion, SaveNote *note) {
    WrittenSave written = write_save(io, target, data, length);
    return name_save(io, written, target, reason, companion, note);
}

namespace {

// Writes `data` into a new file of its folder; one that is `replacing` takes the permissions
// of a regular file at the folder's name. Empty, or why not.
QString write_new(const WorkerIo &io, platform::NewFile &written, const std::uint8_t *data,
                  std::size_t length, bool replacing) {
    if (!written.create(replacing))
        return io.tr("The folder cannot take the file: %1").arg(error_text(written.error()));
    if (!written.write(data, length))
        return io.tr("Can not write the file: %1").arg(error_text(written.error()));
    return QString();
}

// The companion of the file that takes `path`, complete and on the disk in `written` (a numbered
// one lies in the file's folder); why it could not be, else empty.
QString write_companion(const WorkerIo &io, const Companion &companion, const QString &path, bool replacing,
                        platform::SaveFolder &place, std::unique_ptr<platform::NewFile> &written) {
    const QByteArray bytes = companion.bytes(path);
    if (!place.open(system_path(companion.name(path)), false))
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error()));
    written = std::make_unique<platform::NewFile>(place);
    QString problem = write_new(io, *written, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()), replacing);
    if (problem.isEmpty() && !sync_file(written->descriptor()))
        problem = io.tr("The system could not write the file to its disk.");
    if (!problem.isEmpty())
        written.reset();
    return problem;
}

// A numbered name is taken only when nothing has it; the name the user gave is replaced. `as`,
// when given, is a numbered name in the file's folder.
platform::Naming give_name(platform::NewFile &file, bool numbered, const platform::SavePath *as) {
    if (numbered)
        return file.nameNew(as);
    return file.nameReplacing() ? platform::Naming::Named : platform::Naming::Failed;
}

enum class Try { Named, Taken, Failed, Canceled };

// One try at `path`: the companion made beside it, then the file and the companion take their
// names, one right after the other (the point of the save). Taken when a numbered name, or its
// companion's, is in use: the next number is tried.
Try try_name(const WorkerIo &io, const QString &path, bool numbered, platform::SaveFolder &place,
             platform::NewFile &file, const Companion *companion, SaveNote &said, QString &reason) {
    const platform::SavePath name = system_path(QFileInfo(path).fileName());
    platform::SaveFolder otherPlace;
    std::unique_ptr<platform::NewFile> other;
    QString otherProblem;
    if (companion)
        otherProblem = write_companion(io, *companion, path, !numbered, otherPlace, other);
    if (io.cancelRequested())
        return Try::Canceled;
    stage.store(kNaming);
    const platform::Naming naming = give_name(file, numbered, &name);
    if (naming != platform::Naming::Named) {
        stage.store(kWriting);
        if (naming == platform::Naming::Taken)
            return Try::Taken;
        reason = io.tr("Can not replace the file: %1").arg(error_text(file.error()));
        return Try::Failed;
    }
    if (other) {
        const platform::Naming otherNaming = give_name(*other, numbered, nullptr);
        // A name is free only when the companion's is too. A file whose name was taken from it
        // meanwhile stays where it is, without its companion.
        if (otherNaming == platform::Naming::Taken && file.giveBack(name)) {
            stage.store(kWriting);
            return Try::Taken;
        }
        if (otherNaming != platform::Naming::Named)
            otherProblem = io.tr("Can not replace the file: %1").arg(error_text(other->error()));
    }
    mark_named(path);
    said.file = path;
    said.companionProblem = otherProblem;
    // The new names themselves on the disk too.
    place.sync();
    if (other && otherProblem.isEmpty())
        otherPlace.sync();
    return Try::Named;
}

} // namespace

struct WrittenParts {
    platform::SaveFolder place;
    platform::NewFile file{place};
};

namespace {

// Opens the target's folder and writes `data` into a new file there, then waits until it is on
// the disk; false with `reason` when it could not.
bool write_parts(const WorkerIo &io, const SaveTarget &target, WrittenParts &parts, const std::uint8_t *data,
                 std::size_t length, QString &reason) {
    const bool numbered = bool(target.numbered);
    if (!parts.place.open(system_path(numbered ? target.numbered(1) : target.fileName),
                          !numbered && target.followLink)) {
        reason = io.tr("The folder cannot take the file: %1").arg(error_text(parts.place.error()));
        return false;
    }
    reason = write_new(io, parts.file, data, length, !numbered);
    if (!reason.isEmpty())
        return false;
    if (!sync_file(parts.file.descriptor())) {
        reason = io.tr("The system could not write the file to its disk.");
        return false;
    }
    return true;
}

// Gives the written file the target's name, or the first free one of its numbered names.
SaveResult name_parts(const WorkerIo &io, const SaveTarget &target, WrittenParts &parts,
                      const Companion *companion, SaveNote &said, QString &reason) {
    const bool numbered = bool(target.numbered);
    for (int n = 1; n <= (numbered ? kHighestNameNumber : 1); ++n) {
        switch (try_name(io, numbered ? target.numbered(n) : target.fileName, numbered, parts.place,
                         parts.file, companion, said, reason)) {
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

} // namespace

WrittenSave::WrittenSave() = default;
WrittenSave::~WrittenSave() = default;
WrittenSave::WrittenSave(WrittenSave &&) noexcept = default;
WrittenSave &WrittenSave::operator=(WrittenSave &&) noexcept = default;

WrittenSave write_save(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                       std::size_t length) {
    WrittenSave written;
    // The path may have changed during the reads; opening the save asks the folder again. A
    // numbered name is taken by creating it, and needs no asking.
    if (!target.numbered) {
        written.reason = target_problem(io, target.fileName, target.followLink);
        if (!written.reason.isEmpty())
            return written;
    }
    stage.store(kWriting);
    auto parts = std::make_unique<WrittenParts>();
    if (write_parts(io, target, *parts, data, length, written.reason))
        written.parts_ = std::move(parts);
    return written;
}

SaveResult name_save(const WorkerIo &io, WrittenSave &written, const SaveTarget &target, QString &reason,
                     const Companion *companion, SaveNote *note) {
    SaveNote unused;
    SaveNote &said = note ? *note : unused;
    said = SaveNote();
    if (!written.ready()) {
        reason = written.reason;
        return SaveResult::Failed;
    }
    // The last moment at which a cancel keeps the old file.
    if (io.cancelRequested())
        return SaveResult::Canceled;
    QString companionProblem;
    companion = usable_companion(io, target, companion, companionProblem);
    stage.store(kWriting);
    const SaveResult named = name_parts(io, target, *written.parts_, companion, said, reason);
    if (!companionProblem.isEmpty())
        said.companionProblem = companionProblem;
    return named;
}

QString folder_problem(const WorkerIo &io, const QString &fileName) {
    platform::SaveFolder place;
    if (!place.open(system_path(fileName), true))
        return io.tr("The folder cannot take the file: %1").arg(error_text(place.error()));
    platform::NewFile probe(place);
    if (!probe.create(false))
        return io.tr("The folder cannot take the file: %1").arg(error_text(probe.error()));
    return QString();
}

void remove_unfinished_save() noexcept {
    platform::removeUnfinishedSaves();
}

const char *saved_file_name() noexcept {
    // Naming takes two renames or links; a drive that hangs in them is not waited for long.
    for (int waited = 0; waited < 200 && stage.load() == kNaming; ++waited)
        platform::pauseOneMillisecond();
    return stage.load() == kNamed ? namedPath : nullptr;
}

} // namespace pantograb
