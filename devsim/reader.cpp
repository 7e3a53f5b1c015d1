/*
 * Emulates the reader as three files, info, command and window, and logs every access under one
 * sequence counter. Only the command file takes writes; each sector that a write completes is
 * decoded and applied, which prepares a console, selects the mode, sets A23 or the address, or
 * writes to the cartridge's bus. Window reads turn offsets into cartridge addresses according to
 * the selected console's window kind. Public members take mutex_ and the helpers they call expect
 * it held; read and write reserve link time before the locked work and wait it out afterwards.
 */
#include "reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace devsim {

namespace {

struct FileRow {
    DeviceFile file;
    const char *name;
};

// One table serves both name lookups; names match exactly, including case.
constexpr FileRow kFiles[] = {
    {DeviceFile::Info, "D-DRIVER.DMP"},
    {DeviceFile::Command, "CMD.CMD"},
    {DeviceFile::Window, "DUMP.ROM"},
};

void appendJsonString(std::string &out, const std::string &text) {
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

// Firmware older than 310 has no Master System select of its own.
constexpr long kFirstSmsSelectFirmware = 310;

// The version of a "GEN_PCB02_" label: the signed decimal number from byte 12 on (no digits
// give 0). Other labels have none.
std::optional<long> firmwareVersion(const std::uint8_t *info) {
    static const char kPrefix[] = "GEN_PCB02_";
    if (std::memcmp(info, kPrefix, sizeof kPrefix - 1) != 0)
        return std::nullopt;
    // Bytes 10 and 11 after the prefix are skipped. The copy is zero-terminated, so strtol stops
    // at the end of the label; strtol skips leading white space and takes a sign, and no digits
    // give 0.
    char number[Reader::kInfoLength - 12 + 1] = {};
    std::memcpy(number, info + 12, sizeof number - 1);
    return std::strtol(number, nullptr, 10);
}

} // namespace

// An unknown value gives the empty string, which toJson then writes as the file name.
const char *deviceFileName(DeviceFile file) {
    for (const FileRow &row : kFiles) {
        if (row.file == file)
            return row.name;
    }
    return "";
}

std::optional<DeviceFile> deviceFileFromName(const std::string &name) {
    for (const FileRow &row : kFiles) {
        if (name == row.name)
            return row.file;
    }
    return std::nullopt;
}

std::string toJson(const CommandRecord &record) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%04X", record.code);
    std::string out = "{\"type\":\"command\",\"seq\":" + std::to_string(record.sequence) + ",\"code\":\"" +
                      code + "\",\"name\":";
    appendJsonString(out, record.name);
    out += ",\"fields\":{";
    // Fields become a JSON object in the record's order; repeated names are written twice, not
    // merged.
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
        if (i)
            out += ',';
        appendJsonString(out, record.fields[i].first);
        out += ':' + std::to_string(record.fields[i].second);
    }
    out += std::string("},\"valid\":") + (record.valid ? "true" : "false") +
           ",\"applied\":" + (record.applied ? "true" : "false") + ",\"remark\":";
    appendJsonString(out, record.remark);
    return out + '}';
}

std::string toJson(const ReadRecord &record) {
    std::string out = "{\"type\":\"read\",\"seq\":" + std::to_string(record.sequence) + ",\"file\":";
    appendJsonString(out, deviceFileName(record.file));
    // length is the requested length, and result is the byte count actually read or a negative
    // errno value, so a short read shows as a result below length.
    return out + ",\"offset\":" + std::to_string(record.offset) +
           ",\"length\":" + std::to_string(record.length) + ",\"result\":" + std::to_string(record.result) +
           '}';
}

std::string toJson(const WriteRecord &record) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out = "{\"type\":\"write\",\"seq\":" + std::to_string(record.sequence) + ",\"file\":";
    appendJsonString(out, deviceFileName(record.file));
    out += ",\"offset\":" + std::to_string(record.offset) +
           ",\"length\":" + std::to_string(record.data.size()) +
           ",\"result\":" + std::to_string(record.result) + ",\"data\":\"";
    // Two lowercase hex digits per byte, high nibble first: 0xA5 becomes "a5".
    for (std::uint8_t byte : record.data) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out + "\"}";
}

