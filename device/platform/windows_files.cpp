// Saving a file on Windows, which has no unnamed files: the new file lies beside its target under
// a temporary name, opened so that it can be renamed and removed while it is open, and takes its
// name with MoveFileExW: without MOVEFILE_REPLACE_EXISTING that rename never replaces anything,
// with it it replaces the target. Names are UTF-8 here and wide in the calls, so that a name of
// any script can be saved whatever the system's code page.
#include "pending_files.h"
#include "save_files.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace pantograb::platform {

namespace {

constexpr std::size_t kLongestPath = 1024;
// The temporary files of the save under way, for removeUnfinishedSaves.
PendingFiles<wchar_t, kLongestPath> pendingFiles;

std::wstring wide(const std::string &utf8) {
    if (utf8.empty())
        return std::wstring();
    const int size = static_cast<int>(utf8.size());
    std::wstring text(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, &text[0], static_cast<int>(text.size()));
    return text;
}

std::string narrow(const std::wstring &text) {
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    std::string utf8(static_cast<std::size_t>(
                         WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, &utf8[0], static_cast<int>(utf8.size()), nullptr,
                        nullptr);
    return utf8;
}

bool separator(char c) {
    return c == '\\' || c == '/';
}

// `name` in `folder`.
std::wstring in_folder(const std::string &folder, const std::string &name) {
    return wide(separator(folder.back()) ? folder + name : folder + '\\' + name);
}

// The folder of `path` and its last name: "C:\" for "C:\name", "C:" for "C:name", "." for a
// bare name.
void split(const std::string &path, std::string &folder, std::string &name) {
    std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos && path.size() >= 2 && path[1] == ':')
        cut = 1;
    if (cut == std::string::npos) {
        folder = ".";
        name = path;
        return;
    }
    const bool root = cut == 0 || path[cut] == ':' || (cut == 2 && path[1] == ':');
    folder = path.substr(0, root ? cut + 1 : cut);
    name = path.substr(cut + 1);
}

// `path` with the links at its end followed, when it is a link that leads to a file or a folder
// that exists; a link that leads nowhere is taken as it is.
std::string followed(const std::string &path) {
    const std::wstring name = wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    HANDLE target = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (target == INVALID_HANDLE_VALUE)
        return path;
    wchar_t resolvedPath[kLongestPath];
    const DWORD length = GetFinalPathNameByHandleW(target, resolvedPath, kLongestPath, FILE_NAME_NORMALIZED);
    CloseHandle(target);
    if (length == 0 || length >= kLongestPath)
        return path;
    std::wstring resolved(resolvedPath, length);
    // "\\?\C:\..." and "\\?\UNC\server\...".
    if (resolved.compare(0, 8, L"\\\\?\\UNC\\") == 0)
        resolved = L"\\\\" + resolved.substr(8);
    else if (resolved.compare(0, 4, L"\\\\?\\") == 0)
        resolved = resolved.substr(4);
    return narrow(resolved);
}

// Whether the open `file` is the one at `path` (a link there is not followed). Both are in one
// folder, on one volume, so that the file index tells them apart.
bool same_file(HANDLE file, const std::wstring &path) {
    HANDLE there = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (there == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION mine{}, theirs{};
    const bool same = GetFileInformationByHandle(file, &mine) && GetFileInformationByHandle(there, &theirs) &&
                      mine.nFileIndexHigh == theirs.nFileIndexHigh &&
                      mine.nFileIndexLow == theirs.nFileIndexLow;
    CloseHandle(there);
    return same;
}

HANDLE handle_of(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

} // namespace

SaveFolder::~SaveFolder() = default;

// The folder is not held: the calls below name files by their paths.
bool SaveFolder::open(const SavePath &path, bool followLink) {
    std::string folder;
    split(followLink ? followed(path.utf8) : path.utf8, folder, name_);
    wchar_t full[kLongestPath];
    const DWORD length = GetFullPathNameW(wide(folder).c_str(), kLongestPath, full, nullptr);
    if (length == 0 || length >= kLongestPath) {
        error_ = length == 0 ? static_cast<int>(GetLastError()) : ERROR_FILENAME_EXCED_RANGE;
        return false;
    }
    const DWORD attributes = GetFileAttributesW(full);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error_ = static_cast<int>(GetLastError());
        return false;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error_ = ERROR_DIRECTORY;
        return false;
    }
    path_ = narrow(std::wstring(full, length));
    return true;
}

// A rename with MOVEFILE_WRITE_THROUGH returns once the new name is on the disk.
void SaveFolder::sync() {}

NewFile::~NewFile() {
    if (descriptor_ >= 0)
        _close(descriptor_);
    if (!temporary_.empty())
        DeleteFileW(in_folder(folder_.path_, temporary_).c_str());
    pendingFiles.forget(slot_);
}

void NewFile::named() {
    temporary_.clear();
    pendingFiles.forget(slot_);
    slot_ = -1;
}

// Shared for deleting, so that it can take its name and be removed while it is open. Its
// permissions come from its folder.
bool NewFile::create(bool) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName(folder_.name_);
        const std::wstring path = in_folder(folder_.path_, temporary);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error_ = static_cast<int>(GetLastError());
            if (error_ == ERROR_FILE_EXISTS || error_ == ERROR_ALREADY_EXISTS)
                continue;
            return false;
        }
        descriptor_ = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
        if (descriptor_ < 0) {
            CloseHandle(file);
            DeleteFileW(path.c_str());
            error_ = ERROR_TOO_MANY_OPEN_FILES;
            return false;
        }
        temporary_ = temporary;
        slot_ = pendingFiles.remember(path);
        return true;
    }
    return false;
}

