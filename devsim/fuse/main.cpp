// pantograb-devsim: the emulated reader mounted as a drive with FUSE.
//
// Every file is served with direct I/O, so each read the client makes reaches the reader and
// each command sector acts as soon as it is written. Runs in the foreground; SIGINT, SIGTERM
// and SIGHUP unmount and end it.
#define FUSE_USE_VERSION 31

#include "devsim/boards/registry.h"
#include "devsim/fuse/save_file.h"
#include "devsim/reader.h"
#include "devsim/replay.h"

#include <fuse.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

// Printed on --help and appended to the errors about options and the mount point.
const char kUsage[] =
    "usage: pantograb-devsim MOUNTPOINT --console md|sms|msx|sfc|gb|gba [--rom FILE] [--mapper M]\n"
    "           [--firmware TEXT] [--trace FILE] [--fail-reads-after N] [--unplug-after N]\n"
    "           [--latency-us N] [--link-rate BYTES_PER_S] [--save FILE [--save-writable]]\n"
    "           [--flaky START-END:once|always]...\n"
    "           [--list-mappers]\n"
    "       pantograb-devsim MOUNTPOINT --replay RECORD\n"
    "  Without --rom the slot is empty. --mapper names the board (default: from the header for\n"
    "  gb, else the console's first board). --trace writes one JSON line per command, read and\n"
    "  write (- for standard output). --latency-us and --link-rate model the link: each read\n"
    "  or write of a device file takes N microseconds plus its bytes at the rate. --flaky makes\n"
    "  ROM offsets START-END (inclusive, decimal or 0x hex) read unstably: once, the first read\n"
    "  that takes any of them gets one bit of one byte flipped; always, every such read gets a\n"
    "  different flip. It may be given several times; the trace names each flip.\n"
    "  --save gives the cartridge save RAM holding FILE (the RAM's bytes in order; Mega Drive:\n"
    "  the odd bytes only), loaded at mount. Bus writes change only the RAM, unless\n"
    "  --save-writable is given: then a changed RAM replaces FILE at unmount.\n"
    "  --replay serves a run that pantograb-cli --record (or the window) recorded: the reads\n"
    "  and the device info block come from the record, and the client must ask for the same\n"
    "  operations in the same order; at the first departure the drive stops answering and\n"
    "  says on stderr at which step, what was expected and what came. Reads the record kept\n"
    "  no bytes of are served as a filler (the sequence is checked, the image will differ).\n";

// The single state the file system serves, passed to fuse_new and reached by every callback
// through mount().
struct Mount {
    devsim::Reader reader;
    // Set with --replay: the files answer from the record instead of the reader.
    std::unique_ptr<devsim::Replay> replay;
    std::FILE *trace = nullptr;
    // Serialises trace lines. Each line is flushed at once, so a trace file read during the mount
    // is current.
    std::mutex traceMutex;

    void traceLine(const std::string &line) {
        std::lock_guard<std::mutex> lock(traceMutex);
        std::fputs(line.c_str(), trace);
        std::fputc('\n', trace);
        std::fflush(trace);
    }
};

// The pointer fsInit returns becomes the private data, which is the &state main gives fuse_new.
Mount &mount() {
    return *static_cast<Mount *>(fuse_get_context()->private_data);
}

// The device file a path names, if any.
std::optional<devsim::DeviceFile> fileOf(const char *path) {
    // FUSE paths start with '/'. The rest is looked up as a device file name, so names inside
    // subdirectories are not matched.
    if (path[0] != '/')
        return std::nullopt;
    return devsim::deviceFileFromName(path + 1);
}

// Direct I/O, no kernel cache and zero timeouts make every read reach fsRead and every stat reach
// fsGetattr. A size that changes after a command is therefore seen at once. Returning the private
// data keeps &state as the context for later callbacks.
void *fsInit(fuse_conn_info *, fuse_config *config) {
    config->direct_io = 1;
    config->kernel_cache = 0;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return fuse_get_context()->private_data;
}