Reader::Reader(std::unique_ptr<Cartridge> cartridge)
    : cartridge_(std::move(cartridge)) {
    setFirmware(kDefaultFirmware);
}

void Reader::insert(std::unique_ptr<Cartridge> cartridge) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The old cartridge is destroyed. mode_, a23_ and the address are kept, and windowByte returns
    // undriven bytes while the new cartridge's console differs from mode_.
    cartridge_ = std::move(cartridge);
    // Hands the current flaky ranges to the new cartridge.
    attachFlaky();
}

void Reader::setFirmware(const std::string &text) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::memset(info_, 0, sizeof info_);
    std::memcpy(info_, text.data(), std::min(text.size(), sizeof info_));
    const std::optional<long> version = firmwareVersion(info_);
    // The flag is set only by a GEN_PCB02_ label whose version is below 310 (version 305 sets it,
    // and so do no digits, which read as 0); every other label clears it.
    smsThroughMdSelect_ = version && *version < kFirstSmsSelectFirmware;
}

std::string Reader::loadSave(std::vector<std::uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    return cartridge_ ? cartridge_->loadSave(std::move(bytes)) : "the slot is empty";
}

std::vector<std::uint8_t> Reader::save() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cartridge_ ? cartridge_->save() : std::vector<std::uint8_t>();
}

std::uint64_t Reader::size(DeviceFile file) const {
    std::lock_guard<std::mutex> lock(mutex_);
    switch (file) {
    case DeviceFile::Info:
        return kInfoFileSize;
    case DeviceFile::Command:
        // Grows when a write goes past its end, and changes with truncate.
        return commandFile_.size();
    case DeviceFile::Window:
        return kWindowSize;
    }
    return 0;
}

std::optional<Console> Reader::mode() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return mode_;
}

void Reader::failReadsAfter(long long reads) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A negative count means no limit, 0 fails the next window read with -EIO, and N lets N more
    // window reads through. Reads of the other files do not count.
    windowReadsLeft_ = reads;
}

void Reader::unplugAfter(long long operations) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted operations are reads, writes and truncates. With N above 0, the Nth still succeeds
    // and the drive is gone after it; 0 unplugs at once; a negative count never unplugs. A later
    // call with a non-zero count plugs the drive back in.
    operationsLeft_ = operations;
    unplugged_ = operations == 0;
}

bool Reader::unplugged() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unplugged_;
}

void Reader::setLink(Link link) {
    std::lock_guard<std::mutex> lock(mutex_);
    link_ = link;
}

void Reader::addFlaky(const FlakyRange &range) {
    std::lock_guard<std::mutex> lock(mutex_);
    flaky_.add(range);
    attachFlaky();
}

void Reader::clearFlaky() {
    std::lock_guard<std::mutex> lock(mutex_);
    flaky_.clear();
    attachFlaky();
}

// The ROM reports its bytes only while there is a range to watch.
void Reader::attachFlaky() {
    if (cartridge_)
        cartridge_->attach(flaky_.empty() ? nullptr : &flaky_);
}

// A request holds the link from its arrival, or from the end of the request before it, for its
// time; the reader does its work meanwhile, and the request completes when the time is up.
std::optional<std::chrono::steady_clock::time_point> Reader::reserveLink(std::size_t bytes) {
    using namespace std::chrono;
    std::lock_guard<std::mutex> lock(mutex_);
    // With neither a per-request time nor a byte rate set, requests take no link time.
    if (link_.perRequest.count() <= 0 && link_.bytesPerSecond == 0)
        return std::nullopt;
    nanoseconds busy = link_.perRequest;
    // Example: 4096 bytes at 10,000,000 bytes per second add 409,600 ns to perRequest.
    if (link_.bytesPerSecond != 0)
        busy += nanoseconds(std::uint64_t(bytes) * 1000000000u / link_.bytesPerSecond);
    // Taking the later of the previous end and now queues back-to-back requests one after another
    // instead of overlapping them.
    linkFreeAt_ = std::max(linkFreeAt_, steady_clock::now()) + busy;
    return linkFreeAt_;
}

