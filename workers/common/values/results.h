// What each job learned, one type per job: a run returns it, and the log lines, the window's
// verdict line, the report, the record and the command line's exit status are made from it.
// What every run to a file learns is RunResult; a job's result adds its own facts to it.
#pragma once

#include "requests.h"
#include "verify.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace pantograb {

// Image bytes [first, last] whose reads disagreed, and the reads it took until two agreed
// (0 when none did).
struct UnstableRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    int reads = 0;
};

// How many bytes of save RAM a backup holds, and what said so. The file never holds less
// than the cartridge has: the larger of the cartridge's size and the request's.
struct SaveSize {
    // Header: the cartridge's header states it. Controller: the controller has its RAM built
    // in (the MBC2's 512 cells). Mapper: the board of the mapper chosen carries it (MSX). Bus:
    // the RAM repeats on the bus after it. Request: nothing on the cartridge tells, so the
    // request does.
    enum class Source { None, Header, Controller, Mapper, Bus, Request };
    Source source = Source::None;
    std::uint32_t cartridge = 0; // what the source gives; 0 with Request
    std::uint32_t requested = 0; // the request's RAM size; 0 when none was given
    std::uint32_t saved = 0;     // RAM bytes in the file
    // When the file holds more than the cartridge has: the bytes after which they repeat (the
    // RAM seen again through unconnected address lines); 0 when they do not.
    std::uint32_t repeatsAfter = 0;
};

// A cartridge clock's registers (the MBC3's seconds, minutes, hours, day low and day high),
// latched during the backup, and when: seconds since 1970-01-01 UTC.
struct SaveClock {
    std::uint8_t registers[5] = {};
    std::int64_t stamp = 0;
};

// The cartridge goes on past the bytes a dump read: the bank after them is neither the first
// one again nor empty; or the bytes were read without the cartridge type that its own code
// shows, and hold only a part of it whatever their number (a console's check after the read,
// MSX). A size is a measure of the cartridge: the image's own guesses at one (where it
// repeats, where it turns blank) then give way to it.
struct RomGoesOn {
    std::uint32_t size = 0; // the ROM size the bus shows; 0 when none was found
    int type = -1;          // the cartridge type that size goes with; -1 when none was found
};

// What a Dump, ReadSave or WriteSave run learns whatever it did.
struct RunResult {
    enum class Outcome { Saved, Failed, Canceled };

    Outcome outcome = Outcome::Failed;
    // The lines that said why a run failed or stopped; empty after a save.
    QStringList reason;

    // The reader, once it was claimed.
    QString readerLabel;
    QString firmware;

    // The saved file: its path (the request's output, or the name chosen in its folder; a
    // WriteSave: its backup), and why its report could not be written (empty when it was, or
    // none was asked for).
    QString savedAs;
    QString reportProblem;
    std::uint32_t size = 0;
    std::uint32_t crc32 = 0;
    QByteArray md5;    // 16 bytes
    QByteArray sha1;   // 20 bytes
    QByteArray sha256; // 32 bytes
    qint64 readNs = 0; // the first read, from the select commands to the last unit
    // Times the whole cartridge or RAM was read (1, or 2 when a second read compared it).
    int reads = 0;

    bool saved() const { return outcome == Outcome::Saved; }
    double readSeconds() const { return double(readNs) / 1e9; }
    // Bytes per second over the reads.
    double rate() const { return readNs > 0 ? double(size) / readSeconds() : 0.0; }
};

// A Dump's own facts.
struct DumpFacts {
    // Verdict, matched entry, header checks, warnings and the decoded header fields.
    Verification verification;
    // The units whose reads disagreed, in image order.
    std::vector<UnstableRange> unstable;
    // Set when the cartridge goes on past the bytes read: the ROM size is too small.
    std::optional<RomGoesOn> goesOn;
};

// What a read of the save RAM learned (a ReadSave's file, a WriteSave's backup).
struct SaveFacts {
    // The byte every byte of the save holds (no save, or the RAM was not reached), or -1; and
    // when the two reads disagreed (a WriteSave: a read-back and the file), how many bytes
    // differ and the first of them.
    int blankByte = -1;
    std::uint32_t differingBytes = 0;
    std::vector<std::uint32_t> differingOffsets;
    // The size the file holds and its source; the clock the file carries after the RAM, when
    // the cartridge has one.
    SaveSize saveSize;
    std::optional<SaveClock> clock;
};

// What a WriteSave left in the save RAM.
struct WriteFacts {
    // The RAM untouched, the file written, the backup written back, or neither of the two (the
    // backup file holds the save as it was).
    enum class RamState { Untouched, Written, Restored, Unknown };
    RamState ramState = RamState::Untouched;
    // With Unknown: the first offset at which the RAM may hold neither the file nor the backup.
    std::uint32_t neitherFrom = 0;
    // The bytes the write changed, and whether the file carried the clock footer (left out:
    // the cartridge's clock keeps its own time).
    std::uint32_t bytesWritten = 0;
    bool clockFooter = false;
};

struct DumpResult : RunResult, DumpFacts {
    DumpRequest request{}; // what was asked, as it was asked
};

struct ReadSaveResult : RunResult, SaveFacts {
    ReadSaveRequest request{};
};

struct WriteSaveResult : RunResult, SaveFacts, WriteFacts {
    WriteSaveRequest request{};
};

// What a Verify learned of the image: why it could not be read, or what a dump that saved it
// would hold of it (its file, size and sums, its verification, and why its report could not be
// written), without a reader or ROM settings.
struct VerifyResult {
    VerifyRequest request{};
    // Why the file is no image or could not be read (`image` holds nothing then); empty when it
    // was read.
    QString unreadable{};
    DumpResult image{};
};

// The warning of a cartridge that goes on past the bytes read ("Warning: ..."), translated; and
// in English without "Warning: " for the report. Empty when the result holds no such fact.
QString goes_on_line(const DumpResult &result);
QString goes_on_text(const DumpResult &result);

} // namespace pantograb

Q_DECLARE_METATYPE(pantograb::DumpResult)
Q_DECLARE_METATYPE(pantograb::ReadSaveResult)
Q_DECLARE_METATYPE(pantograb::WriteSaveResult)
