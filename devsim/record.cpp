/*
 * Parses a run's JSON Lines record into a Record, refusing it at the first line that does not fit.
 * readRecord splits the text on newlines, parses each line as a JSON object and hands it to
 * readFirst for the header or to readLine for every later line. readLine sends reads to readRead,
 * which takes their bytes from "hex", "zlib" or "same", sends commands to readCommand, and turns a
 * failed open into an Open step. Every check goes through a LineReader bound to the line's object,
 * its number from 1 and the caller's error string, so the first refusal's "line N: " message is
 * the one kept. Steps are appended in record order, so a "same" line can only name a read above
 * it.
 */
#include "devsim/record.h"

#include "devsim/checksums.h"
#include "devsim/json.h"

#include <zlib.h>

namespace devsim {

namespace {

// Reads stop at the first refusal: every check returns false with `error` set.
class LineReader {
public:
    // Holds references to the object and to the error string, so both must outlive the reader; the
    // line number only labels messages.
    LineReader(const JsonValue &object, std::size_t line, std::string &error)
        : object_(object)
        , line_(line)
        , error_(error) {}

    // Keeps only the first message, so a later, vaguer refusal cannot replace the cause. Always
    // returns false, so checks can be chained with || and &&.
    bool fail(const std::string &why) {
        if (error_.empty())
            error_ = "line " + std::to_string(line_) + ": " + why;
        return false;
    }

    bool text(const char *name, std::string &out, bool required = true) {
        const JsonValue *v = object_.get(name);
        // An optional field that is absent returns true and leaves `out` as it was; a present
        // value of the wrong type is refused even when optional.
        if (!v)
            return !required || fail(std::string("\"") + name + "\" is missing");
        if (v->type != JsonValue::Type::String)
            return fail(std::string("\"") + name + "\" is not a string");
        out = v->text;
        return true;
    }

    bool integer(const char *name, long long &out, long long least) {
        const JsonValue *v = object_.get(name);
        if (!v)
            return fail(std::string("\"") + name + "\" is missing");
        // Needs a JSON number with no fraction, at or above `least`: least 1 refuses 0 and -1,
        // while least -1 admits the -1 that marks a failed operation.
        if (v->type != JsonValue::Type::Number || !v->integral || v->integer < least)
            return fail(std::string("\"") + name + "\" is not a whole number of " + std::to_string(least) +
                        " or more");
        out = v->integer;
        return true;
    }

    bool hex(const char *name, std::vector<std::uint8_t> &out, std::size_t most) {
        std::string digits;
        if (!text(name, digits))
            return false;
        // Bytes are half the digits, so most 4 admits up to 8 digits; an odd count is refused
        // before any digit is decoded, and an empty string gives zero bytes.
        if (digits.size() % 2 != 0 || digits.size() / 2 > most)
            return fail(std::string("\"") + name + "\" is not hex of at most " + std::to_string(most) +
                        " bytes");
        out.clear();
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int high = nibble(digits[i]), low = nibble(digits[i + 1]);
            if (high < 0 || low < 0)
                return fail(std::string("\"") + name + "\" is not hex");
            out.push_back(std::uint8_t(high << 4 | low));
        }
        return true;
    }