// Outside the reader's lock. A sleep overshoots by tens of microseconds, as much as a command
// sector takes at 10 MB/s, so the last stretch is spun.
void Reader::awaitLink(std::optional<std::chrono::steady_clock::time_point> through) {
    using namespace std::chrono;
    if (!through)
        return;
    const steady_clock::time_point spinFrom = *through - microseconds(200);
    if (steady_clock::now() < spinFrom)
        std::this_thread::sleep_until(spinFrom);
    while (steady_clock::now() < *through)
        std::this_thread::yield();
}

std::vector<CommandRecord> Reader::commandLog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
}

std::vector<ReadRecord> Reader::readLog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reads_;
}

std::vector<WriteRecord> Reader::writeLog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
}

std::vector<FlipRecord> Reader::flipLog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return flips_;
}

int Reader::badSectors() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return badSectors_;
}

void Reader::clearLogs() {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.clear();
    reads_.clear();
    writes_.clear();
    flips_.clear();
    // sequence_ is not reset, so sequence numbers keep rising across a clear.
    badSectors_ = 0;
}

void Reader::keepLogs(bool keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    // With logs off, records still get sequence numbers and still reach the listeners.
    keepLogs_ = keep;
}

void Reader::setListeners(std::function<void(const CommandRecord &)> onCommand,
                          std::function<void(const ReadRecord &)> onRead,
                          std::function<void(const WriteRecord &)> onWrite) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Listeners run from log with mutex_ held, so a listener that calls a locking Reader member
    // deadlocks on the non-recursive std::mutex.
    onCommand_ = std::move(onCommand);
    onRead_ = std::move(onRead);
    onWrite_ = std::move(onWrite);
}

void Reader::setFlipListener(std::function<void(const FlipRecord &)> onFlip) {
    std::lock_guard<std::mutex> lock(mutex_);
    onFlip_ = std::move(onFlip);
}

void Reader::log(CommandRecord record) {
    // The listener sees the record's number before the record is kept.
    record.sequence = ++sequence_;
    if (onCommand_)
        onCommand_(record);
    if (keepLogs_)
        commands_.push_back(std::move(record));
}

void Reader::log(ReadRecord record) {
    record.sequence = ++sequence_;
    if (onRead_)
        onRead_(record);
    if (keepLogs_)
        reads_.push_back(record);
}

void Reader::log(WriteRecord record) {
    record.sequence = ++sequence_;
    if (onWrite_)
        onWrite_(record);
    if (keepLogs_)
        writes_.push_back(std::move(record));
}

void Reader::log(FlipRecord record) {
    record.sequence = ++sequence_;
    if (onFlip_)
        onFlip_(record);
    if (keepLogs_)
        flips_.push_back(record);
}

// False once the drive is gone.
bool Reader::countOperation() {
    // Caller holds mutex_. Once unplugged, every counted operation fails until unplugAfter plugs
    // the drive back in.
    if (unplugged_)
        return false;
    if (operationsLeft_ > 0 && --operationsLeft_ == 0)
        unplugged_ = true;
    return true;
}

long long Reader::read(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length) {
    // The link is reserved for the requested length even when fewer bytes come back or the read
    // fails; the wait runs outside the lock.
    const auto through = reserveLink(length);
    long long result;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = readLocked(file, offset, destination, length);
    }
    awaitLink(through);
    return result;
}

