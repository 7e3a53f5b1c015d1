// The device layer on Windows, against real drive letters: on Windows with a reader attached,
// or under Wine with letters that point at a folder or at the mounted device emulator
// (scripts/test-windows.sh sets both up). Plain C++, so that it builds with the device layer
// alone.
//
//   pantograb-device-test --drive E: [--fixed D:] [--empty F:] [--absent G:] [--folder PATH]
//                         [--label TEXT] [--info TEXT] [--reference FILE] [--scratch DIR]
//
//   --drive      the removable drive the scan must find: the reader
//   --fixed      a fixed drive holding the reader's files, which must never be taken
//   --empty      a removable drive without them, which the scan must pass over
//   --absent     a letter that no drive has
//   --folder     a folder holding the reader's files, given as an explicit device root
//   --label      the label the reader's drive must report (else: any non-empty text)
//   --info       the text of the device info block
//   --reference  the bytes the data window shows from offset 0 once the MD slot is selected
//   --scratch    a writable folder for whole-file writes and saves
//
// (`--unfinished DIR` is the program's own: it starts a save in DIR and ends there, as a stop
// signal ends the client.)
//
// Sends device_prepare_gb and md_select, nothing that writes to a cartridge. Prints one line
// per failed check, then "N passed, N failed"; the exit status is 1 when a check failed.
#include "commands.h"
#include "device_link.h"
#include "platform/platform.h"
#include "platform/save_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include <windows.h>

namespace {

using namespace pantograb;
using Bytes = std::vector<std::uint8_t>;

int passed = 0;
int failed = 0;

void check(bool ok, const std::string &what) {
    if (ok) {
        ++passed;
    } else {
        ++failed;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

std::string hex(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", value);
    return text;
}

// A whole file, read in 64 KiB units the way FILE_FLAG_NO_BUFFERING wants them: the reference that
// the device link's reads must match. Cached reads would reach the emulator as odd pieces and
// spoil its trace of the reads the reader sees.
Bytes wholeFile(const std::string &path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Bytes();
    constexpr DWORD kUnit = 0x10000;
    AlignedBuffer unit(kUnit);
    Bytes bytes;
    DWORD got = kUnit;
    while (got == kUnit && ReadFile(file, unit.data(), kUnit, &got, nullptr))
        bytes.insert(bytes.end(), unit.data(), unit.data() + got);
    CloseHandle(file);
    return bytes;
}

// The bytes at `offset`, as many of `length` as the file has.
Bytes slice(const Bytes &bytes, long long offset, std::size_t length) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size())
        return Bytes();
    const auto first = bytes.begin() + offset;
    return Bytes(
        first, first + static_cast<long>(std::min(length, bytes.size() - static_cast<std::size_t>(offset))));
}

// The Windows layer as it is, with the scans counted and every uncached read checked against what
// the platform interface promises: 1 KiB offsets, whole sectors, an aligned buffer. That covers the
// rules of FILE_FLAG_NO_BUFFERING, which Windows enforces and Wine does not.
class CheckedPlatform final : public platform::Platform {
public:
    explicit CheckedPlatform(platform::Platform &os)
        : os_(os) {}

    std::vector<std::string> candidateDrives() override {
        ++scans;
        return os_.candidateDrives();
    }
    bool isRemovable(const std::string &root) override { return os_.isRemovable(root); }
    std::string volumeLabel(const std::string &root) override { return os_.volumeLabel(root); }
    std::string filePath(const std::string &root, const std::string &name) override {
        return os_.filePath(root, name);
    }
    platform::FileHandle openFolder(const std::string &root) override { return os_.openFolder(root); }
    bool holdsDrive(platform::FileHandle folder, const std::string &root) override {
        return os_.holdsDrive(folder, root);
    }
    platform::FileHandle openUncached(platform::FileHandle folder, const std::string &name,
                                      platform::FileKind &found) override {
        const platform::FileHandle file = os_.openUncached(folder, name, found);
        if (file != platform::kNoFile)
            paths_[file] = name;
        return file;
    }
    long long readAt(platform::FileHandle file, std::uint64_t offset, void *destination,
                     std::size_t length) override {
        const auto address = reinterpret_cast<std::uintptr_t>(destination);
        if (offset % 1024 != 0 || length % 512 != 0 || address % platform::kBufferAlignment != 0) {
            if (brokenRules.empty())
                brokenRules = paths_[file] + " at " + hex(static_cast<long long>(offset)) + ", " +
                              std::to_string(length) + " bytes";
            ++broken;
        }
        return os_.readAt(file, offset, destination, length);
    }
    void closeFile(platform::FileHandle file) override {
        paths_.erase(file);
        os_.closeFile(file);
    }
    bool tryClaim(platform::FileHandle file, const std::string &root) override {
        return os_.tryClaim(file, root);
    }
    bool syncFile(int descriptor) override { return os_.syncFile(descriptor); }
    long long writeWholeFile(platform::FileHandle folder, const std::string &name, const void *data,
                             std::size_t length, platform::FileKind &found) override {
        return os_.writeWholeFile(folder, name, data, length, found);
    }
    bool lastFailureGone() override { return os_.lastFailureGone(); }

