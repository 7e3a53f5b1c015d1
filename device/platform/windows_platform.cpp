// The Windows layer: drive letters D to Z, removable drives only, uncached reads
// with FILE_FLAG_NO_BUFFERING (the device link hands it sector-aligned buffers).
#include "platform.h"

#include <windows.h>

namespace pantograb::platform {

namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// A root as a directory path: "E:" becomes "E:\", a folder keeps one trailing separator.
std::string directory(const std::string &root) {
    if (!root.empty() && isSeparator(root.back()))
        return root;
    return root + "\\";
}

class WindowsPlatform final : public Platform {
public:
    std::vector<std::string> candidateDrives() override {
        std::vector<std::string> result;
        const DWORD mask = GetLogicalDrives();
        for (char letter = 'D'; letter <= 'Z'; ++letter) {
            if (mask & (1u << (letter - 'A')))
                result.push_back(std::string(1, letter) + ":");
        }
        return result;
    }

    bool isRemovable(const std::string &root) override {
        return GetDriveTypeA(directory(root).c_str()) == DRIVE_REMOVABLE;
    }

    // A drive without a label, and a folder (which has none of its own: ERROR_DIR_NOT_ROOT),
    // are named by the root's last component: "E:", or the folder's name.
    std::string volumeLabel(const std::string &root) override {
        char label[256] = {};
        if (GetVolumeInformationA(directory(root).c_str(), label, sizeof label, nullptr, nullptr, nullptr,
                                  nullptr, 0) &&
            label[0] != '\0')
            return label;
        std::string trimmed = root;
        while (trimmed.size() > 1 && isSeparator(trimmed.back()))
            trimmed.pop_back();
        const std::size_t cut = trimmed.find_last_of("\\/");
        return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
    }

    std::string filePath(const std::string &root, const std::string &name) override {
        return directory(root) + name;
    }

    long long readUncached(const std::string &path, std::uint64_t offset, void *destination,
                           std::size_t length) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return -1;
        // INVALID_SET_FILE_POINTER is also the low half of a valid position; the error code tells.
        LONG high = static_cast<LONG>(offset >> 32);
        const DWORD low = SetFilePointer(file, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
        if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) {
            CloseHandle(file);
            return -1;
        }
        DWORD got = 0;
        const BOOL ok = ReadFile(file, destination, static_cast<DWORD>(length), &got, nullptr);
        CloseHandle(file);
        return ok ? static_cast<long long>(got) : -1;
    }

    long long writeWholeFile(const std::string &path, const void *data, std::size_t length) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return -1;
        DWORD written = 0;
        const BOOL ok = WriteFile(file, data, static_cast<DWORD>(length), &written, nullptr);
        CloseHandle(file);
        return ok ? static_cast<long long>(written) : -1;
    }
};

} // namespace

Platform &systemPlatform() {
    static WindowsPlatform instance;
    return instance;
}

} // namespace pantograb::platform
