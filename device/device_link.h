// Device link: finding the reader's drive and moving bytes to and from its files.
//
// The reader is a removable drive with three files in its root: "D-DRIVER.DMP"
// (the 16-byte device info block at 0x8000), "CMD.CMD" (command sectors) and
// "DUMP.ROM" (the data window). The examination that finds the drive holds its folder
// open, and every device file is opened in that folder, so that a run talks to one
// drive from its start to its end: a run holds the folder and the data window until it
// ends, and before each command it checks that the drive's path still leads to the
// folder it holds. Device files are opened without waiting and without following links,
// and must be regular files on the folder's own drive: anything else is refused, and
// nothing is ever written outside the drive's folder.
//
// Thread use: called from worker threads. The remembered drive, the labels and the
// open window are process-wide; a worker holds the device lock (device_lock()) for
// its whole run, so one run at a time uses them.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace pantograb {

constexpr std::uint32_t kDeviceInfoOffset = 0x8000;
constexpr std::size_t kDeviceInfoLength = 16;

// Examines the remembered drive when `remembered` is not empty (and nothing else),
// otherwise the explicit device root (PANTOGRAB_DEVICE or set_device_root), otherwise
// every removable drive in order. Returns 1 when a drive holding a readable device
// info block was found, else 0.
int find_device(const std::string &remembered);

// Examines one drive: opens and holds its folder (letting go of any held before), and
// remembers it and its labels. 1 when it is the reader.
int probe_drive(const std::string &root);

// Why the last access to the reader failed, when the device link can tell: the reader is
// gone (its files or its drive vanished, another drive is mounted in its place, or it no
// longer answers), or one of its names holds something that is not a reader's file (a link,
// a folder, a FIFO, a file on another drive). None when the reader answered with an error
// or nothing failed. Cleared by each examination; a scan that finds no reader leaves None.
struct DeviceProblem {
    enum class Trouble { None, Gone, NotAFile };
    Trouble trouble = Trouble::None;
    std::string name; // the device file
    platform::FileKind found = platform::FileKind::Regular;
};
DeviceProblem device_problem();

// Reads from the device-information file or the data window of the remembered drive
// (through the window a run holds open, if any). Returns the bytes delivered (may be
// fewer than asked at the end of the file), 0 on failure.
int read_device_info(int offset, std::uint8_t *destination, int length);
int read_window(int offset, std::uint8_t *destination, int length);

// Opens the data window of the remembered drive for the rest of the run, and with it
// claims the reader for this run, without waiting. Another run of this program or of
// another one that holds the reader makes it InUse: the window stays open, so the
// caller may try again. NoWindow when the window cannot be opened as a regular file; the
// drive is then no longer remembered as the reader.
enum class WindowClaim { Claimed, InUse, NoWindow };
WindowClaim claim_window();

// Closes the window of claim_window and the held folder, and so gives the reader back.
void release_window();

// Writes `length` bytes as the whole new content of "CMD.CMD", durably, once the drive's path
// is found to still lead to the held folder. Bytes written, 0 on failure.
int write_command(const std::uint8_t *data, int length);

// Waits until what was written to an open file (a C runtime descriptor) is on its disk:
// 1 when it is, 0 when the system could not write it there.
int sync_file(int descriptor);

// Path of one of the reader's files on the remembered drive (for what is shown; the link
// opens its files through the held folder).
std::string device_file(const char *name);

// The remembered drive ("" for none), its volume label and its device info block
// (at most 16 characters, up to the first NUL).
std::string device_root();
std::string volume_label();
std::string device_info();

// The drive a run starts from: the remembered drive while its last examination found
// the reader, else "" so that the next run looks for the reader again. A drive that
// vanishes fails the run that finds it gone; the run after it scans anew.
std::string remembered_device();

// An explicit device root that replaces the scan; empty restores the scan. The
// environment variable PANTOGRAB_DEVICE sets it at first use.
void set_device_root(const std::string &root);

// Forgets the remembered drive and labels (tests, and a new explicit root).
void reset_device_state();

// How many reads of the window and writes of the command file have returned, whether they
// went through or not, since the program started: a front end that sees the count stand still
// while a run should be ending knows that the reader leaves an operation unanswered. Any thread.
std::uint64_t device_operations();

// One run at a time uses the device: held from a worker's first device access to its last.
std::mutex &device_lock();

// A zero-filled buffer aligned for uncached reads, its size rounded up to `round`.
// Empty (data() == nullptr) when the memory could not be had.
class AlignedBuffer {
public:
    // Whether a large buffer's pages are all had at once, or each when it is first written
    // (prefault_pages may have them beside the writes).
    enum class Pages { Now, AsWritten };

    AlignedBuffer() = default;
    explicit AlignedBuffer(std::size_t size, std::size_t round = 4096, Pages pages = Pages::Now);
    std::uint8_t *data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    explicit operator bool() const { return bytes_ != nullptr; }

private:
    struct Free {
        Free()
            : mapped(0) {}
        explicit Free(std::size_t mappedBytes)
            : mapped(mappedBytes) {}
        std::size_t mapped; // bytes of a mapping to unmap; 0: allocated on the heap
        void operator()(std::uint8_t *p) const;
    };
    std::unique_ptr<std::uint8_t, Free> bytes_;
    std::size_t size_ = 0;
};

// Has the pages of a buffer made with Pages::AsWritten, from its start, without changing a byte
// of it, so that writes into it meanwhile, from another thread, find their pages there; does
// nothing where the system cannot. Blocks until they are all had.
void prefault_pages(const AlignedBuffer &buffer);

} // namespace pantograb