    int scans = 0;
    int broken = 0;
    std::string brokenRules;

private:
    platform::Platform &os_;
    std::map<platform::FileHandle, std::string> paths_;
};

struct Options {
    std::string drive, fixed, empty, absent, folder, label, info, reference, scratch;
};

std::string lastComponent(std::string path) {
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    return path.substr(path.find_last_of("\\/") + 1);
}

void testScan(const Options &o) {
    reset_device_state();
    check(find_device("") == 1, "the scan finds a reader");
    check(device_root() == o.drive, "the scan takes " + o.drive + ", not '" + device_root() + "'");
    check(remembered_device() == o.drive, "the reader's drive is remembered");
    if (o.info.empty())
        check(!device_info().empty(), "the device info block is read");
    else
        check(device_info() == o.info, "device info '" + device_info() + "', expected '" + o.info + "'");
    if (o.label.empty())
        check(!volume_label().empty(), "the drive has a label or its fallback");
    else
        check(volume_label() == o.label, "label '" + volume_label() + "', expected '" + o.label + "'");

    std::uint8_t block[kDeviceInfoLength] = {};
    const int got = read_device_info(kDeviceInfoOffset, block, kDeviceInfoLength);
    const Bytes expected =
        slice(wholeFile(device_file("D-DRIVER.DMP")), kDeviceInfoOffset, kDeviceInfoLength);
    check(got == static_cast<int>(kDeviceInfoLength) && Bytes(block, block + got) == expected,
          "the device info block at 0x8000 reads as its file holds it");
}

void testRememberedDrive(const Options &o, CheckedPlatform &os) {
    os.scans = 0;
    check(find_device(remembered_device()) == 1 && os.scans == 0, "the remembered drive is examined alone");

    if (!o.fixed.empty()) {
        check(!wholeFile(o.fixed + "\\D-DRIVER.DMP").empty(),
              "the fixed drive " + o.fixed + " holds a device file");
        check(probe_drive(o.fixed) == 0 && remembered_device().empty(),
              "a fixed drive is never the reader, whatever it holds");
    }
    if (!o.empty.empty())
        check(probe_drive(o.empty) == 0 && remembered_device().empty(),
              "a removable drive without the device file is not the reader");
    if (!o.absent.empty()) {
        os.scans = 0;
        check(find_device(o.absent) == 0 && os.scans == 0 && device_root() == o.absent,
              "a remembered drive that is gone fails the run without a scan");
    }
    os.scans = 0;
    check(find_device(remembered_device()) == 1 && os.scans == 1 && device_root() == o.drive,
          "after a failed examination the next run scans again");
}

// Explicit roots are taken whatever their drive type; a folder has no label of its own.
void testExplicitRoots(const Options &o) {
    const std::string driveLabel = volume_label();
    std::vector<std::pair<std::string, std::string>> roots = {{o.drive + "\\", driveLabel}};
    if (!o.folder.empty()) {
        roots.emplace_back(o.folder, lastComponent(o.folder));
        roots.emplace_back(o.folder + "\\", lastComponent(o.folder));
    }
    for (const auto &[root, label] : roots) {
        set_device_root(root);
        const bool found = find_device("") == 1;
        check(found && device_root() == root, "the explicit root " + root + " is the reader");
        check(volume_label() == label,
              "label of " + root + " '" + volume_label() + "', expected '" + label + "'");
        std::uint8_t block[kDeviceInfoLength] = {};
        check(found && read_device_info(kDeviceInfoOffset, block, kDeviceInfoLength) > 0 &&
                  device_file("DUMP.ROM").find("\\\\", 1) == std::string::npos,
              "the files of " + root + " are found");
    }
    set_device_root("");
    check(find_device("") == 1 && device_root() == o.drive, "an empty explicit root restores the scan");
}

// A command is the whole new content of CMD.CMD: created or truncated, then one write.
void testCommands() {
    const std::string path = device_file("CMD.CMD");
    const std::vector<Sector> pair = {device_prepare_gb(), md_select()};
    Bytes both(pair[0].begin(), pair[0].end());
    both.insert(both.end(), pair[1].begin(), pair[1].end());
    check(send_sectors(pair) == 1024 && wholeFile(path) == both, "two sectors reach CMD.CMD in one write");

    const Sector select = md_select();
    check(select[0] == 0x5A && select[1] == 0x13 && select[2] == 0x01 && select[510] == 0x1A &&
              select[511] == 0xB6,
          "md_select is framed 5A 13 01 .. 1A B6");
    check(send_sector(select) == 512, "md_select is written");
    const Bytes written = wholeFile(path);
    check(written == Bytes(select.begin(), select.end()),
          "CMD.CMD holds the last sector alone, " + std::to_string(written.size()) + " bytes");
}

// The window read in the units of a dump, 128 KiB at multiples of 128 KiB, against the bytes of
// `path`.
void testReferenceUnits(const std::string &path) {
    const Bytes reference = wholeFile(path);
    check(!reference.empty(), "the reference " + path + " is read");
    constexpr std::size_t kUnit = 0x20000;
    AlignedBuffer unit(kUnit);
    for (std::size_t at = 0; at < reference.size(); at += kUnit) {
        const std::size_t want = std::min(kUnit, reference.size() - at);
        const int got = read_window(static_cast<int>(at), unit.data(), static_cast<int>(kUnit));
        const bool same = got >= static_cast<int>(want) &&
                          std::equal(unit.data(), unit.data() + want, reference.begin() + at);
        check(same, "window unit at " + hex(static_cast<long long>(at)) + " is the reference");
    }
}

void testWindowReads(const Options &o) {
    const std::string path = device_file("DUMP.ROM");
    const Bytes window = wholeFile(path);
    const auto size = static_cast<long long>(window.size());
    check(size >= 0x10000, "the data window has " + hex(size) + " bytes, at least 64 KiB");
    if (size < 0x10000)
        return;

    if (!o.reference.empty())
        testReferenceUnits(o.reference);

    const long long end1k = size / 1024 * 1024;
    struct Case {
        const char *what;
        long long offset;
        int length;
        int misalign;
    };
    const Case cases[] = {
        {"16 KiB, aligned", 0x4000, 0x4000, 0},
        {"16 bytes inside a sector", 0x8010, 16, 0},
        {"1023 bytes from an odd offset", 0x1234, 1023, 0},
        {"5000 bytes from an odd offset", 0x1234, 5000, 0},
        {"2 KiB into an unaligned buffer", 0x800, 0x800, 1},
        {"one sector, below 1 KiB", 0x200, 0x200, 0},
        {"4 KiB over the end", end1k - 0x400, 0x1000, 0},
        {"16 bytes over the end", size - 8, 16, 0},
        {"1 KiB past the end", (size + 1023) / 1024 * 1024, 0x400, 0},
        {"16 bytes far past the end", size + 0x10000, 16, 0},
    };
    constexpr std::uint8_t kUntouched = 0xA5;
    for (const Case &c : cases) {
        AlignedBuffer buffer(static_cast<std::size_t>(c.length) + 1);
        std::uint8_t *destination = buffer.data() + c.misalign;
        std::memset(destination, kUntouched, static_cast<std::size_t>(c.length));
        const int got = read_window(static_cast<int>(c.offset), destination, c.length);
        const Bytes expected = slice(window, c.offset, static_cast<std::size_t>(c.length));
        const bool same = got == static_cast<int>(expected.size()) &&
                          std::equal(expected.begin(), expected.end(), destination) &&
                          std::all_of(destination + got, destination + c.length,
                                      [](std::uint8_t b) { return b == kUntouched; });
        check(same, std::string(c.what) + " at " + hex(c.offset) + ": " + std::to_string(got) +
                        " bytes, expected " + std::to_string(expected.size()));
    }

    AlignedBuffer sector(512);
    std::memset(sector.data(), kUntouched, 512);
    platform::Platform &os = platform::systemPlatform();
    platform::FileKind found;
    const platform::FileHandle folder = os.openFolder(device_root());
    const platform::FileHandle file = os.openUncached(folder, "DUMP.ROM", found);
    const long long got = file == platform::kNoFile ? 0 : os.readAt(file, 1ull << 63, sector.data(), 512);
    os.closeFile(file);
    os.closeFile(folder);
    check(got == -1 && sector.data()[0] == kUntouched, "a read whose position cannot be set fails");
}

// Device files are written whole through a held folder; a folder at a device file's name is
// refused, and a held folder no longer at its path is noticed.
void testHeldFolder(const std::string &scratch) {
    platform::Platform &os = platform::systemPlatform();
    const platform::FileHandle folder = os.openFolder(scratch);
    check(folder != platform::kNoFile, "the folder " + scratch + " is held");
    if (folder == platform::kNoFile)
        return;
    Bytes data(4096);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    platform::FileKind found;
    const std::string path = scratch + "\\CMD.CMD";
    check(os.writeWholeFile(folder, "CMD.CMD", data.data(), 4096, found) == 4096 && wholeFile(path) == data,
          "a whole file is written");
    check(os.writeWholeFile(folder, "CMD.CMD", data.data(), 100, found) == 100 &&
              wholeFile(path) == Bytes(data.begin(), data.begin() + 100),
          "a second write replaces the whole file");

    CreateDirectoryA((scratch + "\\DUMP.ROM").c_str(), nullptr);
    check(os.openUncached(folder, "DUMP.ROM", found) == platform::kNoFile &&
              found == platform::FileKind::Folder,
          "a folder at a device file's name is refused as a folder");
    check(os.writeWholeFile(folder, "DUMP.ROM", data.data(), 100, found) == -1 &&
              found == platform::FileKind::Folder,
          "a folder at a device file's name is not written");

    check(os.holdsDrive(folder, scratch), "the held folder is still at its path");
    check(!os.holdsDrive(folder, scratch + "\\DUMP.ROM"), "another folder is not the held one");
    os.closeFile(folder);
}

// Calls `take` with each name in `folder` (an ASCII path).
template <typename Take> void forEachName(const std::string &folder, Take take) {
    WIN32_FIND_DATAW found;
    const std::wstring wideFolder(folder.begin(), folder.end());
    HANDLE list = FindFirstFileW((wideFolder + L"\\*").c_str(), &found);
    if (list == INVALID_HANDLE_VALUE)
        return;
    do {
        if (std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0)
            take(wideFolder + L"\\", found.cFileName);
    } while (FindNextFileW(list, &found));
    FindClose(list);
}

// The names in a folder, in UTF-8, sorted.
std::vector<std::string> namesIn(const std::string &folder) {
    std::vector<std::string> names;
    forEachName(folder, [&names](const std::wstring &, const wchar_t *name) {
        char utf8[MAX_PATH * 3];
        WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr);
        names.push_back(utf8);
    });
    std::sort(names.begin(), names.end());
    return names;
}

