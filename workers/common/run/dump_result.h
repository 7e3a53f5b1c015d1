// What a Dump or Save-RAM run is asked to do, and what it learned: the window and the command
// line build a DumpRequest, which the worker holds; the run returns a DumpResult, from which
// the log lines, the window's verdict line, the report and the command line's exit status are
// made.
#pragma once

#include "verify.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace pantograb {

struct DumpRequest {
    // When the cartridge is read a second time and the two reads compared: `Auto` when the
    // first read is not verified by its SHA-1, `Always`, or `Never`. A blank image (every byte
    // the same) is read once whatever this says.
    enum class Confirm { Auto, Always, Never };

    int console = 0; // the console code
    int romSize = 0; // bytes, as chosen in the panel or given on the command line
    int type = 0;    // the cartridge-type value, for the consoles whose row takes one
    // The image file, or a folder in which the run names it (DumpResult::savedAs).
    QString output;
    Confirm confirm = Confirm::Auto;
    // A save backup: the panel's RAM type and RAM size (bytes).
    int ramType = 0;
    int ramSize = 0;
    bool report = true; // a report is saved beside the image
};

// Image bytes [first, last] whose reads disagreed, and the reads it took until two agreed
// (0 when none did).
struct UnstableRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    int reads = 0;
};

// The cartridge goes on past the bytes a dump read: the bank after them is neither the first
// one again nor empty (a console's check after the read, MSX).
struct RomGoesOn {
    std::uint32_t size = 0; // the ROM size the bus shows; 0 when none was found
    int type = -1;          // the cartridge type that size goes with; -1 when none was found
};

struct DumpResult {
    enum class Outcome { Saved, Failed, Canceled };
    // What the run read: a cartridge's ROM, or its save RAM (no verdict, no report).
    enum class Contents { Rom, SaveRam };

    DumpRequest request; // what was asked, as it was asked
    Contents contents = Contents::Rom;
    Outcome outcome = Outcome::Failed;
    // The lines that said why a run failed or stopped; empty after a save.
    QStringList reason;

    // The reader, once it was claimed.
    QString readerLabel;
    QString firmware;

    // The saved image: its file (the request's output, or the name chosen in its folder), and
    // why its report could not be written (empty when it was, or none was asked for).
    QString savedAs;
    QString reportProblem;
    std::uint32_t size = 0;
    std::uint32_t crc32 = 0;
    QByteArray md5;    // 16 bytes
    QByteArray sha1;   // 20 bytes
    QByteArray sha256; // 32 bytes
    // Verdict, matched entry, header checks, warnings and the decoded header fields.
    Verification verification;
    qint64 readNs = 0; // the first read, from the select commands to the last unit
    // Times the whole cartridge was read (1, or 2 when the second read compared it), and the
    // units whose reads disagreed, in image order.
    int reads = 0;
    std::vector<UnstableRange> unstable;
    // Set when the cartridge goes on past the bytes read: the ROM size is too small.
    std::optional<RomGoesOn> goesOn;

    // Save RAM: the byte every byte of the save holds (no save, or the RAM was not reached), or
    // -1; and when the two reads disagreed, how many bytes differ and the first of them.
    int blankByte = -1;
    std::uint32_t differingBytes = 0;
    std::vector<std::uint32_t> differingOffsets;

    bool saved() const { return outcome == Outcome::Saved; }
    double readSeconds() const { return double(readNs) / 1e9; }
    // Bytes per second over the reads.
    double rate() const { return readNs > 0 ? double(size) / readSeconds() : 0.0; }
};

} // namespace pantograb