// The root is the only directory. A device file reports EIO once the reader is unplugged or the
// replay has departed, so a client sees the device fail instead of stale files.
int fsGetattr(const char *path, struct stat *st, fuse_file_info *) {
    std::memset(st, 0, sizeof *st);
    if (std::strcmp(path, "/") == 0) {
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    const auto file = fileOf(path);
    if (!file)
        return -ENOENT;
    if (mount().reader.unplugged() || (mount().replay && mount().replay->departed()))
        return -EIO;
    // Only the command file may be written. Its size, and every other file's, comes from the
    // replay under --replay and from the reader otherwise.
    st->st_mode = S_IFREG | (*file == devsim::DeviceFile::Command ? 0666 : 0444);
    st->st_nlink = 1;
    st->st_size = off_t(mount().replay ? mount().replay->size(*file) : mount().reader.size(*file));
    st->st_blksize = 512;
    // The block count rounds up: a size of 1000 gives 2 blocks.
    st->st_blocks = (st->st_size + 511) / 512;
    return 0;
}

// Lists the three device files in the root and nothing else.
int fsReaddir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *,
              fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    for (auto file : {devsim::DeviceFile::Info, devsim::DeviceFile::Command, devsim::DeviceFile::Window})
        fill(buffer, devsim::deviceFileName(file), nullptr, 0, fuse_fill_dir_flags(0));
    return 0;
}

// Unplugging is checked first, then the access mode. Opening any file but the command file for
// writing gives EACCES.
int fsOpen(const char *path, fuse_file_info *info) {
    const auto file = fileOf(path);
    if (!file)
        return -ENOENT;
    if (mount().reader.unplugged())
        return -EIO;
    if ((info->flags & O_ACCMODE) != O_RDONLY && *file != devsim::DeviceFile::Command)
        return -EACCES;
    // Under replay the open is handed to the replay, and its negative result is returned as the
    // error. Otherwise O_TRUNC is applied through the reader's truncate.
    if (mount().replay) {
        const int result = mount().replay->open(*file);
        if (result < 0)
            return result;
    } else if (info->flags & O_TRUNC) {
        const int result = mount().reader.truncate(*file, 0);
        if (result < 0)
            return result;
    }
    info->direct_io = 1;
    info->keep_cache = 0;
    return 0;
}

// Unknown names get EACCES here, not ENOENT.
int fsCreate(const char *path, mode_t, fuse_file_info *info) {
    // Only the command file may be written, and it always exists.
    return fileOf(path) == devsim::DeviceFile::Command ? fsOpen(path, info) : -EACCES;
}

// The byte count or error from the replay or the reader is returned to FUSE as an int.
int fsRead(const char *path, char *buffer, std::size_t size, off_t offset, fuse_file_info *) {
    const auto file = fileOf(path);
    if (!file)
        return -ENOENT;
    if (mount().replay)
        return int(mount().replay->read(*file, std::uint64_t(offset), buffer, size));
    return int(mount().reader.read(*file, std::uint64_t(offset), buffer, size));
}

int fsWrite(const char *path, const char *buffer, std::size_t size, off_t offset, fuse_file_info *) {
    const auto file = fileOf(path);
    if (!file)
        return -ENOENT;
    if (mount().replay)
        return int(mount().replay->write(*file, std::uint64_t(offset), buffer, size));
    return int(mount().reader.write(*file, std::uint64_t(offset), buffer, size));
}

// Under replay a truncate changes nothing. It only fails with EIO once the replay has departed.
int fsTruncate(const char *path, off_t size, fuse_file_info *) {
    const auto file = fileOf(path);
    if (!file)
        return -ENOENT;
    if (mount().replay)
        return mount().replay->departed() ? -EIO : 0;
    return mount().reader.truncate(*file, std::uint64_t(size));
}