// `folder`, made when missing and emptied (the program may run twice on one scratch folder).
std::string emptied(const std::string &folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    forEachName(folder,
                [](const std::wstring &in, const wchar_t *name) { DeleteFileW((in + name).c_str()); });
    return folder;
}

// A new file of its folder, written and on the disk; false when a step failed.
bool written(platform::NewFile &file, const Bytes &data) {
    return file.create(true) && file.write(data.data(), data.size()) &&
           platform::systemPlatform().syncFile(file.descriptor());
}

// A save's file takes a free name, never a taken one, replaces the name it was meant for, and
// gives a name back; temporary files go with their objects, and a name of any script is saved.
void testSaveNaming(const std::string &folder) {
    const Bytes first(3000, 0x11), second(5000, 0x22);
    const platform::SavePath game{folder + "\\game.md", folder + "\\game.md"};
    platform::SaveFolder place;
    check(place.open(game, true), "the folder of a save opens");
    {
        platform::NewFile file(place);
        check(written(file, first) && file.nameNew() == platform::Naming::Named,
              "a new file takes a free name");
    }
    {
        platform::NewFile file(place);
        check(written(file, second) && file.nameNew() == platform::Naming::Taken,
              "a taken name is not taken");
    }
    check(wholeFile(folder + "\\game.md") == first && namesIn(folder) == std::vector<std::string>{"game.md"},
          "the name's file stays, and the other file goes with its object");
    {
        platform::NewFile file(place);
        check(written(file, second) && file.nameReplacing() && wholeFile(folder + "\\game.md") == second,
              "a new file replaces the file at its name");
        const platform::SavePath other{"game (2).md", "game (2).md"};
        platform::NewFile numbered(place);
        check(written(numbered, first) && numbered.nameNew(&other) == platform::Naming::Named &&
                  numbered.giveBack(other) && namesIn(folder).size() == 2,
              "a numbered name is taken and given back");
    }
    check(namesIn(folder) == std::vector<std::string>{"game.md"}, "a name given back leaves no file");

    const std::string kana = "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0.md"; // three katakana
    platform::SaveFolder kanaPlace;
    platform::NewFile file(kanaPlace);
    check(kanaPlace.open({"?", folder + "\\" + kana}, false) && written(file, first) &&
              file.nameNew() == platform::Naming::Named &&
              namesIn(folder) == std::vector<std::string>{"game.md", kana},
          "a name outside the system's code page is saved as it is");
}

