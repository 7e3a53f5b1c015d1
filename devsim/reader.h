// The emulated reader: the three files of its drive and the slot behind them.
//
//   D-DRIVER.DMP  the 16-byte device info block at 0x8000, zero elsewhere
//   CMD.CMD       every 512-byte sector written to it is a command; it acts at once
//   DUMP.ROM      the data window: what the cartridge shows for the current slot mode
//
// Window addressing per mode: MD byte address = offset; SMS, MSX and GB the 16-bit CPU
// address = offset (0xFF from 0x10000 on); SFC bus address = A23 latch << 23 | offset over an
// 8 MiB window; GBA ROM address = address latch + offset. A mode that does not match the
// inserted cartridge, or no mode at all, reads 0xFF.
//
// All members may be called from any thread; the reader serialises them.
#pragma once

#include "cartridge.h"
#include "commands.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace devsim {

enum class DeviceFile { Info, Command, Window };

const char *deviceFileName(DeviceFile file);
std::optional<DeviceFile> deviceFileFromName(const std::string &name);

// The link between the host and the reader, for benchmarks: every read and write of a device
// file takes `perRequest` plus its bytes at `bytesPerSecond` (0: no limit). The link carries
// one request at a time; a request waits until the one before it is through.
struct Link {
    std::chrono::microseconds perRequest{0};
    std::uint64_t bytesPerSecond = 0;
};

struct CommandRecord {
    std::uint64_t sequence = 0; // shared with ReadRecord, so the two logs interleave
    std::uint16_t code = 0;
    std::string name; // empty when the code is unknown or the sector unframed
    std::vector<std::pair<std::string, std::uint32_t>> fields;
    bool valid = false;   // lead byte and CRC right
    bool applied = false; // the command changed the reader or the cartridge
    std::string remark;   // why it was ignored, or what is odd about it
};

struct ReadRecord {
    std::uint64_t sequence = 0;
    DeviceFile file = DeviceFile::Window;
    std::uint64_t offset = 0;
    std::size_t length = 0;
    long long result = 0; // bytes, or -errno
};

// A write to a device file, logged before the commands its sectors carry.
struct WriteRecord {
    std::uint64_t sequence = 0;
    DeviceFile file = DeviceFile::Command;
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> data;
    long long result = 0; // bytes, or -errno
};

std::string toJson(const CommandRecord &record);
std::string toJson(const ReadRecord &record);
// The bytes as lower-case hex in "data".
std::string toJson(const WriteRecord &record);

class Reader {
public:
    static constexpr std::uint64_t kInfoOffset = 0x8000;
    static constexpr std::size_t kInfoLength = 16;
    static constexpr std::uint64_t kInfoFileSize = 0x8800;
    static constexpr std::uint64_t kWindowSize = 0x800000;
    static constexpr const char *kDefaultFirmware = "GEN_PCB02_FW310";

    explicit Reader(std::unique_ptr<Cartridge> cartridge = nullptr);

    // nullptr empties the slot. The slot mode stays.
    void insert(std::unique_ptr<Cartridge> cartridge);
    // The text of the device info block; longer than 16 bytes is cut, shorter is NUL-padded.
    // Firmware "GEN_PCB02_" with version 309 or less (the decimal number at byte 12) predates
    // the Master System select: with an SMS cartridge in the slot, md_select gives the SMS bus
    // and sms_select is ignored.
    void setFirmware(const std::string &text);
    // The save RAM of the cartridge in the slot (Cartridge::loadSave): loadSave gives it
    // `bytes` and returns "", or why not (an empty slot, a board without save RAM, a size that
    // does not fit); save() is what the RAM holds now, changed by bus writes, empty without one.
    std::string loadSave(std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> save() const;

    // File access as the drive serves it. read/write return bytes or -errno.
    long long read(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length);
    long long write(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length);
    int truncate(DeviceFile file, std::uint64_t size);
    std::uint64_t size(DeviceFile file) const;

    // The console whose slot mode the last select chose.
    std::optional<Console> mode() const;

    // Faults, counted as the accesses reach the reader. The first `reads` data-window reads
    // succeed, later ones fail with EIO (a bad contact). After `operations` reads, writes and
    // truncations of any device file the drive is gone: every access fails with EIO. Negative
    // values switch a fault off.
    void failReadsAfter(long long reads);
    void unplugAfter(long long operations);
    bool unplugged() const;
    void setLink(Link link);

    // What the reader saw. `keep` false stops collecting (for long-running mounts); the
    // listeners are called either way, under the reader's lock.
    std::vector<CommandRecord> commandLog() const;
    std::vector<ReadRecord> readLog() const;
    std::vector<WriteRecord> writeLog() const;
    int badSectors() const;
    void clearLogs();
    void keepLogs(bool keep);
    void setListeners(std::function<void(const CommandRecord &)> onCommand,
                      std::function<void(const ReadRecord &)> onRead,
                      std::function<void(const WriteRecord &)> onWrite = nullptr);

private:
    bool countOperation();
    std::optional<std::chrono::steady_clock::time_point> reserveLink(std::size_t bytes);
    static void awaitLink(std::optional<std::chrono::steady_clock::time_point> through);
    long long readLocked(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length);
    long long writeLocked(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length);
    void execute(const std::uint8_t *sector);
    void apply(const DecodedSector &sector, CommandRecord &record);
    std::uint8_t windowByte(std::uint64_t offset) const;
    void log(CommandRecord record);
    void log(ReadRecord record);
    void log(WriteRecord record);

    mutable std::mutex mutex_;
    std::unique_ptr<Cartridge> cartridge_;
    std::uint8_t info_[kInfoLength] = {};
    bool smsThroughMdSelect_ = false;
    std::vector<std::uint8_t> commandFile_;

    std::optional<Console> mode_;
    std::uint8_t prepared_ = 0; // console code of a Prepare that was the last command
    std::uint32_t a23_ = 0;
    std::uint32_t gbaAddress_ = 0;

    long long windowReadsLeft_ = -1;
    long long operationsLeft_ = -1;
    bool unplugged_ = false;
    Link link_;
    std::chrono::steady_clock::time_point linkFreeAt_{};

    std::uint64_t sequence_ = 0;
    bool keepLogs_ = true;
    int badSectors_ = 0;
    std::vector<CommandRecord> commands_;
    std::vector<ReadRecord> reads_;
    std::vector<WriteRecord> writes_;
    std::function<void(const CommandRecord &)> onCommand_;
    std::function<void(const ReadRecord &)> onRead_;
    std::function<void(const WriteRecord &)> onWrite_;
};

} // namespace devsim
