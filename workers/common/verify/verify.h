// Verification of a saved image: its SHA-1, the known dump it matches, the checksums its
// cartridge header carries, and the signs of a read that went wrong. Pure computation over
// the bytes; any thread may call it.
#pragma once

#include "image_digest.h"
#include "known_lists.h"
#include "tables/known_dumps.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pantograb {

// One checksum of a cartridge header: what the header holds and what the image adds up to.
struct HeaderCheck {
    const char *name; // "Header checksum", "Global checksum", ...: the start of its log line
    std::uint32_t stored;
    std::uint32_t computed;
    int digits; // hexadecimal digits of the field

    bool ok() const { return stored == computed; }
};

// A console's checksum rule: the checks its header allows on this image, or none when the
// image carries no header to check.
using ChecksumRule = std::vector<HeaderCheck> (*)(const std::uint8_t *image, std::size_t size);

// What a cartridge header says of itself, decoded from an image. Texts are as the header holds
// them, blanks trimmed; a field the console's header lacks stays empty.
struct HeaderFields {
    QString title;
    QString code; // the game code, serial or product code
    QString region;
    QString version;
    // The ROM size the header states, or 0 where it states none, and how it states it.
    std::uint32_t romSize = 0;
    enum class SizeClaim {
        Exact,      // the size itself
        PowerOfTwo, // rounded up to a power of two: any size above half of it agrees
        AtLeast,    // the part the checksum covers: the ROM may be larger
    };
    SizeClaim sizeClaim = SizeClaim::Exact;

    bool empty() const { return title.isEmpty() && code.isEmpty() && region.isEmpty() && version.isEmpty(); }
    // False when the image's size disagrees with the size the header states.
    bool sizeAgrees(std::size_t size) const {
        switch (sizeClaim) {
        case SizeClaim::PowerOfTwo:
            return romSize == 0 || (size <= romSize && size > romSize / 2);
        case SizeClaim::AtLeast:
            return size >= romSize;
        case SizeClaim::Exact:
            break;
        }
        return romSize == 0 || size == romSize;
    }
};

// A console's header decoder: the fields of the image's header, empty when it has none.
using HeaderRule = HeaderFields (*)(const std::uint8_t *image, std::size_t size);

// The sum of the bytes, wrapping: the arithmetic of most header checksums.
std::uint32_t byte_sum(const std::uint8_t *data, std::size_t length);

// What verification needs to know of a console.
struct VerifyRules {
    const DataTable<KnownDumpRecord> *knownDumps = nullptr;
    ChecksumRule checksum = nullptr; // none for consoles whose cartridges carry no checksum
    HeaderRule header = nullptr;     // none for consoles whose cartridges carry no header
    // The collector's own lists, looked up beside the built-in table; none when null.
    const KnownLists *lists = nullptr;
    // The ROM sizes the console's list offers, ascending: a warning that guesses at the
    // cartridge's size advises one of them. Empty: the guess itself.
    std::vector<std::uint32_t> romSizes = {};
};

// The rows of a table (sorted by CRC-32) whose CRC-32 is `crc`, found by halving.
std::pair<const KnownDumpRecord *, const KnownDumpRecord *>
known_dumps_with_crc(const DataTable<KnownDumpRecord> &table, std::uint32_t crc);

// A sign that an image was read wrong, as data; warning_line() puts it into words.
struct ImageWarning {
    enum class Kind {
        SameByte,    // every byte holds `value`: no cartridge answered
        Repeats,     // the image repeats after `size` bytes
        KnownPrefix, // its first `size` bytes are the known dump `known`, and it goes on
        HeaderSize,  // the header states a ROM of `size` bytes
        BlankTail,   // `value` (0x00 or 0xFF) from offset `size` to the end
    };
    Kind kind;
    std::size_t size = 0;
    int value = -1;
    const KnownDumpRecord *known = nullptr;
    // Repeats, BlankTail: the ROM size to dump again with, the smallest of the list at least
    // `size`; 0 when the list has none below the image's size.
    std::size_t advised = 0;

    // Every warning but SameByte says something of the cartridge's size.
    bool aboutSize() const { return kind != Kind::SameByte; }
};

// The words of a line: translated as the program is (the log and the window), or in English
// whatever the language (the report, which people keep and compare).
enum class Words { Translated, English };

