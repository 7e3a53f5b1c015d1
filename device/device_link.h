// Device link: finding the reader's drive and moving bytes to and from its files.
//
// The reader is a removable drive with three files in its root: "D-DRIVER.DMP"
// (the 16-byte device info block at 0x8000), "CMD.CMD" (command sectors) and
// "DUMP.ROM" (the data window). A run holds the data window open from its claim to
// its end; every other access opens and closes its file. Device files are opened
// without waiting and must be regular files: anything else reads as no device.
//
// Thread use: called from worker threads. The remembered drive, the labels and the
// open window are process-wide; a worker holds the device lock (device_lock()) for
// its whole run, so one run at a time uses them.
#pragma once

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

// Examines one drive; remembers it and its labels. 1 when it is the reader.
int probe_drive(const std::string &root);

// Reads from the device-information file or the data window of the remembered drive
// (through the window a run holds open, if any). Returns the bytes delivered (may be
// fewer than asked at the end of the file), 0 on failure.
int read_device_info(int offset, std::uint8_t *destination, int length);
int read_window(int offset, std::uint8_t *destination, int length);

// The common uncached reader. Reads of 1024 bytes or more start at a multiple of 1024;
// shorter ones go through a 2048-byte bounce buffer and may start anywhere.
int read_uncached(const std::string &path, std::uint8_t *destination, unsigned length, int offset);

// Opens the data window of the remembered drive for the rest of the run, and with it
// claims the reader for this run, without waiting. Another run of this program or of
// another one that holds the reader makes it InUse: the window stays open, so the
// caller may try again. NoWindow when the window cannot be opened as a regular file; the
// drive is then no longer remembered as the reader.
enum class WindowClaim { Claimed, InUse, NoWindow };
WindowClaim claim_window();

// Closes the window of claim_window and so gives the reader back.
void release_window();

// Creates or truncates the file and writes all bytes durably. Bytes written, 0 on failure.
int write_whole_file(const std::string &path, const std::uint8_t *data, int length);

// Waits until what was written to an open file (a C runtime descriptor) is on its disk:
// 1 when it is, 0 when the system could not write it there.
int sync_file(int descriptor);

// Path of one of the reader's files on the remembered drive.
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

// One run at a time uses the device: held from a worker's first device access to its last.
std::mutex &device_lock();

// A zero-filled buffer aligned for uncached reads, its size rounded up to `round`.
// Empty (data() == nullptr) when the memory could not be had.
class AlignedBuffer {
public:
    AlignedBuffer() = default;
    explicit AlignedBuffer(std::size_t size, std::size_t round = 4096);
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

} // namespace pantograb
