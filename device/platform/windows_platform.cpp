// The Windows layer: drive letters D to Z, removable drives only, uncached reads
// with FILE_FLAG_NO_BUFFERING (the device link hands it sector-aligned buffers).
#include "platform.h"

#include <windows.h>

namespace pantograb::platform {

namespace {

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
        return GetDriveTypeA((root + "\\").c_str()) == DRIVE_REMOVABLE;
    }

    std::string volumeLabel(const std::string &root) override {
        char label[256] = {};
        GetVolumeInformationA((root + "\\").c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr,
                              0);
        return label;
    }

    std::string filePath(const std::string &root, const std::string &name) override {
        return root + "\\" + name;
    }

    long long readUncached(const std::string &path, std::uint64_t offset, void *destination,
                           std::size_t length) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return -1;
        LONG high = static_cast<LONG>(offset >> 32);
        SetFilePointer(file, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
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