// A text marked with QT_TR_NOOP in the words asked for: filed with the texts every worker shares
// (translations/catalogue.cmake), so that the window and the command line translate them alike;
// the report keeps the English source.
QString worded(const char *text, Words words);

struct Verification {
    enum class Verdict {
        Verified,    // size, CRC-32 and SHA-1 match a known dump
        CrcOnly,     // size and CRC-32 match a known dump that has no SHA-1
        Sha1Differs, // size and CRC-32 match, the SHA-1 does not: never a good dump
        Unknown,     // no known dump has this size and CRC-32
    };

    QByteArray sha1; // 20 bytes
    std::size_t size = 0;
    Verdict verdict = Verdict::Unknown;
    const DataTable<KnownDumpRecord> *knownDumps = nullptr; // the table of `match` and `prefix`
    const KnownDumpRecord *match = nullptr;                 // every verdict but Unknown
    std::vector<HeaderCheck> checks;
    HeaderFields header;

    // Signs of a bad read, looked for only in an image that is not verified, in the order the
    // log gives them.
    std::vector<ImageWarning> warnings;
    // The byte every byte of the image holds, or -1.
    int sameByte() const;
    bool warned() const { return !warnings.empty(); }

    // The verdict of each loaded list that has an entry of the image's size and CRC-32, in the
    // order the lists were loaded. Sha1Differs there also stands for an MD5 that differs.
    struct ListVerdict {
        const KnownList *list;
        const KnownListEntry *entry;
        Verdict verdict;
        bool byMd5; // the entry has an MD5 and no SHA-1
    };
    std::vector<ListVerdict> listVerdicts;

    // By the built-in table or by any loaded list.
    bool verified() const;
    // Matched by a hash that proves every byte (SHA-1, or a list's MD5), not by CRC-32 alone.
    bool provenByHash() const;
    bool checksumsOk() const;
    // Verified, and the header checksums agree: what the command line's exit status asks.
    bool passed() const { return verified() && checksumsOk(); }

    // How the window's status line shows it: passed; not verified with nothing wrong seen;
    // or something wrong (another SHA-1, a checksum mismatch, a warning).
    enum class Standing { Passed = 1, Unverified = 2, Suspect = 3 };
    Standing standing() const;
};

// The prefix lengths whose CRC-32 the digest of an image of `size` bytes needs: every size
// of a known dump below it, ascending.
std::vector<std::size_t> prefix_sizes(const VerifyRules &rules, std::size_t size);

// `digest` is the image's, with the CRC-32s of the prefix_sizes.
Verification verify_image(const std::uint8_t *image, std::size_t size, const ImageDigest &digest,
                          const VerifyRules &rules);
// The same, digesting the image first.
Verification verify_image(const std::uint8_t *image, std::size_t size, const VerifyRules &rules);

// The byte every byte of `data` holds, or -1 when they differ (or there are none).
int same_byte(const std::uint8_t *data, std::size_t size);

// A header check's log line: "NAME: OK" or "NAME: mismatch (header 0x.., computed 0x..)"; and
// what follows "NAME: " in English, for the report.
QString check_line(const HeaderCheck &check, Words words = Words::Translated);
QString check_outcome(const HeaderCheck &check);

// A warning's log line ("Warning: ..."), and in English without "Warning: " for the report.
QString warning_line(const Verification &verification, const ImageWarning &warning,
                     Words words = Words::Translated);
QString warning_text(const Verification &verification, const ImageWarning &warning);

// The log lines: "SHA-1: ", the verdict, one line per header check and the warnings,
// translated in the context "Workers", the same for the window and the command line.
QStringList verification_lines(const Verification &verification, Words words = Words::Translated);
// Its first line alone: "SHA-1: " and the digest in hex.
QString sha1_log_line(const QByteArray &sha1);

// The verdict lines of the log: the built-in table's, then one per list that knows the image.
QStringList verification_verdicts(const Verification &verification, Words words = Words::Translated);

// The known dumps that verify the image: "Title (Publisher, Year), built-in list" for the
// console's table, "Game, List version" for a loaded list; and the first one's title alone.
// Empty when nothing verifies it.
QStringList known_dump_texts(const Verification &verification);
QString known_dump_title(const Verification &verification);

// One line for the window's status line: the verdict, the log line of each header check that
// failed, and whether a warning asks for a look at the log.
QString verification_summary(const Verification &verification);

} // namespace pantograb