long long Reader::readLocked(DeviceFile file, std::uint64_t offset, void *destination, std::size_t length) {
    ReadRecord record{0, file, offset, length, 0};
    // A failed read is still logged, with -EIO as its result.
    if (!countOperation()) {
        record.result = -EIO;
        log(record);
        return record.result;
    }
    // Only window reads spend the budget, and only while the drive is still plugged in.
    if (file == DeviceFile::Window && windowReadsLeft_ >= 0) {
        if (windowReadsLeft_ == 0) {
            record.result = -EIO;
            log(record);
            return record.result;
        }
        --windowReadsLeft_;
    }

    const std::uint64_t fileSize = file == DeviceFile::Info      ? kInfoFileSize
                                   : file == DeviceFile::Command ? commandFile_.size()
                                                                 : kWindowSize;
    // Clamped to the file: an offset at or past the end reads 0 bytes, as at end of file.
    const std::size_t count =
        offset >= fileSize ? 0 : std::size_t(std::min<std::uint64_t>(length, fileSize - offset));
    auto *out = static_cast<std::uint8_t *>(destination);
    std::vector<FlipRecord> flips;
    switch (file) {
    case DeviceFile::Info:
        // The info file is zeros except for info_ at kInfoOffset; only the part of info_ inside
        // the requested range is copied, placed relative to the read's offset.
        std::memset(out, 0, count);
        for (std::size_t i = 0; i < kInfoLength; ++i) {
            const std::uint64_t at = kInfoOffset + i;
            if (at >= offset && at < offset + count)
                out[at - offset] = info_[i];
        }
        break;
    case DeviceFile::Command:
        std::memcpy(out, commandFile_.data() + offset, count);
        break;
    case DeviceFile::Window: {
        const bool flaky = !flaky_.empty();
        // The flaky ranges are driven in a fixed order: begin, then at(i) before each byte, then
        // finish over the whole output, which returns flip records.
        if (flaky)
            flaky_.begin();
        for (std::size_t i = 0; i < count; ++i) {
            if (flaky)
                flaky_.at(i);
            out[i] = windowByte(offset + i);
        }
        if (flaky)
            flips = flaky_.finish(out, count, offset);
        break;
    }
    }
    record.result = static_cast<long long>(count);
    log(record);
    // Flips are logged after the read record, so their sequence numbers follow the read's.
    for (FlipRecord &flip : flips)
        log(flip);
    return record.result;
}

long long Reader::write(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length) {
    const auto through = reserveLink(length);
    long long result;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = writeLocked(file, offset, source, length);
    }
    awaitLink(through);
    return result;
}

long long Reader::writeLocked(DeviceFile file, std::uint64_t offset, const void *source, std::size_t length) {
    const auto *bytes = static_cast<const std::uint8_t *>(source);
    // Refused writes are logged with their data and result too, but change nothing.
    long long result = static_cast<long long>(length);
    if (!countOperation())
        result = -EIO;
    else if (file != DeviceFile::Command)
        result = -EACCES;
    log(WriteRecord{0, file, offset, std::vector<std::uint8_t>(bytes, bytes + length), result});
    if (result < 0)
        return result;
    // A write past the end zero-extends the command file first.
    if (offset + length > commandFile_.size())
        commandFile_.resize(offset + length);
    std::memcpy(commandFile_.data() + offset, source, length);
    // A sector acts when its last byte arrives.
    const std::uint64_t end = offset + length;
    // Starts at the sector that holds offset and runs each sector whose last byte lies within the
    // write. A write ending mid-sector leaves that sector for a later write, rewriting only a
    // sector's last byte runs the whole stored sector again, and a zero-length write runs none.
    for (std::uint64_t sector = offset / kSectorSize; (sector + 1) * kSectorSize <= end; ++sector)
        execute(commandFile_.data() + sector * kSectorSize);
    return result;
}

int Reader::truncate(DeviceFile file, std::uint64_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!countOperation())
        return -EIO;
    if (file != DeviceFile::Command)
        return -EACCES;
    // Shrinks or zero-extends the file; no sector runs and nothing is logged.
    commandFile_.resize(size);
    return 0;
}

