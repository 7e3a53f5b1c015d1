/*
 * Serves platform calls from emulated readers registered under drive roots and forwards anything
 * outside those roots to the outer platform. Opening a folder or file gives a handle in a table
 * that stores either a target on an emulated drive or the outer platform's handle. Reads of
 * emulated files must follow the 1024-byte offset grid, 512-byte lengths and buffer alignment, and
 * each read that breaks these rules is counted. Whole-file writes reach only the command file. One
 * mutex guards the drives, the open handles, the claims and the handle counter, and reader calls
 * run after the lock is released.
 */
#include "sim_platform.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace pantograb::test {

namespace {

// Drops trailing slashes but keeps a lone "/": "/sim/reader//" becomes "/sim/reader", and "/"
// stays "/".
std::string trimmed(std::string root) {
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

} // namespace

SimPlatform::SimPlatform(platform::Platform *outside)
    : outside_(outside) {}

// There is no duplicate check. A second drive with the same root is appended, drive() returns the
// first one, and removeDrive() removes both.
void SimPlatform::addDrive(const std::string &root, devsim::Reader *reader, DriveOptions options) {
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.push_back({trimmed(root), reader, std::move(options)});
}

// Open handles keep the copy of the drive they were opened with, so removing a drive does not
// close them.
void SimPlatform::removeDrive(const std::string &root) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = trimmed(root);
    drives_.erase(
        std::remove_if(drives_.begin(), drives_.end(), [&](const Drive &d) { return d.root == key; }),
        drives_.end());
}

// Returns a copy, so callers can use it after the lock is released.
std::optional<SimPlatform::Drive> SimPlatform::drive(const std::string &root) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = trimmed(root);
    for (const Drive &d : drives_) {
        if (d.root == key)
            return d;
    }
    return std::nullopt;
}

// Splits at the last slash into a drive root and a file name. For "/x" the root is "/", and a path
// with no slash resolves to nothing. A drive with no reader, or an info file on a drive without
// infoFile, still resolves but has no file.
std::optional<SimPlatform::Target> SimPlatform::resolve(const std::string &path) const {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::nullopt;
    const std::optional<Drive> d = drive(slash == 0 ? "/" : path.substr(0, slash));
    if (!d)
        return std::nullopt;
    Target target{*d, devsim::deviceFileFromName(path.substr(slash + 1))};
    if (!d->reader || (target.file == devsim::DeviceFile::Info && !d->options.infoFile))
        target.file.reset();
    return target;
}

// Lists only the emulated roots; the outer platform's drives are never offered.
std::vector<std::string> SimPlatform::candidateDrives() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> roots;
    for (const Drive &d : drives_)
        roots.push_back(d.root);
    return roots;
}

bool SimPlatform::isRemovable(const std::string &root) {
    const std::optional<Drive> d = drive(root);
    return d && d->options.removable;
}

std::string SimPlatform::volumeLabel(const std::string &root) {
    const std::optional<Drive> d = drive(root);
    return d ? d->options.label : std::string();
}

// Avoids a doubled slash under the root: ("/", "a") gives "/a".
std::string SimPlatform::filePath(const std::string &root, const std::string &name) {
    const std::string base = trimmed(root);
    return base == "/" ? base + name : base + "/" + name;
}

std::optional<SimPlatform::OpenFile> SimPlatform::openFile(platform::FileHandle handle) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = open_.find(handle);
    if (it == open_.end())
        return std::nullopt;
    return it->second;
}

// Handles only count up, so a closed handle's number is not given out again by this object.
platform::FileHandle SimPlatform::add(OpenFile file) {
    std::lock_guard<std::mutex> lock(mutex_);
    const platform::FileHandle handle = nextHandle_++;
    open_.emplace(handle, std::move(file));
    return handle;
}

// An emulated root wins over the outer platform. With no outer platform, a folder that is not
// emulated cannot be opened.
platform::FileHandle SimPlatform::openFolder(const std::string &root) {
    OpenFile folder;
    folder.folder = true;
    if (const std::optional<Drive> d = drive(root)) {
        folder.target = Target{*d, std::nullopt};
    } else {
        folder.outside = outside_ ? outside_->openFolder(root) : platform::kNoFile;
        if (folder.outside == platform::kNoFile)
            return platform::kNoFile;
    }
    return add(std::move(folder));
}

