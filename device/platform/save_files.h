// What saving a file needs from the system, so that the file appears whole or not at all and
// nothing is left behind when the program is stopped half way.
//
// A new file is made in its target's folder, written, brought to the disk and only then given
// its name: either a name that nothing has yet (never replacing anything) or the target's name,
// replacing what stands there. Where the folder's file system has unnamed files (Linux:
// O_TMPFILE), the new file has no name until then and the system removes it by itself whatever
// ends the program. Elsewhere (file systems without unnamed files, such as vfat; Windows) it
// lies beside its target under a temporary name, "name.XXXXXX", which is recorded so that
// removeUnfinishedSaves can remove it from a signal handler.
//
// Errors are the system's own codes (errno, GetLastError); errorText tells them.
//
// Thread use: one save at a time in the process. removeUnfinishedSaves and pauseOneMillisecond
// may run in a signal handler on any thread.
#pragma once

#include "platform.h"

#include <cstddef>
#include <string>

namespace pantograb::platform {

// A path in both forms that a system may name files by: the bytes of the user's 8-bit encoding
// (POSIX names are bytes), and UTF-8 (Windows names are text). Each layer reads its own.
struct SavePath {
    std::string bytes;
    std::string utf8;
};

// The folder a saved file goes into (held open where the system allows it) and the file's name
// in it.
class SaveFolder {
public:
    SaveFolder() = default;
    ~SaveFolder();
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;

    // The folder of `path`, with the name at its end. With `followLink`, symbolic links at that
    // name are the user's own and are followed to the name they lead to, which need not exist
    // yet; without it the name is taken as it is. False, with error(), when the folder cannot
    // be opened.
    bool open(const SavePath &path, bool followLink);

    // Brings the new names of the folder to the disk where the system asks for that; a folder
    // that cannot be synced still holds them.
    void sync();

    int error() const { return error_; }

private:
    friend class NewFile;

    FileHandle handle_ = kNoFile;
    // The folder's absolute path (for the record of a temporary name) and the name in it, in
    // the form this layer names files by.
    std::string path_;
    std::string name_;
    int error_ = 0;
};

// What giving a new file a name that nothing has did.
enum class Naming { Named, Taken, Failed };

// A new file in a SaveFolder that waits for its name: unnamed, or under a temporary name that
// goes with the object (and with removeUnfinishedSaves) unless the file took its name.
class NewFile {
public:
    explicit NewFile(const SaveFolder &folder)
        : folder_(folder) {}
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    // Creates the file. With `takeMode` it takes the permissions of a regular file at the
    // folder's name, where the system has such permissions.
    bool create(bool takeMode);

    // Writes all of `data` at the end of what was written.
    bool write(const void *data, std::size_t length);

    // A C runtime descriptor of the file, for Platform::syncFile.
    int descriptor() const { return descriptor_; }

    // Gives the file the name `as` in its folder (the folder's own name when null), only when
    // nothing has that name: Taken when something has.
    Naming nameNew(const SavePath *as = nullptr);

    // Gives the file the folder's own name, replacing whatever stands there (a link or a file
    // as it is, never what it leads to).
    bool nameReplacing();

    // Takes the name `as` back, which nameNew gave the file, when it still is the file's own:
    // the file waits under a temporary name again. False when it cannot.
    bool giveBack(const SavePath &as);

    int error() const { return error_; }

private:
    // The file took its name: its temporary one is gone.
    void named();

    const SaveFolder &folder_;
    int descriptor_ = -1;
    std::string temporary_;
    int slot_ = -1;
    int error_ = 0;
};

// "name.XXXXXX", six random letters or digits after the dot: a name beside `name` that nothing
// is likely to use; the caller creates it without replacing anything, and tries again.
std::string temporaryName(const std::string &name);

// The system's text for an error code, in the user's 8-bit encoding.
std::string errorText(int error);

// Removes the temporary files of the save under way, if there are any. Async-signal-safe.
void removeUnfinishedSaves() noexcept;

// Waits a millisecond. Async-signal-safe.
void pauseOneMillisecond() noexcept;

} // namespace pantograb::platform
