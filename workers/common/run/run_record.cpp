/*
 * Writes a run's record as one JSON object per line. The header gives the program, system, reader
 * and options; then come the device's reads and commands, the log lines, the result, and an end
 * line with the line count. Events can arrive before the reader is found: they wait in pending_
 * until the first Found event writes the header, or until close() writes one with an empty reader.
 * RecordedRun attaches a RunRecord to a worker through direct connections, and the entry points
 * that write take mutex_, so lines from different threads are not interleaved.
 */
#include "run_record.h"

#include "commands.h"
#include "device_link.h"
#include "save_workers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <openssl/crypto.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstring>
#include <type_traits>

namespace pantograb {

namespace {

// One JSON object, its members in the order they are added.
class Json {
public:
    Json &text(const char *key, const std::string &value) {
        name(key);
        quote(value);
        return *this;
    }
    Json &text(const char *key, const QString &value) { return text(key, value.toStdString()); }
    Json &text(const char *key, const char *value) { return text(key, std::string(value)); }
    Json &number(const char *key, long long value) {
        name(key);
        out_ += std::to_string(value);
        return *this;
    }
    Json &flag(const char *key, bool value) {
        name(key);
        out_ += value ? "true" : "false";
        return *this;
    }
    Json &raw(const char *key, const std::string &json) {
        name(key);
        out_ += json;
        return *this;
    }
    // Appends the brace to a copy, leaving out_ open for more members.
    std::string done() const { return out_ + '}'; }

private:
    // out_ starts as "{", so a size above 1 means a member is already written and the new one
    // needs a comma.
    void name(const char *key) {
        out_ += out_.size() > 1 ? "," : "";
        quote(key);
        out_ += ':';
    }
    void quote(const std::string &value) {
        out_ += '"';
        for (const unsigned char c : value) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }
    std::string out_ = "{";
};

std::string hex(const std::uint8_t *bytes, std::size_t length) {
    static const char digits[] = "0123456789abcdef";
    // Two lowercase digits per byte, high nibble first: {0x0A, 0xF3} gives "0af3".
    std::string text(length * 2, '0');
    for (std::size_t i = 0; i < length; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return text;
}

std::string hex32(std::uint32_t value) {
    char text[9];
    // Eight lowercase digits with leading zeros, the fixed width of a CRC-32.
    std::snprintf(text, sizeof text, "%08" PRIx32, value);
    return text;
}

std::uint32_t crc_of(const std::uint8_t *bytes, std::size_t length) {
    // crc32(0, Z_NULL, 0) is zlib's starting value, so the result is the CRC-32 of these bytes
    // alone.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call; a read is far less.
    return static_cast<std::uint32_t>(crc32(crc, bytes, static_cast<uInt>(length)));
}

std::string milliseconds(std::int64_t ns) {
    char text[32];
    // Three decimals of milliseconds: 1234567 ns gives "1.235". Callers add it with raw(), so it
    // lands in the JSON as a number.
    std::snprintf(text, sizeof text, "%.3f", double(ns) / 1e6);
    return text;
}

// The bytes deflated by zlib, in base64; empty when zlib failed.
std::string deflated(const std::uint8_t *bytes, std::size_t length) {
    // compressBound is the largest output deflate can give for this length, so one compress2 call
    // at level 6 fits in the buffer. Afterwards, size holds the bytes actually written.
    uLongf size = compressBound(static_cast<uLong>(length));
    QByteArray packed(static_cast<int>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &size, bytes, static_cast<uLong>(length), 6) !=
        Z_OK)
        return std::string();
    packed.resize(static_cast<int>(size));
    return packed.toBase64().toStdString();
}

// The payload fields of a command's row: {"bytes 4-7":32768, ...}.
std::string payload_fields(const CommandSpec &command, const std::uint8_t *sector) {
    Json fields;
    for (int f = 0; f < command.fieldCount; ++f) {
        const PayloadField &field = command.fields[f];
        std::uint32_t value = 0;
        // Fields are little-endian: bytes 0x00 0x80 at offset 4 with width 2 give 32768 under the
        // key "bytes 4-5". A width of 1 names a single byte instead.
        for (unsigned i = 0; i < field.width; ++i)
            value |= std::uint32_t(sector[field.offset + i]) << (8 * i);
        const std::string where = field.width == 1 ? "byte " + std::to_string(field.offset)
                                                   : "bytes " + std::to_string(field.offset) + "-" +
                                                         std::to_string(field.offset + field.width - 1);
        fields.number(where.c_str(), value);
    }
    return fields.done();
}

const char *outcome_name(RunResult::Outcome outcome) {
    switch (outcome) {
    case RunResult::Outcome::Saved:
        return "saved";
    case RunResult::Outcome::Canceled:
        return "canceled";
    case RunResult::Outcome::Failed:
        break;
    }
    return "failed";
}

const char *standing_name(Verification::Standing standing) {
    switch (standing) {
    case Verification::Standing::Passed:
        return "passed";
    case Verification::Standing::Suspect:
        return "suspect";
    case Verification::Standing::Unverified:
        break;
    }
    return "unverified";
}

// Indexed by a Selection's list value, so this order follows the settings lists.
constexpr const char *kListNames[kSettingsLists] = {"type", "rom-size", "ram-type", "ram-size"};

std::string system_text() {
    return (QSysInfo::prettyProductName() + QStringLiteral("; ") + QSysInfo::kernelType() + QLatin1Char(' ') +
            QSysInfo::kernelVersion() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture())
        .toStdString();
}

} // namespace

QString file_name_only(const QString &path) {
    // An empty path stays empty rather than going through QFileInfo.
    return path.isEmpty() ? path : QFileInfo(path).fileName();
}

RunRecord::~RunRecord() {
    close();
}

bool RunRecord::open(const RecordSetup &setup, QString &problem) {
    std::lock_guard<std::mutex> hold(mutex_);
    // The setup is kept even when the file cannot be opened; with no file, every later line is
    // dropped.
    setup_ = setup;
    file_ = std::fopen(QFile::encodeName(setup.path).constData(), "wb");
    if (!file_) {
        // errno is read right after fopen fails, before another call can change it.
        problem = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

void RunRecord::writeHeader(const std::string &label, const std::string &firmware) {
    Json options;
    for (const auto &option : setup_.options)
        options.text(option.first.toUtf8().constData(), option.second);
    const std::string reader = Json().text("label", label).text("firmware", firmware).done();
    const std::string header = Json()
                                   .text("ev", "record")
                                   .number("format", kRecordFormat)
                                   .flag("data", setup_.withData)
                                   .text("program", setup_.program)
                                   .text("version", PANTOGRAB_VERSION)
                                   .text("system", system_text())
                                   .text("qt", qVersion())
                                   .text("libcrypto", OpenSSL_version(OPENSSL_VERSION))
                                   .raw("reader", reader)
                                   .text("verb", setup_.verb)
                                   .text("console", setup_.console)
                                   .raw("options", options.done())
                                   .text("time", QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                                   .done();
    // Raised before the header goes out, so line() writes the header instead of queueing it, and
    // the queued lines follow in their order.
    headed_ = true;
    line(header);
    for (const std::string &waiting : pending_)
        line(waiting);
    pending_.clear();
}

// A line reaches the system at once, but for the device's reads and commands that went through:
// those wait until a tenth of a second has passed since the last line that reached it. A run
// that dies without a word loses at most that tenth of its operations; a failure, a log line or
// the result is never held back.
void RunRecord::line(const std::string &json, Flush flush) {
    if (!file_)
        return;
    if (!headed_) {
        pending_.push_back(json);
        return;
    }
    ++lines_;
    const auto now = std::chrono::steady_clock::now();
    // A line is flushed when asked to, or when 100 ms have passed since the last flush; a Soon
    // line inside that window stays in the stdio buffer.
    const bool flushing = flush == Flush::Now || now - flushed_ >= std::chrono::milliseconds(100);
    // A short write, a failed newline or a failed flush marks the record failed, and close()
    // reports it. Later lines are still tried.
    if (std::fwrite(json.data(), 1, json.size(), file_) != json.size() || std::fputc('\n', file_) == EOF ||
        (flushing && std::fflush(file_) != 0))
        failed_ = true;
    if (flushing)
        flushed_ = now;
}

void RunRecord::deviceEvent(const DeviceEvent &event) {
    std::lock_guard<std::mutex> hold(mutex_);
    switch (event.kind) {
    case DeviceEvent::Kind::Read:
        return read(event);
    case DeviceEvent::Kind::Command:
        return command(event);
    case DeviceEvent::Kind::Found:
        // Only the first Found writes the header; a later one adds just its reader line.
        if (!headed_)
            writeHeader(event.label, event.firmware);
        return line(
            Json().text("ev", "reader").text("label", event.label).text("firmware", event.firmware).done());
    case DeviceEvent::Kind::Open:
    case DeviceEvent::Kind::Refused:
        return line(Json()
                        .text("ev", "failure")
                        .text("op", event.kind == DeviceEvent::Kind::Open ? "open" : "command")
                        .text("file", event.file)
                        .text("error", event.error)
                        .done());
    }
}

void RunRecord::read(const DeviceEvent &event) {
    Json json;
    json.text("ev", "read")
        .text("file", event.file)
        .number("offset", static_cast<long long>(event.offset))
        .number("length", static_cast<long long>(event.length))
        .number("got", event.result)
        .raw("ms", milliseconds(event.nanoseconds));
    // A failed read records its error and none of its bytes.
    if (event.result < 0) {
        line(json.text("error", event.error).done());
        return;
    }
    const auto got = static_cast<std::size_t>(event.result);
    const std::uint32_t crc = crc_of(event.bytes, got);
    json.text("crc32", hex32(crc));
    // Short reads keep their bytes in hex; longer ones keep only their CRC unless the setup asks
    // for data.
    if (event.length <= kKeptReadBytes) {
        json.text("hex", hex(event.bytes, got));
    } else if (setup_.withData) {
        // The same bytes again (a second read, a mirrored ROM) name the line that holds them.
        const auto key = std::make_tuple(
            crc, got,
            static_cast<std::uint32_t>(adler32(adler32(0L, Z_NULL, 0), event.bytes, static_cast<uInt>(got))));
        const long long at = headed_ ? lines_ + 1 : static_cast<long long>(pending_.size()) + 2;
        const auto known = kept_.emplace(key, at);
        // The first bytes with this key are kept deflated; a repeat instead names the line that
        // holds them, under "same".
        if (known.second)
            json.text("zlib", deflated(event.bytes, got));
        else
            json.number("same", known.first->second);
    }
    line(json.done(), Flush::Soon);
}

// One line a sector: its name and fields by the command table, and its bytes in hex (bytes 0-509
// up to the last that is not zero, then the two bytes of the CRC).
void RunRecord::command(const DeviceEvent &event) {
    for (std::size_t at = 0; at + kSectorSize <= event.length; at += kSectorSize) {
        const std::uint8_t *sector = event.bytes + at;
        // The command code is sector bytes 1 and 2, little-endian; a code that find_command does
        // not know is recorded as "unknown".
        const CommandSpec *row = find_command(static_cast<std::uint16_t>(sector[1] | sector[2] << 8));
        // The last two bytes of a sector are its CRC-16 and are recorded on their own. Zeros just
        // before them are trimmed, so an all-zero body gives an empty "hex".
        std::size_t used = kSectorSize - 2;
        while (used > 0 && sector[used - 1] == 0)
            --used;
        Json json;
        json.text("ev", "command").text("name", row ? row->name : "unknown");
        if (row && row->fieldCount > 0)
            json.raw("fields", payload_fields(*row, sector));
        json.text("hex", hex(sector, used))
            .text("crc16", hex(sector + kSectorSize - 2, 2))
            .number("written", event.result)
            .raw("ms", milliseconds(event.nanoseconds));
        if (event.result < 0)
            json.text("error", event.error);
        // A failed write is flushed at once.
        line(json.done(), event.result < 0 ? Flush::Now : Flush::Soon);
    }
}

std::string RunRecord::cut(const QString &text) const {
    QString shown = text;
    // Each setup path is replaced by its file name wherever it appears, so "Save file
    // success./x/a.gb" is recorded as "Save file success.a.gb".
    for (const QString &path : setup_.paths) {
        if (!path.isEmpty())
            shown.replace(path, file_name_only(path));
    }
    return shown.toStdString();
}

void RunRecord::logged(const LogEvent &event) {
    std::lock_guard<std::mutex> hold(mutex_);
    Json json;
    json.text("ev", "log");
    switch (event.kind) {
    case LogEvent::Kind::Separator:
        json.text("kind", "rule");
        break;
    case LogEvent::Kind::LineBreak:
        json.text("kind", "break");
        break;
    case LogEvent::Kind::Text:
        json.text("text", cut(event.text));
        break;
    }
    line(json.done());
}

void RunRecord::ended(const DumpResult &result) {
    // A verdict is recorded only for a ROM that was saved.
    ended(result, "rom", result.saved() ? standing_name(result.verification.standing()) : nullptr);
}

void RunRecord::ended(const ReadSaveResult &result) {
    ended(result, "save-ram", nullptr);
}

void RunRecord::ended(const WriteSaveResult &result) {
    ended(result, "save-ram-write", nullptr);
}

void RunRecord::ended(const RunResult &result, const char *contents, const char *verdict) {
    std::lock_guard<std::mutex> hold(mutex_);
    std::string reasons = "[";
    // Each reason line becomes its own {"line": ...} object in a JSON array built by hand, with
    // commas between them.
    for (const QString &why : result.reason)
        reasons += (reasons.size() > 1 ? "," : "") + Json().text("line", cut(why)).done();
    reasons += "]";
    Json json;
    json.text("ev", "result")
        .text("outcome", outcome_name(result.outcome))
        .text("contents", contents)
        .raw("reason", reasons)
        .text("file", file_name_only(result.savedAs))
        .number("size", result.size)
        .text("crc32", hex32(result.crc32))
        .text("sha1", result.sha1.toHex().toStdString())
        .number("reads", result.reads);
    if (verdict)
        json.text("verdict", verdict);
    line(json.done());
}

void RunRecord::found(const InfoResult &result, bool readerFound) {
    std::lock_guard<std::mutex> hold(mutex_);
    std::string selections = "[";
    for (const Selection &chosen : result.selections)
        selections +=
            (selections.size() > 1 ? "," : "") + Json()
                                                     .text("list", kListNames[static_cast<int>(chosen.list)])
                                                     .number("value", chosen.value)
                                                     .done();
    selections += "]";
    line(Json()
             .text("ev", "result")
             .flag("reader", readerFound)
             .text("title", result.title)
             .raw("selections", selections)
             .done());
}

void RunRecord::foundDrive(bool found, const QString &root) {
    std::lock_guard<std::mutex> hold(mutex_);
    // Only the last part of the drive's root path is recorded.
    line(Json().text("ev", "result").flag("reader", found).text("drive", file_name_only(root)).done());
}

bool RunRecord::close() {
    std::lock_guard<std::mutex> hold(mutex_);
    // With no file open, as after an earlier close, it returns what the earlier writes left in
    // failed_.
    if (!file_)
        return !failed_;
    if (!headed_)
        writeHeader(std::string(), std::string());
    // lines_ + 1 counts the end line itself, which line() adds as it writes it.
    line(Json().text("ev", "end").number("lines", lines_ + 1).done());
    // A failed fclose also marks the record failed. file_ is cleared so that a second close, such
    // as the destructor's, writes nothing.
    failed_ = std::fclose(file_) != 0 || failed_;
    file_ = nullptr;
    return !failed_;
}

RecordedRun::RecordedRun(WorkerBase &worker, RunRecord &record)
    : worker_(worker) {
    // Stored as the worker's recorder, so code holding the worker reaches the record through it;
    // the destructor clears it again.
    worker.recorder = &record;
    RunRecord *r = &record;
    // DirectConnection runs the slot on the emitting thread, so a line is recorded before the emit
    // returns, under the record's own mutex.
    connections_ << QObject::connect(
        &worker, &WorkerBase::logged, &worker, [r](const LogEvent &event) { r->logged(event); },
        Qt::DirectConnection);
    // A generic lambda over the job types. qobject_cast gives null for the types the worker is
    // not, so only the matching type's ended signal is connected, and Result is the type that
    // job->result() returns.
    const auto hear = [this, r](auto *job) {
        using Result = std::decay_t<decltype(job->result())>;
        if (job)
            connections_ << QObject::connect(
                job, &std::remove_pointer_t<decltype(job)>::ended, job,
                [r](const Result &result) { r->ended(result); }, Qt::DirectConnection);
    };
    hear(qobject_cast<DumpWorker *>(&worker));
    hear(qobject_cast<saveRamThread *>(&worker));
    hear(qobject_cast<writeRamThread *>(&worker));
    // readerFound is whether remembered_device() is non-empty at the moment the result is emitted.
    if (auto *info = qobject_cast<InfoWorker *>(&worker))
        connections_ << QObject::connect(
            info, &InfoWorker::found, info,
            [r](const InfoResult &result) { r->found(result, !remembered_device().empty()); },
            Qt::DirectConnection);
}

RecordedRun::~RecordedRun() {
    // The connections go first, so the worker's signals stop reaching the record before the
    // recorder pointer is cleared.
    for (const QMetaObject::Connection &connection : connections_)
        QObject::disconnect(connection);
    worker_.recorder = nullptr;
}

} // namespace pantograb
