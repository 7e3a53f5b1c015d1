// Which mounts can be the reader: the mounts of removable media, taken from the mount
// table. A mount qualifies when its block device (or the disk it is a partition of) is
// removable or sits on USB, or when it lies under /media/ or /run/media/.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace pantograb::platform {

struct Mount {
    std::string device;
    std::string point;
};

// The mounts of a table in the format of /proc/self/mounts, blanks and other escaped
// characters (\040) restored.
std::vector<Mount> parse_mount_table(std::istream &table);

// The candidate mount points in a stable order (sorted, each once).
std::vector<std::string>
removable_mount_points(const std::vector<Mount> &mounts,
                       const std::function<bool(const std::string &)> &removableDevice);

bool under_media(const std::string &point);

// udev escapes characters of a label as \xNN in the names under /dev/disk/by-label.
std::string unescape_label(const std::string &name);

} // namespace pantograb::platform