// True only while the root still maps to the same root and reader pointer the folder was opened
// on. After unplug() it is false until a drive with that reader comes back.
bool SimPlatform::holdsDrive(platform::FileHandle handle, const std::string &root) {
    const std::optional<OpenFile> folder = openFile(handle);
    if (!folder)
        return false;
    if (!folder->target)
        return outside_->holdsDrive(folder->outside, root);
    const std::optional<Drive> d = drive(root);
    return d && d->root == folder->target->drive.root && d->reader == folder->target->drive.reader;
}

// `found` stays Regular unless the drive is marked irregularFiles, in which case it reports a FIFO
// and opens nothing.
platform::FileHandle SimPlatform::openUncached(platform::FileHandle handle, const std::string &name,
                                               platform::FileKind &found) {
    found = platform::FileKind::Regular;
    const std::optional<OpenFile> folder = openFile(handle);
    if (!folder)
        return platform::kNoFile;
    OpenFile file;
    if (!folder->target) {
        file.outside = outside_->openUncached(folder->outside, name, found);
        if (file.outside == platform::kNoFile)
            return platform::kNoFile;
    } else {
        file.target = resolve(filePath(folder->target->drive.root, name));
        if (!file.target || !file.target->file)
            return platform::kNoFile;
        if (file.target->drive.options.irregularFiles) {
            found = platform::FileKind::Fifo;
            return platform::kNoFile;
        }
    }
    return add(std::move(file));
}

// The record is copied under the lock and the reader is called outside it, so a slow link does not
// block other calls. For example, offset 1536 or length 700 is refused as a violation.
long long SimPlatform::readAt(platform::FileHandle handle, std::uint64_t offset, void *destination,
                              std::size_t length) {
    OpenFile file;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = open_.find(handle);
        if (it == open_.end())
            return -1;
        file = it->second;
    }
    if (!file.target)
        return outside_->readAt(file.outside, offset, destination, length);
    if (offset % 1024 != 0 || length % 512 != 0 ||
        reinterpret_cast<std::uintptr_t>(destination) % platform::kBufferAlignment != 0) {
        ++violations_;
        return -1;
    }
    const long long n = file.target->drive.reader->read(*file.target->file, offset, destination, length);
    return n < 0 ? -1 : n;
}

// Releases every claim the handle held, so another handle can claim the root afterwards.
void SimPlatform::closeFile(platform::FileHandle handle) {
    OpenFile file;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = open_.find(handle);
        if (it == open_.end())
            return;
        file = it->second;
        open_.erase(it);
        for (auto claim = claims_.begin(); claim != claims_.end();)
            claim = claim->second == handle ? claims_.erase(claim) : std::next(claim);
    }
    if (!file.target)
        outside_->closeFile(file.outside);
}

// The first handle to claim a root keeps it, and it may claim that root again. Any other handle is
// refused until the holder is closed. The root is trimmed, so "/sim/reader/" counts as
// "/sim/reader".
bool SimPlatform::tryClaim(platform::FileHandle handle, const std::string &root) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = open_.find(handle);
    if (it == open_.end())
        return false;
    if (!it->second.target)
        return outside_->tryClaim(it->second.outside, root);
    const std::string key = trimmed(root);
    const auto claim = claims_.find(key);
    if (claim != claims_.end())
        return claim->second == handle;
    claims_.emplace(key, handle);
    return true;
}

// failSyncs_ overrides the outer platform, and with no outer platform every sync succeeds.
bool SimPlatform::syncFile(int descriptor) {
    if (failSyncs_)
        return false;
    return outside_ ? outside_->syncFile(descriptor) : true;
}

// Accepts only the command file on a regular drive. Truncating it to zero before writing at offset
// 0 makes each call replace the whole content rather than append to it.
long long SimPlatform::writeWholeFile(platform::FileHandle handle, const std::string &name, const void *data,
                                      std::size_t length, platform::FileKind &found) {
    found = platform::FileKind::Regular;
    const std::optional<OpenFile> folder = openFile(handle);
    if (!folder)
        return -1;
    if (!folder->target)
        return outside_->writeWholeFile(folder->outside, name, data, length, found);
    const std::optional<Target> target = resolve(filePath(folder->target->drive.root, name));
    if (!target || target->file != devsim::DeviceFile::Command || target->drive.options.irregularFiles)
        return -1;
    devsim::Reader &reader = *target->drive.reader;
    if (reader.truncate(devsim::DeviceFile::Command, 0) < 0)
        return -1;
    const long long n = reader.write(devsim::DeviceFile::Command, 0, data, length);
    return n < 0 ? -1 : n;
}

// The emulated reader fails with EIO alone, which the device link tells apart by asking again.
bool SimPlatform::lastFailureGone() {
    return outside_ && outside_->lastFailureGone();
}

} // namespace pantograb::test