// Starts a save in `folder` and ends the program there, as the handler of a stop signal does:
// the temporary file is removed and no destructor runs.
int unfinishedSave(const std::string &folder) {
    platform::SaveFolder place;
    platform::NewFile file(place);
    if (!place.open({folder + "\\left.md", folder + "\\left.md"}, false) || !written(file, Bytes(100, 1)) ||
        namesIn(folder).size() != 1)
        return 3;
    platform::removeUnfinishedSaves();
    std::_Exit(0);
}

// A save under way leaves nothing when the program is ended; a missing folder is told.
void testSaveLeftovers(const std::string &folder) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string line = "\"" + std::string(self) + "\" --unfinished \"" + folder + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    DWORD status = 1;
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
        WaitForSingleObject(child.hProcess, 60000);
        GetExitCodeProcess(child.hProcess, &status);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    }
    check(status == 0 && namesIn(folder).empty(), "a program ended during a save leaves nothing");

    platform::SaveFolder missing;
    check(!missing.open({"", folder + "\\none\\x.md"}, false) &&
              (missing.error() == ERROR_FILE_NOT_FOUND || missing.error() == ERROR_PATH_NOT_FOUND) &&
              !platform::errorText(missing.error()).empty(),
          "a missing folder is told, in the system's words");
}