    // Base64 of zlib's deflate of exactly `size` bytes.
    bool deflated(const char *name, std::size_t size, std::vector<std::uint8_t> &out) {
        std::string encoded;
        std::vector<std::uint8_t> packed;
        if (!text(name, encoded))
            return false;
        if (!base64(encoded, packed))
            return fail(std::string("\"") + name + "\" is not base64");
        // The buffer is exactly `size` bytes: a stream that inflates to more makes uncompress
        // fail, and one that inflates to fewer leaves `unpacked` short; both are refused.
        out.assign(size, 0);
        uLongf unpacked = static_cast<uLongf>(size);
        if (uncompress(out.data(), &unpacked, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
            unpacked != size)
            return fail(std::string("\"") + name + "\" does not inflate to the bytes read");
        return true;
    }

    const JsonValue &object() const { return object_; }
    std::size_t line() const { return line_; }

private:
    static int nibble(char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    }
    static int sextet(char c) {
        return c >= 'A' && c <= 'Z'   ? c - 'A'
               : c >= 'a' && c <= 'z' ? c - 'a' + 26
               : c >= '0' && c <= '9' ? c - '0' + 52
               : c == '+'             ? 62
               : c == '/'             ? 63
                                      : -1;
    }
    static bool base64(const std::string &text, std::vector<std::uint8_t> &out) {
        // Only padded base64 is taken: the length must be a multiple of four, and at most two
        // trailing '=' are set aside before decoding.
        if (text.size() % 4 != 0)
            return false;
        std::size_t pad = 0;
        while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=')
            ++pad;
        std::uint32_t bits = 0;
        int held = 0;
        // Each sextet adds 6 bits, and a byte is emitted whenever 8 are held, taken from the top
        // of what is held. For "TWE=", pad is 1 and the sextets 19, 22 and 4 give 18 bits: the
        // second emits 0x4D, the third 0x61, and the 2 bits left over are dropped.
        for (std::size_t i = 0; i + pad < text.size(); ++i) {
            const int v = sextet(text[i]);
            if (v < 0)
                return false;
            bits = (bits << 6) | std::uint32_t(v);
            held += 6;
            if (held >= 8) {
                held -= 8;
                out.push_back(std::uint8_t(bits >> held));
            }
        }
        return true;
    }

    const JsonValue &object_;
    std::size_t line_;
    std::string &error_;
};

// The checks run as one chain that stops at the first refusal. A wrong "ev" calls fail, whose
// false makes the whole condition true, so the function returns.
bool readFirst(LineReader &in, Record &out) {
    long long format = 0;
    std::string ev;
    if (!in.text("ev", ev) || (ev != "record" && !in.fail("the first line is not a record's")) ||
        !in.integer("format", format, 1))
        return false;
    // A record in a newer format is refused outright rather than read in part; any format from 1
    // up to kRecordFormat is accepted.
    if (format > kRecordFormat)
        return in.fail("format " + std::to_string(format) + " is newer than this program reads (" +
                       std::to_string(kRecordFormat) + ")");
    out.format = int(format);
    const JsonValue *data = in.object().get("data");
    if (!data || data->type != JsonValue::Type::Bool)
        return in.fail("\"data\" is not true or false");
    out.withData = data->boolean;
    const JsonValue *reader = in.object().get("reader");
    const JsonValue *options = in.object().get("options");
    if (!reader || reader->type != JsonValue::Type::Object || !options ||
        options->type != JsonValue::Type::Object)
        return in.fail("\"reader\" or \"options\" is not an object");
    // Option values that are not strings are kept by name with an empty value, so no option is
    // dropped.
    for (const auto &option : options->members)
        out.options.emplace_back(option.first,
                                 option.second.type == JsonValue::Type::String ? option.second.text : "");
    std::string ignored;
    // Label and firmware go through a LineReader whose error is thrown away: a missing or
    // non-string value leaves the field empty and does not refuse the record.
    LineReader readerIn(*reader, 1, ignored);
    readerIn.text("label", out.label, false);
    readerIn.text("firmware", out.firmware, false);
    return in.text("program", out.program) && in.text("version", out.version) && in.text("verb", out.verb) &&
           in.text("console", out.console, false);
}

bool deviceFile(LineReader &in, DeviceFile &file) {
    std::string name;
    if (!in.text("file", name))
        return false;
    const auto known = deviceFileFromName(name);
    // Only the info block and the data window pass, for reads and failed opens alike.
    if (!known || *known == DeviceFile::Command)
        return in.fail("\"" + name + "\" is not a device file that is read");
    file = *known;
    return true;
}

// Takes the bytes of the earlier read on record line `line`, which must have the same length and
// CRC-32.
bool sameBytes(const std::vector<RecordStep> &steps, std::size_t line, RecordStep &step) {
    // A match needs the line number, the length delivered and the CRC-32 to agree, and the earlier
    // read must hold bytes; one that got its own bytes through "same" already holds them.
    for (const RecordStep &earlier : steps) {
        if (earlier.line == line && earlier.kind == RecordStep::Kind::Read && earlier.hasBytes &&
            earlier.got == step.got && earlier.crc32 == step.crc32) {
            step.bytes = earlier.bytes;
            step.hasBytes = true;
            return true;
        }
    }
    return false;
}

bool readRead(LineReader &in, const std::vector<RecordStep> &steps, RecordStep &step) {
    long long offset = 0, length = 0;
    step.kind = RecordStep::Kind::Read;
    if (!deviceFile(in, step.file) || !in.integer("offset", offset, 0) || !in.integer("length", length, 1) ||
        !in.integer("got", step.got, -1))
        return false;
    step.offset = std::uint64_t(offset);
    step.length = std::size_t(length);
    // A read may deliver fewer bytes than it asked for, never more. -1 marks a failed read, which
    // carries no CRC and no bytes.
    if (step.got > length)
        return in.fail("\"got\" is more than \"length\"");
    if (step.got < 0)
        return true;
    std::vector<std::uint8_t> crc;
    if (!in.hex("crc32", crc, 4) || (crc.size() != 4 && !in.fail("\"crc32\" is not 8 hex digits")))
        return false;
    // The eight digits are big-endian: "0A0B0C0D" gives 0x0A0B0C0D.
    step.crc32 =
        std::uint32_t(crc[0]) << 24 | std::uint32_t(crc[1]) << 16 | std::uint32_t(crc[2]) << 8 | crc[3];
    const std::size_t got = std::size_t(step.got);
    // The bytes come from the first of "hex", "zlib" and "same" that is present; with none of them
    // the step keeps only its CRC-32 and hasBytes stays false.
    if (in.object().get("hex")) {
        if (!in.hex("hex", step.bytes, got) ||
            (step.bytes.size() != got && !in.fail("\"hex\" is not the bytes read")))
            return false;
        step.hasBytes = true;
    } else if (in.object().get("zlib")) {
        if (!in.deflated("zlib", got, step.bytes))
            return false;
        step.hasBytes = true;
    } else if (in.object().get("same")) {
        long long line = 0;
        // A bad "same" number has already set its own message, so this one only shows when no
        // earlier read matches.
        if (!in.integer("same", line, 1) || !sameBytes(steps, std::size_t(line), step))
            return in.fail("\"same\" names no earlier read of these bytes");
    }
    // Hex and zlib bytes are checked here; bytes taken through "same" already matched this CRC-32
    // in sameBytes.
    if (step.hasBytes && crc32(step.bytes.data(), step.bytes.size()) != step.crc32)
        return in.fail("the bytes do not match their CRC-32");
    return true;
}

bool readCommand(LineReader &in, RecordStep &step) {
    step.kind = RecordStep::Kind::Command;
    std::vector<std::uint8_t> head, crc;
    // The head holds up to kSectorSize - 2 bytes and is zero-filled up to the CRC-16, which is
    // copied as given and not checked against the head.
    if (!in.hex("hex", head, kSectorSize - 2) || !in.hex("crc16", crc, 2) ||
        (crc.size() != 2 && !in.fail("\"crc16\" is not 4 hex digits")) ||
        !in.integer("written", step.written, -1))
        return false;
    step.sector.assign(kSectorSize, 0);
    std::copy(head.begin(), head.end(), step.sector.begin());
    step.sector[kSectorSize - 2] = crc[0];
    step.sector[kSectorSize - 1] = crc[1];
    return true;
}

// One line after the first; `ended` once the "end" line was read.
bool readLine(LineReader &in, Record &out, bool &ended, std::size_t lineCount) {
    // "ev" is read before `ended` is tested, so a line after the end that lacks "ev" is refused
    // for the missing field.
    std::string ev;
    if (!in.text("ev", ev))
        return false;
    if (ended)
        return in.fail("a line after the end of the record");
    RecordStep step;
    step.line = in.line();
    if (ev == "read" || ev == "command") {
        if (!(ev == "read" ? readRead(in, out.steps, step) : readCommand(in, step)))
            return false;
        out.steps.push_back(std::move(step));
    } else if (ev == "failure") {
        std::string op;
        if (!in.text("op", op))
            return false;
        // A command the client did not send never reached the reader.
        if (op == "open") {
            // The failed open becomes a step so that the replay fails the same open; any other
            // "op" adds no step.
            step.kind = RecordStep::Kind::Open;
            if (!deviceFile(in, step.file))
                return false;
            out.steps.push_back(std::move(step));
        }
    } else if (ev == "log") {
        std::string text;
        // A "log" line without text adds an empty entry.
        if (!in.text("text", text, false))
            return false;
        out.logLines.push_back(text);
    } else if (ev == "end") {
        long long lines = 0;
        if (!in.integer("lines", lines, 1))
            return false;
        // The count covers every line, the header and the end line included: a header, two reads
        // and an end must say 4.
        if (std::size_t(lines) != lineCount)
            return in.fail("the record says " + std::to_string(lines) + " lines and holds " +
                           std::to_string(lineCount));
        ended = true;
    } else if (ev != "reader" && ev != "result") {
        return in.fail("an unknown event \"" + ev + "\"");
    }
    return true;
}

} // namespace

// True once one read that delivered at least one byte kept none of them; failed reads and reads
// that delivered nothing never count.
bool Record::sequenceOnly() const {
    for (const RecordStep &step : steps) {
        if (step.kind == RecordStep::Kind::Read && step.got > 0 && !step.hasBytes)
            return true;
    }
    return false;
}

bool readRecord(const std::string &text, Record &out, std::string &error) {
    // Both outputs are reset first, so a refused record leaves a partly filled Record.
    out = Record();
    error.clear();
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Every line, the last included, must end in '\n': "...}\n" ends cleanly, while "...}" is cut
    // short. An empty text yields no lines and is refused as empty.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            error = "line " + std::to_string(lines.size() + 1) + ": the record is cut short (no end of line)";
            return false;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty()) {
        error = "line 1: the record is empty";
        return false;
    }
    bool ended = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        JsonValue object;
        std::string why;
        LineReader in(object, i + 1, error);
        // A parse failure without a reason and a value that parses but is not an object share the
        // "not a JSON object" message.
        if (!parseJson(lines[i], object, why) || object.type != JsonValue::Type::Object)
            return in.fail(why.empty() ? "not a JSON object" : "not JSON: " + why);
        if (!(i == 0 ? readFirst(in, out) : readLine(in, out, ended, lines.size())))
            return false;
    }
    // A record whose lines all pass but that holds no "end" line is refused at its last line.
    if (!ended) {
        error = "line " + std::to_string(lines.size()) + ": the record is cut short (no end line)";
        return false;
    }
    return true;
}

} // namespace devsim
