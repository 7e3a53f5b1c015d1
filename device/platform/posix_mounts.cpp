#include "posix_mounts.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace pantograb::platform {

namespace {

std::string unescape_mount_field(const std::string &field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string octal = field.substr(i + 1, 3);
            if (std::all_of(octal.begin(), octal.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(std::strtol(octal.c_str(), nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace

std::vector<Mount> parse_mount_table(std::istream &table) {
    std::vector<Mount> result;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string device, point;
        if (fields >> device >> point)
            result.push_back({unescape_mount_field(device), unescape_mount_field(point)});
    }
    return result;
}

std::vector<std::string>
removable_mount_points(const std::vector<Mount> &mounts,
                       const std::function<bool(const std::string &)> &removableDevice) {
    std::vector<std::string> result;
    for (const Mount &m : mounts) {
        if (std::find(result.begin(), result.end(), m.point) == result.end() &&
            (under_media(m.point) || removableDevice(m.device)))
            result.push_back(m.point);
    }
    std::sort(result.begin(), result.end());
    return result;
}

bool under_media(const std::string &point) {
    return point.rfind("/media/", 0) == 0 || point.rfind("/run/media/", 0) == 0;
}

std::string unescape_label(const std::string &name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            out += static_cast<char>(std::strtol(name.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace pantograb::platform