bool NewFile::write(const void *data, std::size_t length) {
    const auto *bytes = static_cast<const unsigned char *>(data);
    std::size_t done = 0;
    while (done < length) {
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(length - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle_of(descriptor_), bytes + done, part, &written, nullptr)) {
            error_ = static_cast<int>(GetLastError());
            return false;
        }
        if (written == 0) {
            error_ = ERROR_WRITE_FAULT;
            return false;
        }
        done += written;
    }
    return true;
}

Naming NewFile::nameNew(const SavePath *as) {
    const std::wstring from = in_folder(folder_.path_, temporary_);
    const std::wstring to = in_folder(folder_.path_, as ? as->utf8 : folder_.name_);
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        error_ = static_cast<int>(GetLastError());
        return error_ == ERROR_ALREADY_EXISTS || error_ == ERROR_FILE_EXISTS ? Naming::Taken : Naming::Failed;
    }
    named();
    return Naming::Named;
}

bool NewFile::nameReplacing() {
    const std::wstring from = in_folder(folder_.path_, temporary_);
    const std::wstring to = in_folder(folder_.path_, folder_.name_);
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error_ = static_cast<int>(GetLastError());
        return false;
    }
    named();
    return true;
}

bool NewFile::giveBack(const SavePath &as) {
    const std::wstring from = in_folder(folder_.path_, as.utf8);
    if (!same_file(handle_of(descriptor_), from))
        return false;
    const std::string temporary = temporaryName(as.utf8);
    const std::wstring to = in_folder(folder_.path_, temporary);
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return false;
    temporary_ = temporary;
    slot_ = pendingFiles.remember(to);
    return true;
}

std::string errorText(int error) {
    char text[512] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
    std::string message(text, length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(error) : message;
}

// A file that is still open (shared for deleting) goes once its last handle is closed, which
// the end of the program does.
void removeUnfinishedSaves() noexcept {
    pendingFiles.removeAll([](const wchar_t *path) { DeleteFileW(path); });
}

void pauseOneMillisecond() noexcept {
    Sleep(1);
}

} // namespace pantograb::platform
