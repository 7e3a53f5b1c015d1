// A platform layer whose drives are in-process emulated readers, so that the real device link
// and the real workers run against the emulator without a FUSE mount.
//
// Drive roots are plain strings ("/sim/reader"); nothing is created on disk. Paths outside
// every drive go to the `outside` layer (normally the system's own, so that dumps can be saved
// to a temporary directory), or fail when there is none.
//
// Thread use: the platform calls may come from any thread; addDrive/removeDrive are for the
// test's own thread between runs.
#pragma once

#include "devsim/reader.h"
#include "platform/platform.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pantograb::test {

struct DriveOptions {
    bool removable = true;
    bool infoFile = true; // false: the drive holds no D-DRIVER.DMP
    std::string label = "PANTOGRAB";
    bool irregularFiles = false; // the device files are FIFOs or device nodes: none opens
};

class SimPlatform : public platform::Platform {
public:
    explicit SimPlatform(platform::Platform *outside = nullptr);

    // Drives are listed in the order they were added. `reader` may be nullptr: a drive with
    // none of the device files. Not owned.
    void addDrive(const std::string &root, devsim::Reader *reader, DriveOptions options = {});
    void removeDrive(const std::string &root);

    // Uncached reads that broke the contract (offset not a multiple of 1024, length not a
    // multiple of 512, destination not aligned to kBufferAlignment); they fail as direct I/O
    // does.
    int contractViolations() const { return violations_; }

    std::vector<std::string> candidateDrives() override;
    bool isRemovable(const std::string &root) override;
    std::string volumeLabel(const std::string &root) override;
    std::string filePath(const std::string &root, const std::string &name) override;
    // Every syncFile fails while `fail` holds, as on a disk that lost the written data.
    void failSyncs(bool fail) { failSyncs_ = fail; }

    platform::FileHandle openFolder(const std::string &root) override;
    bool holdsDrive(platform::FileHandle folder, const std::string &root) override;
    platform::FileHandle openUncached(platform::FileHandle folder, const std::string &name,
                                      platform::FileKind &found) override;
    long long readAt(platform::FileHandle file, std::uint64_t offset, void *destination,
                     std::size_t length) override;
    void closeFile(platform::FileHandle file) override;
    bool tryClaim(platform::FileHandle file, const std::string &root) override;
    bool syncFile(int descriptor) override;
    long long writeWholeFile(platform::FileHandle folder, const std::string &name, const void *data,
                             std::size_t length, platform::FileKind &found) override;
    bool lastFailureGone() override;

private:
    struct Drive {
        std::string root;
        devsim::Reader *reader;
        DriveOptions options;
    };
    struct Target {
        Drive drive;
        std::optional<devsim::DeviceFile> file; // empty: a name the drive does not hold
    };

    struct OpenFile {
        std::optional<Target> target; // empty: a file of the `outside` layer
        platform::FileHandle outside = platform::kNoFile;
        bool folder = false; // a drive's folder: `target` names no file
    };

    std::optional<Drive> drive(const std::string &root) const;
    // The drive a path lies on, and the device file it names.
    std::optional<Target> resolve(const std::string &path) const;
    std::optional<OpenFile> openFile(platform::FileHandle handle) const;
    platform::FileHandle add(OpenFile file);

    platform::Platform *outside_;
    mutable std::mutex mutex_;
    std::vector<Drive> drives_;
    std::map<platform::FileHandle, OpenFile> open_;
    std::map<std::string, platform::FileHandle> claims_; // drive root -> the claiming file
    platform::FileHandle nextHandle_ = 1;
    std::atomic<int> violations_{0};
    std::atomic<bool> failSyncs_{false};
};

// A SimPlatform installed for one scope, with the system's layer for outside paths.
class InstalledSimPlatform : public SimPlatform {
public:
    InstalledSimPlatform()
        : SimPlatform(&platform::systemPlatform()) {
        platform::install(this);
    }
    ~InstalledSimPlatform() override { platform::install(nullptr); }
    InstalledSimPlatform(const InstalledSimPlatform &) = delete;
    InstalledSimPlatform &operator=(const InstalledSimPlatform &) = delete;
};

} // namespace pantograb::test