void Reader::execute(const std::uint8_t *sector) {
    const DecodedSector decoded = decodeSector(sector);
    CommandRecord record;
    record.code = decoded.code;
    record.valid = decoded.framed;
    record.remark = decoded.problem;
    // An unframed sector counts as bad, cancels any pending preparation and is logged as invalid.
    if (!decoded.framed) {
        ++badSectors_;
        prepared_ = 0;
        log(std::move(record));
        return;
    }
    if (decoded.command) {
        record.name = decoded.command->name;
        record.fields = decoded.fields;
        apply(decoded, record);
    } else {
        prepared_ = 0;
    }
    log(std::move(record));
}

void Reader::apply(const DecodedSector &sector, CommandRecord &record) {
    const CommandSpec &command = *sector.command;
    // prepared_ is cleared before the switch, so a preparation counts only for the very next
    // framed sector; any other command, applied or refused, ends it.
    const std::uint8_t wasPrepared = prepared_;
    prepared_ = 0;
    const auto console = consoleFromCode(command.console);
    auto remark = [&record](const std::string &why) {
        if (!record.remark.empty())
            record.remark += "; ";
        record.remark += why;
    };
    switch (command.operation) {
    case Operation::Prepare:
        prepared_ = command.console;
        record.applied = true;
        return;
    case Operation::Select: {
        // The GB and GBA ports answer their select only straight after their preparation.
        if (console && facts(*console).selectAfterPrepare && wasPrepared != command.console) {
            remark("not preceded by its preparation command");
            return;
        }
        // A console code that maps to no console leaves mode_ empty, and the select is still
        // applied.
        std::optional<Console> selected = console;
        // Applies only for firmware below 310 with an SMS cartridge inserted: the SMS select is
        // refused, and the MD select selects SMS.
        if (smsThroughMdSelect_ && cartridge_ && cartridge_->console() == Console::SMS) {
            if (selected == Console::SMS) {
                remark("this firmware has no SMS select");
                return;
            }
            if (selected == Console::MD) {
                remark("this firmware serves the SMS cartridge through md_select");
                selected = Console::SMS;
            }
        }
        mode_ = selected;
        record.applied = true;
        return;
    }
    case Operation::SetA23:
        if (sector.field("a23") > 1) {
            remark("A23 must be 0 or 1");
            return;
        }
        a23_ = sector.field("a23");
        record.applied = true;
        return;
    case Operation::SetAddress:
        gbaAddress_ = sector.field("address");
        record.applied = true;
        return;
    case Operation::BusWrite:
        // The checks run in order and the first failure gives the remark: the byte count for SMS,
        // then the mode, then the cartridge's console.
        if (console == Console::SMS && sector.field("count") != 1) {
            remark("byte count must be 1");
            return;
        }
        if (mode_ != console) {
            remark("slot is not in this console's mode");
            return;
        }
        if (!cartridge_ || cartridge_->console() != console) {
            remark("no cartridge of this console in the slot");
            return;
        }
        cartridge_->write(sector.field("address"), std::uint8_t(sector.field("value")));
        record.applied = true;
        return;
    }
}

std::uint8_t Reader::windowByte(std::uint64_t offset) const {
    // With no mode selected, an empty slot, or a cartridge of a console other than the mode, every
    // byte is kUndriven.
    if (!mode_ || !cartridge_ || cartridge_->console() != *mode_)
        return kUndriven;
    switch (facts(*mode_).window) {
    case Window::Linear:
        return cartridge_->read(std::uint32_t(offset));
    case Window::Slot64K:
        return offset < 0x10000 ? cartridge_->read(std::uint32_t(offset)) : kUndriven;
    case Window::BitA23:
        // a23_ picks the 8 MiB half: with a23_ at 1, window offset 0x10 reads cartridge address
        // 0x800010.
        return cartridge_->read((a23_ << 23) | std::uint32_t(offset & 0x7FFFFF));
    case Window::FromAddress:
        // The address set by SetAddress is the base, and the sum wraps at 32 bits.
        return cartridge_->read(gbaAddress_ + std::uint32_t(offset));
    }
    return kUndriven;
}

} // namespace devsim