bool parse(int argc, char **argv, Options &o) {
    const std::map<std::string, std::string *> names = {
        {"--drive", &o.drive},   {"--fixed", &o.fixed},         {"--empty", &o.empty},
        {"--absent", &o.absent}, {"--folder", &o.folder},       {"--label", &o.label},
        {"--info", &o.info},     {"--reference", &o.reference}, {"--scratch", &o.scratch},
    };
    for (int i = 1; i < argc; i += 2) {
        const auto option = names.find(argv[i]);
        if (option == names.end() || i + 1 >= argc)
            return false;
        *option->second = argv[i + 1];
    }
    return !o.drive.empty();
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::strcmp(argv[1], "--unfinished") == 0)
        return unfinishedSave(argv[2]);
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pantograb-device-test --drive E: [--fixed D:] [--empty F:] [--absent G:]\n"
                     "           [--folder PATH] [--label TEXT] [--info TEXT] [--reference FILE]\n"
                     "           [--scratch DIR]\n");
        return 2;
    }
    CheckedPlatform os(platform::systemPlatform());
    platform::install(&os);
    set_device_root("");

    testScan(options);
    if (remembered_device() == options.drive) {
        testRememberedDrive(options, os);
        testExplicitRoots(options);
        testCommands();
        testWindowReads(options);
    }
    if (!options.scratch.empty()) {
        testHeldFolder(options.scratch);
        testSaveNaming(emptied(options.scratch + "\\saves"));
        testSaveLeftovers(emptied(options.scratch + "\\leftovers"));
    }
    check(os.broken == 0,
          std::to_string(os.broken) + " uncached reads broke the sector rules, first " + os.brokenRules);

    platform::install(nullptr);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
