#include "sim_platform.h"

#include <algorithm>
#include <cstdint>

namespace pantograb::test {

namespace {

std::string trimmed(std::string root) {
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

} // namespace

SimPlatform::SimPlatform(platform::Platform *outside)
    : outside_(outside) {}

void SimPlatform::addDrive(const std::string &root, devsim::Reader *reader, DriveOptions options) {
    std::lock_guard<std::mutex> lock(mutex_);
    drives_.push_back({trimmed(root), reader, std::move(options)});
}

void SimPlatform::removeDrive(const std::string &root) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = trimmed(root);
    drives_.erase(
        std::remove_if(drives_.begin(), drives_.end(), [&](const Drive &d) { return d.root == key; }),
        drives_.end());
}

std::optional<SimPlatform::Drive> SimPlatform::drive(const std::string &root) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = trimmed(root);
    for (const Drive &d : drives_) {
        if (d.root == key)
            return d;
    }
    return std::nullopt;
}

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

std::string SimPlatform::filePath(const std::string &root, const std::string &name) {
    const std::string base = trimmed(root);
    return base == "/" ? base + name : base + "/" + name;
}

long long SimPlatform::readUncached(const std::string &path, std::uint64_t offset, void *destination,
                                    std::size_t length) {
    const std::optional<Target> target = resolve(path);
    if (!target)
        return outside_ ? outside_->readUncached(path, offset, destination, length) : -1;
    if (offset % 1024 != 0 || length % 512 != 0 ||
        reinterpret_cast<std::uintptr_t>(destination) % platform::kBufferAlignment != 0) {
        ++violations_;
        return -1;
    }
    if (!target->file)
        return -1;
    const long long n = target->drive.reader->read(*target->file, offset, destination, length);
    return n < 0 ? -1 : n;
}

long long SimPlatform::writeWholeFile(const std::string &path, const void *data, std::size_t length) {
    const std::optional<Target> target = resolve(path);
    if (!target)
        return outside_ ? outside_->writeWholeFile(path, data, length) : -1;
    if (target->file != devsim::DeviceFile::Command)
        return -1;
    devsim::Reader &reader = *target->drive.reader;
    if (reader.truncate(devsim::DeviceFile::Command, 0) < 0)
        return -1;
    const long long n = reader.write(devsim::DeviceFile::Command, 0, data, length);
    return n < 0 ? -1 : n;
}

} // namespace pantograb::test
