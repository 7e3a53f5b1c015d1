// Writing a file so that it appears whole or not at all, and so that nothing is left behind
// when the program is stopped half way.
//
// The bytes go into a new file in the target's folder, which gets its name only once it is
// complete and on the disk. How each system makes that file and names it is the platform
// layer's (platform/save_files.h): an unnamed file where the folder's file system has them
// (Linux: O_TMPFILE), which the system removes by itself whatever ends the program; else (vfat,
// Windows) a file under a temporary name that the program records, so that a second stop
// signal can remove it before the program ends (remove_unfinished_save).
//
// A file and its companion (an image and its report) are both complete and on the disk
// before either takes its name, and then take their names one right after the other: that
// is the point at which the save happened (saved_file_name).
//
// Thread use: one save at a time in the process (a run holds the device for its length);
// remove_unfinished_save and saved_file_name may run in a signal handler on any thread.
#pragma once

#include "worker_io.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace pantograb {

enum class SaveResult { Saved, Failed, Canceled };

// Where a save puts its file.
struct SaveTarget {
    explicit SaveTarget(QString fileName = QString(), bool followLink = true)
        : fileName(std::move(fileName))
        , followLink(followLink) {}

    // The file the save replaces, or creates. With `followLink` a symbolic link there is the
    // user's own: the file it leads to is replaced (or created, when the link points to a
    // free name in a folder that exists), and the link stays. Without it the name is taken
    // as it is: a link there is replaced, never followed.
    QString fileName;
    bool followLink = true;
    // Set instead when the run chooses the name: numbered(1), numbered(2), ... up to
    // kHighestNameNumber, all in one folder, are tried in turn, and the first one is taken
    // whose name (and whose companion's) nothing uses yet, by creating it: never by looking
    // first, so that two runs never take one name.
    std::function<QString(int n)> numbered;
};

// A small file saved beside the file and named right after it (the report): its path and its
// bytes, made from the path the file takes. bytes() is asked once the file is complete and is
// to be named.
struct Companion {
    std::function<QString(const QString &file)> name;
    std::function<QByteArray(const QString &file)> bytes;
};

// What a save did besides its result.
struct SaveNote {
    QString file;             // the path the file took
    QString companionProblem; // why the companion was not saved; empty when it was
};

struct WrittenParts;

// A file written into its target's folder and brought to the disk, that has no name yet
// (write_save). name_save gives it its name; dropped without one, it leaves nothing behind and
// an existing file at the target as it was. A run writes its image this way beside work that
// decides whether the image is kept.
class WrittenSave {
public:
    WrittenSave();
    ~WrittenSave();
    WrittenSave(WrittenSave &&) noexcept;
    WrittenSave &operator=(WrittenSave &&) noexcept;

    // Whether the file is written and on the disk; `reason` says why not.
    bool ready() const { return parts_ != nullptr; }
    QString reason;

private:
    friend WrittenSave write_save(const WorkerIo &, const SaveTarget &, const std::uint8_t *, std::size_t);
    friend SaveResult name_save(const WorkerIo &, WrittenSave &, const SaveTarget &, QString &,
                                const Companion *, SaveNote *);
    std::unique_ptr<WrittenParts> parts_;
};

// Asks the target as save_image does, then writes `length` bytes into a new file of its folder
// and waits until they are on the disk. A numbered target's folder is taken from numbered(1).
// May run on a thread of its own while nothing else saves; `data` must stay as it is until it
// returns.
WrittenSave write_save(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                       std::size_t length);

// Gives a written file its name at `target` (whose folder it was written in), replacing an
// existing file, whose permissions the new one takes, with the companion right after: Failed
// with the write's reason when it was not written, Canceled when a cancel was asked for. A
// failure or a cancel before the file gets its name leaves an existing file as it was and no
// other file; `reason` says why it failed. The companion's name is asked first: what is not a
// regular file there (a symbolic link, a FIFO, a folder) is left as it is, and the file is named
// without its companion, as it is when the companion cannot be saved (note->companionProblem
// says why).
SaveResult name_save(const WorkerIo &io, WrittenSave &written, const SaveTarget &target, QString &reason,
                     const Companion *companion = nullptr, SaveNote *note = nullptr);

// Whether the folder of `fileName` takes a new file, tried without leaving one there; the
// reason when it does not. A symbolic link at `fileName` is followed to its folder.
QString folder_problem(const WorkerIo &io, const QString &fileName);

// Why `fileName` cannot take an image, or empty when it can: it must be absent or a
// regular file (a FIFO, a socket, a device node or a folder is never replaced), and its
// folder must take a new file.
QString output_problem(const WorkerIo &io, const QString &fileName);

// Writes the image as write_save does and names it as name_save does.
SaveResult save_image(const WorkerIo &io, const SaveTarget &target, const std::uint8_t *data,
                      std::size_t length, QString &reason, const Companion *companion = nullptr,
                      SaveNote *note = nullptr);

// Removes the named temporary file of a save under way, if there is one. Async-signal-safe:
// for the handler that ends the program.
void remove_unfinished_save() noexcept;

// The path (in the system's encoding) that the last save gave its file, once the file and
// its companion have their names; a naming under way is waited out, for at most a fifth of a
// second. nullptr before that point. Async-signal-safe: for the handler that ends the
// program, which then says that the file was saved.
const char *saved_file_name() noexcept;

} // namespace pantograb
