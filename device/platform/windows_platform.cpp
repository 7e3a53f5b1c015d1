// The Windows layer: drive letters D to Z, removable drives only, uncached reads
// with FILE_FLAG_NO_BUFFERING (the device link hands it sector-aligned buffers).
#include "platform.h"

#include <windows.h>

#include <io.h>
#include <map>
#include <mutex>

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

    FileHandle openUncached(const std::string &path) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return kNoFile;
        if (GetFileType(file) != FILE_TYPE_DISK) {
            CloseHandle(file);
            return kNoFile;
        }
        return reinterpret_cast<FileHandle>(file);
    }

    long long readAt(FileHandle file, std::uint64_t offset, void *destination, std::size_t length) override {
        HANDLE handle = reinterpret_cast<HANDLE>(file);
        // INVALID_SET_FILE_POINTER is also the low half of a valid position; the error code tells.
        LONG high = static_cast<LONG>(offset >> 32);
        const DWORD low = SetFilePointer(handle, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
        if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
            return -1;
        DWORD got = 0;
        const BOOL ok = ReadFile(handle, destination, static_cast<DWORD>(length), &got, nullptr);
        return ok ? static_cast<long long>(got) : -1;
    }

    void closeFile(FileHandle file) override {
        if (file == kNoFile)
            return;
        HANDLE claim = nullptr;
        {
            std::lock_guard<std::mutex> lock(claimsMutex_);
            const auto it = claims_.find(file);
            if (it != claims_.end()) {
                claim = it->second;
                claims_.erase(it);
            }
        }
        if (claim) {
            ReleaseMutex(claim);
            CloseHandle(claim);
        }
        CloseHandle(reinterpret_cast<HANDLE>(file));
    }

    // One named mutex per drive letter, seen by every program of the session. A mutex is
    // owned by a thread: the run that claims the reader closes the window on its own thread.
    bool tryClaim(FileHandle file, const std::string &root) override {
        const std::string name = "Local\\pantograb-reader-" + root.substr(0, 1);
        HANDLE claim = CreateMutexA(nullptr, FALSE, name.c_str());
        if (!claim)
            return true;
        const DWORD waited = WaitForSingleObject(claim, 0);
        if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
            CloseHandle(claim);
            return false;
        }
        std::lock_guard<std::mutex> lock(claimsMutex_);
        claims_[file] = claim;
        return true;
    }

    // Files opened through the toolkit have no C runtime descriptor here (-1). Their commit
    // flushes them but does not report a failed flush, so for them this cannot tell.
    bool syncFile(int descriptor) override { return descriptor < 0 || _commit(descriptor) == 0; }

    long long writeWholeFile(const std::string &path, const void *data, std::size_t length) override {
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return -1;
        if (GetFileType(file) != FILE_TYPE_DISK) {
            CloseHandle(file);
            return -1;
        }
        DWORD written = 0;
        const BOOL ok = WriteFile(file, data, static_cast<DWORD>(length), &written, nullptr);
        CloseHandle(file);
        return ok ? static_cast<long long>(written) : -1;
    }

private:
    std::mutex claimsMutex_;
    std::map<FileHandle, HANDLE> claims_;
};

} // namespace

Platform &systemPlatform() {
    static WindowsPlatform instance;
    return instance;
}

} // namespace pantograb::platform