// Both flush and fsync only report unplugging, so close and fsync on an unplugged drive fail with
// EIO.
int fsFlush(const char *, fuse_file_info *) {
    return mount().reader.unplugged() ? -EIO : 0;
}

int fsFsync(const char *, int, fuse_file_info *) {
    return mount().reader.unplugged() ? -EIO : 0;
}

// Time changes on existing names are accepted and ignored, so tools that set times do not fail.
int fsUtimens(const char *path, const timespec *, fuse_file_info *) {
    return fileOf(path) || std::strcmp(path, "/") == 0 ? 0 : -ENOENT;
}

// Reports a file system the size of the data window, counted in 512-byte blocks, holding three
// files.
int fsStatfs(const char *, struct statvfs *st) {
    std::memset(st, 0, sizeof *st);
    st->f_bsize = 512;
    st->f_frsize = 512;
    st->f_blocks = devsim::Reader::kWindowSize / 512;
    st->f_files = 3;
    st->f_namemax = 255;
    return 0;
}

// Exits with 2, unlike the 1 that main returns after a failed save or an unexpected stop.
[[noreturn]] void fail(const std::string &message) {
    std::fprintf(stderr, "pantograb-devsim: %s\n", message.c_str());
    std::exit(2);
}

// Reads the record of --replay whole, and refuses it before anything is mounted; nullptr without
// --replay. A replay takes no cartridge.
std::unique_ptr<devsim::Replay> loadReplay(const std::string &path, bool cartridgeGiven) {
    // An empty path means --replay was not given.
    if (path.empty())
        return nullptr;
    // `cartridgeGiven` is true when --console or --rom was given.
    if (cartridgeGiven)
        fail("--replay takes no cartridge: the record holds the run");
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!devsim::readWholeFile(path, &bytes, &error))
        fail(error);
    devsim::Record record;
    // The record is parsed from the file's bytes as text. A parse error is prefixed with the
    // record's path.
    if (!devsim::readRecord(std::string(bytes.begin(), bytes.end()), record, error))
        fail(path + ": " + error);
    std::fprintf(stderr, "pantograb-devsim: replaying %s: %s %s of %s %s, %zu steps, firmware \"%s\"\n",
                 path.c_str(), record.verb.c_str(), record.console.c_str(), record.program.c_str(),
                 record.version.c_str(), record.steps.size(), record.firmware.c_str());
    // A notice only: the replay still runs.
    if (record.sequenceOnly())
        std::fprintf(stderr,
                     "pantograb-devsim: the record keeps no bytes of its reads over 2 KiB: the replay "
                     "checks the sequence only, and the image will differ\n");
    // The replay's messages go to stderr with the program's prefix.
    return std::make_unique<devsim::Replay>(std::move(record), [](const std::string &line) {
        std::fprintf(stderr, "pantograb-devsim: %s\n", line.c_str());
    });
}

// Base 0 accepts decimal, 0x hex and, with a leading 0, octal: "010" is 8. Empty text, trailing
// characters and negative values end the program.
long long number(const std::string &text) {
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value < 0)
        fail("not a count: " + text);
    return value;
}

} // namespace

