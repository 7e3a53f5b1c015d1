// The Windows layer: drive letters D to Z, removable drives only, uncached reads
// with FILE_FLAG_NO_BUFFERING (the device link hands it sector-aligned buffers).
//
// A held folder is a directory handle; its device files are opened by their paths (this
// layer keeps to the plain file calls, which open nothing relative to a handle) and then
// checked to be on the held folder's volume, and the folder's path is checked to still lead
// to it before each command. Reparse points (links, junctions) are opened as themselves and
// refused, never followed.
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

// What the system tells of an open file: its volume, its index there and its attributes.
struct Identity {
    bool known = false;
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    DWORD attributes = 0;
};

Identity identify(HANDLE file) {
    Identity id;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file, &info)) {
        id.known = true;
        id.volume = info.dwVolumeSerialNumber;
        id.indexHigh = info.nFileIndexHigh;
        id.indexLow = info.nFileIndexLow;
        id.attributes = info.dwFileAttributes;
    }
    return id;
}

FileKind kind_of_attributes(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return FileKind::Link;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileKind::Folder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return FileKind::Device;
    return FileKind::Regular;
}

// The error of the last failed device access of this thread.
thread_local DWORD lastError = 0;

HANDLE open_folder(const std::string &root) {
    return CreateFileA(directory(root).c_str(), FILE_READ_ATTRIBUTES,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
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

    FileHandle openFolder(const std::string &root) override {
        HANDLE folder = open_folder(root);
        if (folder == INVALID_HANDLE_VALUE)
            return kNoFile;
        const auto handle = reinterpret_cast<FileHandle>(folder);
        std::lock_guard<std::mutex> lock(claimsMutex_);
        folders_[handle] = directory(root);
        return handle;
    }

    bool holdsDrive(FileHandle folder, const std::string &root) override {
        const Identity held = identify(reinterpret_cast<HANDLE>(folder));
        HANDLE now = open_folder(root);
        if (now == INVALID_HANDLE_VALUE)
            return false;
        const Identity found = identify(now);
        CloseHandle(now);
        return held.known && found.known && held.volume == found.volume &&
               held.indexHigh == found.indexHigh && held.indexLow == found.indexLow;
    }

    FileHandle openUncached(FileHandle folder, const std::string &name, FileKind &found) override {
        HANDLE file = openIn(folder, name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                             FILE_FLAG_NO_BUFFERING, found);
        return file == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(file);
    }

    long long readAt(FileHandle file, std::uint64_t offset, void *destination, std::size_t length) override {
        HANDLE handle = reinterpret_cast<HANDLE>(file);
        // INVALID_SET_FILE_POINTER is also the low half of a valid position; the error code tells.
        LONG high = static_cast<LONG>(offset >> 32);
        const DWORD low = SetFilePointer(handle, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
        if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
            return -1;
        DWORD got = 0;
        if (!ReadFile(handle, destination, static_cast<DWORD>(length), &got, nullptr)) {
            lastError = GetLastError();
            return -1;
        }
        return static_cast<long long>(got);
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
            folders_.erase(file);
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

    // Opened without truncating, so that what stands at the name is looked at before anything
    // of it changes; cut to nothing only once it is the reader's regular file.
    long long writeWholeFile(FileHandle folder, const std::string &name, const void *data, std::size_t length,
                             FileKind &found) override {
        HANDLE file = openIn(folder, name, GENERIC_WRITE, 0, OPEN_ALWAYS, FILE_FLAG_WRITE_THROUGH, found);
        if (file == INVALID_HANDLE_VALUE)
            return -1;
        DWORD written = 0;
        const BOOL ok = SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
                        SetEndOfFile(file) &&
                        WriteFile(file, data, static_cast<DWORD>(length), &written, nullptr);
        if (!ok)
            lastError = GetLastError();
        CloseHandle(file);
        return ok ? static_cast<long long>(written) : -1;
    }

    std::string lastErrorText() override {
        if (lastError == 0)
            return std::string();
        char text[512] = {};
        const DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                       lastError, 0, text, sizeof text, nullptr);
        std::string words(text, n);
        while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.'))
            words.pop_back();
        return words.empty() ? "error " + std::to_string(lastError) : words;
    }

    bool lastFailureGone() override {
        switch (lastError) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_NOT_READY:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_INVALID_DRIVE:
        case ERROR_NO_MEDIA_IN_DRIVE:
        case ERROR_DEVICE_REMOVED:
            return true;
        default:
            return false;
        }
    }

private:
    // Opens `name` in the held folder as itself (a reparse point is not followed) and keeps it
    // only when it is a regular file on the folder's volume.
    HANDLE openIn(FileHandle folder, const std::string &name, DWORD access, DWORD share, DWORD disposition,
                  DWORD flags, FileKind &found) {
        found = FileKind::Regular;
        std::string path;
        {
            std::lock_guard<std::mutex> lock(claimsMutex_);
            const auto it = folders_.find(folder);
            if (it == folders_.end())
                return INVALID_HANDLE_VALUE;
            path = it->second + name;
        }
        HANDLE file = CreateFileA(path.c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | flags, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            lastError = GetLastError();
            // A folder cannot be opened as a file: say what stands there.
            const DWORD attributes = GetFileAttributesA(path.c_str());
            if (attributes != INVALID_FILE_ATTRIBUTES)
                found = kind_of_attributes(attributes);
            return INVALID_HANDLE_VALUE;
        }
        const Identity id = identify(file);
        const Identity dir = identify(reinterpret_cast<HANDLE>(folder));
        found = !id.known                             ? FileKind::Other
                : GetFileType(file) != FILE_TYPE_DISK ? FileKind::Device
                                                      : kind_of_attributes(id.attributes);
        if (found == FileKind::Regular && (!dir.known || dir.volume != id.volume))
            found = FileKind::OtherDrive;
        if (found == FileKind::Regular)
            return file;
        CloseHandle(file);
        lastError = 0;
        return INVALID_HANDLE_VALUE;
    }

    std::mutex claimsMutex_;
    std::map<FileHandle, HANDLE> claims_;
    // Held folders and their directory paths.
    std::map<FileHandle, std::string> folders_;
};

} // namespace

Platform &systemPlatform() {
    static WindowsPlatform instance;
    return instance;
}

} // namespace pantograb::platform
