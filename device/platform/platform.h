// The operating system underneath the device link.
//
// The reader shows up as a removable drive holding three files. Everything the
// device link needs from the system is in this interface, so that the POSIX and
// Windows layers can be swapped, and tests can put an in-process emulated reader
// behind the real device link.
//
// Thread use: the device link calls it from worker threads, one run at a time
// (the device lock is held around every run). install() is for start-up and tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pantograb::platform {

// An open file of the platform layer.
using FileHandle = std::intptr_t;
constexpr FileHandle kNoFile = -1;

// What stands at a device file's name. Anything but Regular is not the reader's; Linked is a
// regular file with more than one name (a hard link).
enum class FileKind { Regular, Link, Folder, Fifo, Device, Other, OtherDrive, Linked };

class Platform {
public:
    virtual ~Platform() = default;

    // Drive roots to examine, in a stable order (mount points here, "D:\" ... "Z:\" on Windows).
    virtual std::vector<std::string> candidateDrives() = 0;

    // Only removable drives can be the reader.
    virtual bool isRemovable(const std::string &root) = 0;

    // The file system's label, or a fallback the layer chooses; never fails.
    virtual std::string volumeLabel(const std::string &root) = 0;

    // Path of a file in the root of a drive.
    virtual std::string filePath(const std::string &root, const std::string &name) = 0;

    // Opens the folder of a drive and holds it, so that every device file of a run is
    // opened in that one folder on that one drive, whatever is mounted at `root` later.
    // kNoFile when it cannot be opened. Closed with closeFile.
    virtual FileHandle openFolder(const std::string &root) = 0;

    // True while `root` still leads to the folder that `folder` holds (the same drive and
    // the same folder on it): false once the drive is gone, or another one is mounted there.
    virtual bool holdsDrive(FileHandle folder, const std::string &root) = 0;

    // Opens the device file `name` of the held folder for uncached reading, sharing it with
    // other programs. The open never waits (a FIFO must not hang the client), never follows a
    // link, and accepts only a regular file on the folder's own drive. kNoFile on failure;
    // `found` then says what stands at the name when that is the reason, else Regular.
    virtual FileHandle openUncached(FileHandle folder, const std::string &name, FileKind &found) = 0;

    // Reads `length` bytes at `offset` with the system cache bypassed. `offset` is a
    // multiple of 1024 and `length` a multiple of 512; `destination` is aligned to
    // kBufferAlignment. Returns the bytes read (fewer at the end of the file), or -1.
    virtual long long readAt(FileHandle file, std::uint64_t offset, void *destination,
                             std::size_t length) = 0;

    // Closes a file of openUncached or a folder of openFolder; a claim made through it ends
    // with it.
    virtual void closeFile(FileHandle file) = 0;

    // Claims the reader on drive `root` for one run, through its open data window `file`,
    // without waiting. The claim is seen by every program of the system, needs no write to
    // the drive and lasts until the file is closed. False while another run holds it.
    virtual bool tryClaim(FileHandle file, const std::string &root) = 0;

    // Waits until the data written to an open file (a C runtime descriptor) is on its disk.
    // False when the system reports that it could not be written there.
    virtual bool syncFile(int descriptor) = 0;

    // Creates or truncates the device file `name` of the held folder and writes all bytes so
    // that they reach the device before the call returns. The rules of openUncached hold: a
    // link is neither followed nor replaced, and only a regular file is written. Returns the
    // bytes written, or -1 (with `found` as for openUncached).
    virtual long long writeWholeFile(FileHandle folder, const std::string &name, const void *data,
                                     std::size_t length, FileKind &found) = 0;

    // Whether the last open, read or write of a device file that failed on this thread failed
    // because the file or its drive is gone (rather than because the device answered with an
    // error). Asked right after the failure.
    virtual bool lastFailureGone() = 0;

    // The system's own words for the last failure of a device access on this thread, asked right
    // after it, as lastFailureGone is; empty where the layer cannot tell.
    virtual std::string lastErrorText() { return std::string(); }
};

// Alignment of every buffer that an uncached read may go straight into.
constexpr std::size_t kBufferAlignment = 4096;

// The layer in use; the system's own unless a test installed another.
Platform &current();

// Replaces the layer in use (nullptr restores the system's own). Not owned.
void install(Platform *platform);

// The system's own layer for this build (POSIX or Windows).
Platform &systemPlatform();

} // namespace pantograb::platform