// Parses the options, loads a replay or a cartridge, configures the reader, then mounts and serves
// until stopped. It writes the save back afterwards.
int main(int argc, char **argv) {
    std::string mountPoint, consoleName, romPath, mapper, tracePath, savePath, replayPath;
    bool saveWritable = false;
    std::string firmware = devsim::Reader::kDefaultFirmware;
    // -1 is a value number() never returns, so the reader gets -1 for --fail-reads-after and
    // --unplug-after when they are absent.
    long long failReadsAfter = -1, unplugAfter = -1, latencyUs = 0, linkRate = 0;
    std::vector<devsim::FlakyRange> flaky;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Both --help and --list-mappers act as soon as they are met and exit 0, so later
        // arguments are not checked.
        if (option == "--help" || option == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (option == "--list-mappers") {
            for (const devsim::BoardInfo &board : devsim::boards())
                std::printf("%-4s %-8s %s\n", devsim::consoleName(board.console), board.name,
                            board.description);
            return 0;
        }
        if (option == "--save-writable") {
            saveWritable = true;
            continue;
        }
        // Any argument not starting with "--" is the mount point, and a second one is an error.
        if (option.rfind("--", 0) != 0) {
            if (!mountPoint.empty())
                fail("more than one mount point\n" + std::string(kUsage));
            mountPoint = option;
            continue;
        }
        // Every other option takes the next argument as its value, even one that starts with "--".
        if (i + 1 >= argc)
            fail("missing value after " + option);
        const std::string value = argv[++i];
        if (option == "--console")
            consoleName = value;
        else if (option == "--rom")
            romPath = value;
        else if (option == "--mapper")
            mapper = value;
        else if (option == "--firmware")
            firmware = value;
        else if (option == "--trace")
            tracePath = value;
        else if (option == "--save")
            savePath = value;
        else if (option == "--replay")
            replayPath = value;
        else if (option == "--fail-reads-after")
            failReadsAfter = number(value);
        else if (option == "--unplug-after")
            unplugAfter = number(value);
        else if (option == "--latency-us")
            latencyUs = number(value);
        else if (option == "--link-rate")
            linkRate = number(value);
        else if (option == "--flaky") {
            // --flaky may repeat; each range is kept in order and added to the reader after the
            // options are parsed.
            const auto range = devsim::parseFlakyRange(value);
            if (!range)
                fail("--flaky wants START-END:once or START-END:always, not " + value + "\n" + kUsage);
            flaky.push_back(*range);
        } else
            fail("unknown option " + option + "\n" + kUsage);
    }
    // Static, so the capture-less listener lambdas can reach it and its address stays valid for
    // the whole FUSE loop.
    static Mount state;
    // The record is loaded and checked before the mount point, so a bad record is reported first.
    state.replay = loadReplay(replayPath, !consoleName.empty() || !romPath.empty());
    if (mountPoint.empty() || (consoleName.empty() && !state.replay))
        fail(std::string("a mount point and --console (or --replay) are required\n") + kUsage);
    // Under replay `console` may be empty. It is dereferenced only when --rom is given, which a
    // replay refuses.
    const auto console = devsim::consoleFromName(consoleName);
    if (!console && !state.replay)
        fail("unknown console " + consoleName);

    if (!savePath.empty() && romPath.empty())
        fail("--save needs a cartridge (--rom)");
    if (saveWritable && savePath.empty())
        fail("--save-writable needs --save");

    // Kept after loading so that at unmount an unchanged save is not rewritten.
    std::vector<std::uint8_t> loadedSave;
    if (!romPath.empty()) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        // The save file is read only together with a ROM, and both failures share one error.
        if (!devsim::readWholeFile(romPath, &bytes, &error) ||
            (!savePath.empty() && !devsim::readWholeFile(savePath, &loadedSave, &error)))
            fail(error);
        auto cartridge = devsim::makeCartridge(*console, devsim::Rom(std::move(bytes)), mapper, &error);
        if (!cartridge)
            fail(error);
        state.reader.insert(std::move(cartridge));
        if (!savePath.empty()) {
            // loadSave reports success with an empty string.
            error = state.reader.loadSave(loadedSave);
            if (!error.empty())
                fail(savePath + ": " + error);
        }
    }
    // These settings go to the reader even under replay, where the files answer from the record.
    state.reader.setFirmware(firmware);
    state.reader.failReadsAfter(failReadsAfter);
    state.reader.unplugAfter(unplugAfter);
    state.reader.setLink({std::chrono::microseconds(latencyUs), std::uint64_t(linkRate)});
    for (const devsim::FlakyRange &range : flaky)
        state.reader.addFlaky(range);
    state.reader.keepLogs(false);
    if (!tracePath.empty()) {
        // "-" means standard output, which is never closed at the end.
        state.trace = tracePath == "-" ? stdout : std::fopen(tracePath.c_str(), "w");
        if (!state.trace)
            fail("cannot write " + tracePath);
        // Listeners are installed only with --trace. Each command, read, write and flip becomes
        // one JSON line through traceLine.
        state.reader.setListeners([](const devsim::CommandRecord &r) { state.traceLine(devsim::toJson(r)); },
                                  [](const devsim::ReadRecord &r) { state.traceLine(devsim::toJson(r)); },
                                  [](const devsim::WriteRecord &r) { state.traceLine(devsim::toJson(r)); });
        state.reader.setFlipListener([](const devsim::FlipRecord &r) { state.traceLine(devsim::toJson(r)); });
    }

    fuse_operations ops{};
    ops.init = fsInit;
    ops.getattr = fsGetattr;
    ops.readdir = fsReaddir;
    ops.open = fsOpen;
    ops.create = fsCreate;
    ops.read = fsRead;
    ops.write = fsWrite;
    ops.truncate = fsTruncate;
    ops.flush = fsFlush;
    ops.fsync = fsFsync;
    ops.utimens = fsUtimens;
    ops.statfs = fsStatfs;

    // FUSE gets only the program name and the fsname options. None of the user's arguments reach
    // it.
    std::vector<std::string> fuseArgs = {argv[0], "-o", "fsname=pantograb-devsim,subtype=pantograb-devsim"};
    std::vector<char *> fuseArgv;
    for (std::string &arg : fuseArgs)
        fuseArgv.push_back(arg.data());
    fuse_args args = FUSE_ARGS_INIT(int(fuseArgv.size()), fuseArgv.data());
    fuse *fs = fuse_new(&args, &ops, sizeof ops, &state);
    if (!fs)
        fail("cannot set up the file system");
    // The file system is destroyed before failing, because it was created but never mounted.
    if (fuse_mount(fs, mountPoint.c_str()) != 0) {
        fuse_destroy(fs);
        fail("cannot mount on " + mountPoint);
    }
    fuse_session *session = fuse_get_session(fs);
    // The handlers make SIGINT, SIGTERM and SIGHUP end fuse_loop, which returns that signal's
    // number.
    fuse_set_signal_handlers(session);
    if (!state.replay)
        std::fprintf(stderr, "pantograb-devsim: %s: %s slot, %s, firmware \"%s\"\n", mountPoint.c_str(),
                     consoleName.c_str(), romPath.empty() ? "empty" : romPath.c_str(), firmware.c_str());
    // One thread: the reader serialises every access anyway. The loop ends with the number of
    // the signal that stopped it, or 0 when the mount went away.
    const int stop = fuse_loop(fs);
    fuse_remove_signal_handlers(session);
    fuse_unmount(fs);
    fuse_destroy(fs);
    fuse_opt_free_args(&args);
    if (state.replay)
        std::fprintf(stderr, "pantograb-devsim: %s\n", state.replay->summary().c_str());
    // A stop by one of the handled signals, or by the mount going away, counts as success; any
    // other value gives 1.
    int result = stop == 0 || stop == SIGINT || stop == SIGTERM || stop == SIGHUP ? 0 : 1;
    std::string saveError;
    // Only with --save-writable, which needs --save and so a cartridge, and only when the RAM
    // differs from what was loaded. A failed replacement leaves the old file and makes the exit
    // code 1.
    if (saveWritable && state.reader.save() != loadedSave &&
        !devsim::replaceFile(savePath, state.reader.save(), &saveError)) {
        std::fprintf(stderr, "pantograb-devsim: %s\n", saveError.c_str());
        result = 1;
    }
    // Closed after the loop, when no listener can write to it any more.
    if (state.trace && state.trace != stdout)
        std::fclose(state.trace);
    return result;
}
