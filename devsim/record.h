// A client's record of one run (JSON Lines), read back for a replay: the reader it ran on and the
// device operations it made, in order. The first line names the format, the program and the
// reader; "read", "command" and "failure" lines are the operations; "log", "result" and
// "reader" lines tell what the run said; the "end" line closes the record.
//
// A record is read whole before anything is served from it: a line that is not JSON, a record
// cut short (no "end" line, or a last line without its newline), one of a newer format, a hex or
// base64 field that does not decode, or bytes that do not match their CRC-32 refuse it, naming
// the line.
#pragma once

#include "devsim/reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

// The newest format this program reads.
constexpr int kRecordFormat = 1;

struct RecordStep {
    enum class Kind {
        Read,    // a read of `file` at `offset` of `length` bytes, `got` delivered (-1: failed)
        Command, // a command sector written to CMD.CMD (`written` -1: the write failed)
        Open,    // `file` would not open
    };
    Kind kind = Kind::Read;
    std::size_t line = 0; // in the record, from 1
    DeviceFile file = DeviceFile::Window;
    std::uint64_t offset = 0;
    std::size_t length = 0;
    long long got = 0;
    std::uint32_t crc32 = 0;
    bool hasBytes = false; // `bytes` holds what the read delivered
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> sector; // Command: its 512 bytes
    long long written = 0;
};

struct Record {
    int format = 0;
    bool withData = false; // every read's bytes are kept
    std::string program;
    std::string version;
    std::string verb;
    std::string console;
    std::vector<std::pair<std::string, std::string>> options;
    std::string label;
    std::string firmware;
    std::vector<RecordStep> steps;
    std::vector<std::string> logLines; // the text of each "log" line ("" for a rule or a break)

    // Whether some read of more than 2 KiB keeps no bytes: the replay then serves a filler.
    bool sequenceOnly() const;
};

// Reads a record; false, with "line N: why", when it is refused.
bool readRecord(const std::string &text, Record &out, std::string &error);

} // namespace devsim
