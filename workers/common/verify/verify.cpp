/*
 * Judges a saved image and words the judgement. verify_image looks the image up by size and CRC-32
 * in the built-in table of known dumps and in each loaded list, settling ties by SHA-1 or MD5. It
 * also runs the console's checksum and header rules from VerifyRules. Only when nothing verifies
 * does it look for signs of a bad read: one repeated byte, a repeating image, a known dump at the
 * start, a header size that disagrees, or a blank tail. The text functions then read the finished
 * Verification, including cells of its knownDumps table, to build log lines, verdict lines and the
 * status summary in English or translated.
 */
#include "verify.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <set>

namespace pantograb {

namespace {

// False when the row has no SHA-1 or the image's digest is not 20 bytes (for example an empty
// QByteArray), so a missing hash never counts as a match.
bool same_digest(const Sha1Digest &digest, const QByteArray &sha1) {
    return digest.present && sha1.size() == 20 && std::memcmp(digest.bytes, sha1.constData(), 20) == 0;
}

// The best row of a table for an image of `size` bytes with this CRC-32 and SHA-1: one whose
// SHA-1 matches, else one that has no SHA-1, else one whose SHA-1 differs.
const KnownDumpRecord *best_match(const DataTable<KnownDumpRecord> &table, std::size_t size,
                                  std::uint32_t crc, const QByteArray &sha1, Verification::Verdict &verdict) {
    // The range is found by CRC-32 alone, so rows of other sizes are inside it and are skipped in
    // the loop.
    const auto [first, last] = known_dumps_with_crc(table, crc);
    const KnownDumpRecord *best = nullptr;
    verdict = Verification::Verdict::Unknown;
    for (const KnownDumpRecord *row = first; row != last; ++row) {
        if (row->size != size)
            continue;
        if (same_digest(row->sha1, sha1)) {
            verdict = Verification::Verdict::Verified;
            return row;
        }
        // The first row without a SHA-1 replaces an earlier differing pick, and once CrcOnly is
        // chosen no later row replaces it. Example: row A's SHA-1 differs and row B has none, so A
        // is picked as Sha1Differs and B then takes over as CrcOnly. A matching row returns
        // Verified at once, wherever it sits.
        if (!row->sha1.present && verdict != Verification::Verdict::CrcOnly) {
            verdict = Verification::Verdict::CrcOnly;
            best = row;
        } else if (!best) {
            verdict = Verification::Verdict::Sha1Differs;
            best = row;
        }
    }
    // Null, with the verdict Unknown, when no row in the CRC range has this size.
    return best;
}

// The shortest period among size/2, size/4, ...: a mirror of a smaller ROM repeats at a
// power-of-two fraction of the image. A multiple of a period is a period too, so the search
// stops at the first fraction that is not one.
std::size_t repeat_period(const std::uint8_t *image, std::size_t size) {
    std::size_t period = 0;
    // Each candidate must split the image into an even number of equal parts. The memcmp of the
    // image against itself shifted by `candidate` is equal exactly when every byte equals the one
    // `candidate` further on. Example: size 12 tries 6, then 3, and stops after 3. Sizes 0 and 1
    // run no candidate and give 0.
    for (std::size_t candidate = size / 2; candidate > 0 && size % (2 * candidate) == 0; candidate /= 2) {
        if (std::memcmp(image, image + candidate, size - candidate) != 0)
            break;
        period = candidate;
        // An odd period cannot be halved exactly, so no smaller fraction is tried.
        if (candidate % 2 != 0)
            break;
    }
    return period;
}

// Where the run of 0xFF or 0x00 that ends the image starts, when it covers at least the last
// quarter: a cartridge smaller than the size chosen, or one whose banks need a mapper.
void blank_tail(const std::uint8_t *image, std::size_t size, std::size_t &from, int &value) {
    // `from` and `value` are left as the caller set them when nothing is found; warnings_of starts
    // them at 0 and -1.
    if (size < 4)
        return;
    const std::uint8_t last = image[size - 1];
    if (last != 0xFF && last != 0x00)
        return;
    std::size_t start = size - 1;
    // Walks back while the byte before still equals the last byte.
    while (start > 0 && image[start - 1] == last)
        --start;
    // start == 0 means the whole image is that byte, which same_byte reports instead. Example: in
    // a 1024-byte image a run from 768 is 256 bytes, not below 1024/4, so from = 768.
    if (start == 0 || size - start < size / 4)
        return;
    from = start;
    value = last;
}

// The longest known dump that the image starts with and then goes beyond.
const KnownDumpRecord *known_prefix(const std::uint8_t *image, const ImageDigest &digest,
                                    const DataTable<KnownDumpRecord> &table) {
    const KnownDumpRecord *found = nullptr;
    // Each later match replaces an earlier one, so the match kept is the last one in prefixCrcs
    // order.
    for (const auto &[length, crc] : digest.prefixCrcs) {
        const auto [first, last] = known_dumps_with_crc(table, crc);
        // A cheap test for a row of exactly this length, so sha1_of hashes the prefix only when it
        // can matter.
        if (std::none_of(first, last,
                         [length = length](const KnownDumpRecord &row) { return row.size == length; }))
            continue;
        Verification::Verdict verdict;
        const KnownDumpRecord *row = best_match(table, length, crc, sha1_of(image, length), verdict);
        // A prefix whose SHA-1 differs from the known dump's is not taken.
        if (verdict == Verification::Verdict::Verified || verdict == Verification::Verdict::CrcOnly)
            found = row;
    }
    return found;
}

// The size to advise for a guess of `guess` bytes in an image of `size`: the smallest the list
// offers at least that large (the guess with no list), or 0 when that is not below `size`.
std::size_t advised_size(const VerifyRules &rules, std::size_t guess, std::size_t size) {
    // With no romSizes the guess stands. With a list, it is the first offered size at least as
    // large as the guess, which assumes romSizes is ascending. Example: sizes {32768, 65536},
    // guess 40000 and image 131072 give 65536. An image of 65536 gives 0, because the advice is
    // not below it.
    std::size_t advised = rules.romSizes.empty() ? guess : 0;
    for (const std::uint32_t offered : rules.romSizes) {
        if (offered >= guess) {
            advised = offered;
            break;
        }
    }
    return advised < size ? advised : 0;
}

// The signs of a bad read in an image that nothing verifies, in the order the log gives them.
std::vector<ImageWarning> warnings_of(const std::uint8_t *image, std::size_t size, const ImageDigest &digest,
                                      const VerifyRules &rules, const HeaderFields &header) {
    using Kind = ImageWarning::Kind;
    std::vector<ImageWarning> warnings;
    const int sameByte = same_byte(image, size);
    // same_byte gives the byte, or -1 when the bytes differ.
    if (sameByte >= 0)
        warnings.push_back({Kind::SameByte, size, sameByte});
    // An image of one byte repeats at every fraction, so repeats and known prefixes are only
    // sought when the bytes differ.
    const std::size_t period = sameByte < 0 ? repeat_period(image, size) : 0;
    if (period > 0)
        warnings.push_back({Kind::Repeats, period, -1, nullptr, advised_size(rules, period, size)});
    const KnownDumpRecord *prefix =
        rules.knownDumps && sameByte < 0 ? known_prefix(image, digest, *rules.knownDumps) : nullptr;
    if (prefix)
        warnings.push_back({Kind::KnownPrefix, prefix->size, -1, prefix});
    // The header warning is added independently of the others, using header.romSize.
    if (!header.sizeAgrees(size))
        warnings.push_back({Kind::HeaderSize, header.romSize});
    // A known dump at the start already says where the cartridge ends.
    std::size_t blankFrom = 0;
    int blankValue = -1;
    // blank_tail runs only when there is neither one repeated byte nor a known prefix, so
    // blankFrom stays 0 otherwise.
    if (sameByte < 0 && !prefix)
        blank_tail(image, size, blankFrom, blankValue);
    if (blankFrom > 0)
        warnings.push_back(
            {Kind::BlankTail, blankFrom, blankValue, nullptr, advised_size(rules, blankFrom, size)});
    return warnings;
}

bool is_good(Verification::Verdict verdict) {
    return verdict == Verification::Verdict::Verified || verdict == Verification::Verdict::CrcOnly;
}

// Each list's best entry for the image, ranked as best_match ranks rows. An entry with an
// MD5 but no SHA-1 is checked by MD5.
std::vector<Verification::ListVerdict> list_verdicts(const KnownLists &lists, std::size_t size,
                                                     const ImageDigest &digest) {
    // Within a list, an entry's SHA-1 decides when it has one, else its MD5, else it counts as
    // CrcOnly. A match breaks out as Verified, a CrcOnly entry replaces a differing one, and byMd5
    // records that an entry was judged by MD5.
    std::vector<Verification::ListVerdict> verdicts;
    const std::uint32_t crc = digest.crc;
    const QByteArray &sha1 = digest.sha1;
    const QByteArray &md5 = digest.md5;
    // Compares digest.size() bytes, so callers first check for 20 or 16 bytes to stay within the
    // entry's array.
    const auto same = [](const std::uint8_t *bytes, const QByteArray &digest) {
        return std::memcmp(bytes, digest.constData(), static_cast<std::size_t>(digest.size())) == 0;
    };
    for (const KnownList &list : lists.lists) {
        // find already narrows to this size and CRC-32, so there is no size test here.
        const auto [first, last] = list.find(size, crc);
        Verification::ListVerdict best{&list, nullptr, Verification::Verdict::Unknown, false};
        for (const KnownListEntry *entry = first; entry != last; ++entry) {
            bool matches = false;
            if (entry->hasSha1) {
                matches = sha1.size() == 20 && same(entry->sha1, sha1);
            } else if (entry->hasMd5) {
                matches = md5.size() == 16 && same(entry->md5, md5);
            } else if (best.verdict != Verification::Verdict::CrcOnly) {
                best = {&list, entry, Verification::Verdict::CrcOnly, false};
                continue;
            }
            if (matches) {
                best = {&list, entry, Verification::Verdict::Verified, !entry->hasSha1};
                break;
            }
            if (!best.entry)
                best = {&list, entry, Verification::Verdict::Sha1Differs, !entry->hasSha1};
        }
        // A list with no entry of this size and CRC-32 adds nothing, so every kept verdict has a
        // non-null entry.
        if (best.entry)
            verdicts.push_back(best);
    }
    return verdicts;
}

// Zero-padded to `digits` lowercase hex digits; hex(0xAB, 4) gives "0x00ab".
QString hex(std::uint32_t value, int digits) {
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString text(const Verification &verification, NarrowText cell) {
    // Reads a UTF-8 cell of the built-in table, so knownDumps must be non-null whenever a row of
    // it is worded.
    return QString::fromUtf8(verification.knownDumps->text(cell));
}

QString about(const Verification &verification, const KnownDumpRecord &row) {
    return QStringLiteral("%1 (%2, %3)")
        .arg(text(verification, row.title), text(verification, row.publisher), text(verification, row.year));
}

} // namespace

// Compares the image with itself shifted by one byte, which is equal only when every byte equals
// the next. One byte gives that byte; size 0 gives -1.
int same_byte(const std::uint8_t *image, std::size_t size) {
    if (size == 0 || std::memcmp(image, image + 1, size - 1) != 0)
        return -1;
    return image[0];
}

std::pair<const KnownDumpRecord *, const KnownDumpRecord *>
known_dumps_with_crc(const DataTable<KnownDumpRecord> &table, std::uint32_t crc) {
    // The table must be sorted by crc32. first == last when no row has this CRC.
    const KnownDumpRecord *first =
        std::lower_bound(table.begin(), table.end(), crc,
                         [](const KnownDumpRecord &row, std::uint32_t value) { return row.crc32 < value; });
    const KnownDumpRecord *last =
        std::upper_bound(first, table.end(), crc,
                         [](std::uint32_t value, const KnownDumpRecord &row) { return value < row.crc32; });
    return {first, last};
}

// The sum wraps modulo 2^32.
std::uint32_t byte_sum(const std::uint8_t *data, std::size_t length) {
    // Eight bytes at a time: the even and the odd bytes of each word are added into four 16-bit
    // lanes, which take 128 words (at most 510 each) before they could overflow.
    constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull;
    constexpr std::size_t kWordsPerFold = 128;
    std::uint32_t sum = 0;
    while (length >= 8) {
        const std::size_t words = std::min(length / 8, kWordsPerFold);
        std::uint64_t lanes = 0;
        for (std::size_t i = 0; i < words; ++i) {
            std::uint64_t word;
            std::memcpy(&word, data + 8 * i, sizeof word);
            // Each 16-bit lane gains two bytes per word, so at most 510. After 128 words that is
            // 65280, still below 65536.
            lanes += (word & kLanes) + ((word >> 8) & kLanes);
        }
        // Folds the four lanes into the sum before `lanes` restarts at zero for the next run of up
        // to 128 words.
        sum += static_cast<std::uint32_t>((lanes & 0xFFFF) + ((lanes >> 16) & 0xFFFF) +
                                          ((lanes >> 32) & 0xFFFF) + (lanes >> 48));
        data += 8 * words;
        length -= 8 * words;
    }
    for (std::size_t i = 0; i < length; ++i)
        sum += data[i];
    return sum;
}

// -1 when there is no SameByte warning, which includes every image that verified, since warnings
// are then never computed.
int Verification::sameByte() const {
    for (const ImageWarning &warning : warnings) {
        if (warning.kind == ImageWarning::Kind::SameByte)
            return warning.value;
    }
    return -1;
}

// Verified or CrcOnly in the built-in table or in any list is enough.
bool Verification::verified() const {
    return is_good(verdict) || std::any_of(listVerdicts.begin(), listVerdicts.end(),
                                           [](const ListVerdict &list) { return is_good(list.verdict); });
}

// Only a hash match counts; in a list that can be an MD5 match (byMd5).
bool Verification::provenByHash() const {
    return verdict == Verdict::Verified ||
           std::any_of(listVerdicts.begin(), listVerdicts.end(),
                       [](const ListVerdict &list) { return list.verdict == Verdict::Verified; });
}

// True when there are no checks.
bool Verification::checksumsOk() const {
    return std::all_of(checks.begin(), checks.end(), [](const HeaderCheck &check) { return check.ok(); });
}

// The distinct sizes of the table's rows that are shorter than the image, ascending because they
// come from a std::set; empty without a table.
std::vector<std::size_t> prefix_sizes(const VerifyRules &rules, std::size_t size) {
    std::set<std::size_t> sizes;
    if (rules.knownDumps) {
        for (const KnownDumpRecord &row : *rules.knownDumps)
            if (row.size > 0 && row.size < size)
                sizes.insert(row.size);
    }
    return {sizes.begin(), sizes.end()};
}

Verification verify_image(const std::uint8_t *image, std::size_t size, const ImageDigest &digest,
                          const VerifyRules &rules) {
    Verification result;
    result.sha1 = digest.sha1;
    result.size = size;
    result.knownDumps = rules.knownDumps;
    // Without a table, match and verdict keep the values Verification starts with.
    if (rules.knownDumps)
        result.match = best_match(*rules.knownDumps, size, digest.crc, result.sha1, result.verdict);
    if (rules.lists)
        result.listVerdicts = list_verdicts(*rules.lists, size, digest);
    if (rules.checksum)
        result.checks = rules.checksum(image, size);
    if (rules.header)
        result.header = rules.header(image, size);
    // The header must be filled before warnings_of, which compares its size with the image's.
    if (!result.verified())
        result.warnings = warnings_of(image, size, digest, rules, result.header);
    return result;
}

Verification verify_image(const std::uint8_t *image, std::size_t size, const VerifyRules &rules) {
    // Computes the digest, including a CRC-32 of each shorter known size, then judges with it.
    return verify_image(image, size, digest_image(image, size, prefix_sizes(rules, size)), rules);
}

// Any differing hash from the table or a list, a failed checksum or any warning makes the image
// Suspect; otherwise it is Unverified. A list verdict judged by MD5 counts as differing too.
Verification::Standing Verification::standing() const {
    if (passed())
        return Standing::Passed;
    const bool differs = verdict == Verdict::Sha1Differs ||
                         std::any_of(listVerdicts.begin(), listVerdicts.end(), [](const ListVerdict &list) {
                             return list.verdict == Verdict::Sha1Differs;
                         });
    return differs || !checksumsOk() || warned() ? Standing::Suspect : Standing::Unverified;
}

// English returns the source text unchanged; otherwise it is looked up in the "Workers" context,
// where the QT_TR_NOOP texts are marked.
QString worded(const char *text, Words words) {
    return words == Words::English ? QString::fromUtf8(text) : QCoreApplication::translate("Workers", text);
}

namespace {

QString verdict_line(const Verification &verification, Words words) {
    switch (verification.verdict) {
    case Verification::Verdict::Verified:
        // match is set together with every verdict other than Unknown, so it is non-null in these
        // three cases.
        return worded(QT_TR_NOOP("Verified: %1"), words).arg(about(verification, *verification.match));
    case Verification::Verdict::CrcOnly:
        return worded(QT_TR_NOOP("Verified: %1, by size and CRC-32 only: the known dump has no SHA-1."),
                      words)
            .arg(about(verification, *verification.match));
    case Verification::Verdict::Sha1Differs:
        return worded(QT_TR_NOOP("Not verified: the CRC-32 matches %1 but the SHA-1 differs."), words)
            .arg(text(verification, verification.match->title));
    case Verification::Verdict::Unknown:
        break;
    }
    return worded(QT_TR_NOOP("Not verified: no known dump has this size and CRC-32."), words);
}

// A loaded list's verdict, naming the list after the title.
QString list_line(const Verification::ListVerdict &verdict, Words words) {
    // games.value gives an empty name when the entry's game index is out of range.
    const QString about = QStringLiteral("%1 (%2)").arg(verdict.list->games.value(int(verdict.entry->game)),
                                                        verdict.list->title());
    switch (verdict.verdict) {
    case Verification::Verdict::Verified:
        return worded(QT_TR_NOOP("Verified: %1"), words).arg(about);
    case Verification::Verdict::CrcOnly:
        return worded(
                   QT_TR_NOOP("Verified: %1, by size and CRC-32 only: the list has no SHA-1 or MD5 for it."),
                   words)
            .arg(about);
    case Verification::Verdict::Sha1Differs:
        return verdict.byMd5
                   ? worded(QT_TR_NOOP("Not verified: the CRC-32 matches %1 but the MD5 differs."), words)
                         .arg(about)
                   : worded(QT_TR_NOOP("Not verified: the CRC-32 matches %1 but the SHA-1 differs."), words)
                         .arg(about);
    case Verification::Verdict::Unknown:
        break;
    }
    // Only reached for Unknown, which list_verdicts never keeps.
    return QString();
}

// The built-in table's line first, unless it knows nothing and a list has an entry, then one
// line per list that has one.
QStringList verdict_lines(const Verification &verification, Words words) {
    QStringList lines;
    // Example: the table knows nothing and one list has a CrcOnly entry, so only the list's line
    // appears. With no list verdicts, the "no known dump" line stands alone.
    if (verification.verdict != Verification::Verdict::Unknown || verification.listVerdicts.empty())
        lines << verdict_line(verification, words);
    for (const Verification::ListVerdict &list : verification.listVerdicts)
        lines << list_line(list, words);
    return lines;
}

// The verdict the status line shows: a verifying line when there is one.
QString headline(const Verification &verification) {
    // A list that verifies wins over a table line that does not.
    if (!is_good(verification.verdict)) {
        for (const Verification::ListVerdict &list : verification.listVerdicts) {
            if (is_good(list.verdict))
                return list_line(list, Words::Translated);
        }
    }
    // verdict_lines is never empty: either the table line is added, or listVerdicts is non-empty
    // and adds one line each.
    return verdict_lines(verification, Words::Translated).constFirst();
}

// A check's line, "%1: " and its outcome; the report keeps the outcome after the name.
constexpr const char *kCheckOk = QT_TR_NOOP("%1: OK");
constexpr const char *kCheckMismatch = QT_TR_NOOP("%1: mismatch (header %2, computed %3)");
// Skipping these four characters leaves "OK" or "mismatch (...)" for check_outcome.
constexpr int kCheckNameLength = 4; // "%1: "

const char *check_template(const HeaderCheck &check) {
    return check.ok() ? kCheckOk : kCheckMismatch;
}

QString filled_check(const HeaderCheck &check, QString text) {
    // The OK text has no %2 or %3, so only a mismatch is filled with the stored and computed
    // values.
    return check.ok() ? text : text.arg(hex(check.stored, check.digits), hex(check.computed, check.digits));
}

// Every warning's line starts with it; the report keeps what follows.
constexpr int kWarningLength = 9; // "Warning: "

// The texts of the warnings that guess at the size, by what they advise: the guess itself, a
// larger size the list offers, or none below the image's.
const char *guess_template(const ImageWarning &warning) {
    const bool repeats = warning.kind == ImageWarning::Kind::Repeats;
    // advised == size when there is no list, or when the list offers exactly the guessed size.
    if (warning.advised == warning.size)
        return repeats
                   ? QT_TR_NOOP("Warning: the image repeats after %1 bytes: the cartridge is probably %1 "
                                "bytes. Dump again with that size.")
                   : QT_TR_NOOP("Warning: the image is %1 from 0x%2 to its end: the cartridge is probably "
                                "%3 bytes, or needs a mapper.");
    if (warning.advised > 0)
        return repeats
                   ? QT_TR_NOOP("Warning: the image repeats after %1 bytes. Dump again with ROM SIZE set to "
                                "%2, the smallest that holds them.")
                   : QT_TR_NOOP("Warning: the image is %1 from 0x%2 to its end: dump again with ROM SIZE "
                                "set to %3, or the cartridge needs a mapper.");
    return repeats
               ? QT_TR_NOOP("Warning: the image repeats after %1 bytes: the cartridge is smaller than every "
                            "ROM SIZE of the list.")
               : QT_TR_NOOP("Warning: the image is %1 from 0x%2 to its end: the cartridge is smaller than "
                            "the ROM SIZE chosen, or needs a mapper.");
}

const char *warning_template(const ImageWarning &warning) {
    switch (warning.kind) {
    case ImageWarning::Kind::SameByte:
        return QT_TR_NOOP(
            "Warning: every byte of the image is %1: no cartridge answered. Is it inserted, and "
            "is the right console selected?");
    case ImageWarning::Kind::KnownPrefix:
        return QT_TR_NOOP("Warning: the first %1 bytes are the known dump %2, and the image goes on: the ROM "
                          "size is too large. Dump again with %1 bytes.");
    case ImageWarning::Kind::HeaderSize:
        return QT_TR_NOOP("Warning: the header says the ROM is %1 bytes; this image is %2 bytes: dump again "
                          "with ROM SIZE set to %1.");
    case ImageWarning::Kind::Repeats:
    case ImageWarning::Kind::BlankTail:
        break;
    }
    return guess_template(warning);
}

QString filled_warning(const Verification &verification, const ImageWarning &warning, const QString &text) {
    switch (warning.kind) {
    case ImageWarning::Kind::SameByte:
        return text.arg(hex(static_cast<std::uint32_t>(warning.value), 2));
    case ImageWarning::Kind::Repeats:
        // Only the middle Repeats text has a %2.
        return warning.advised > 0 && warning.advised != warning.size
                   ? text.arg(warning.size).arg(warning.advised)
                   : text.arg(warning.size);
    case ImageWarning::Kind::KnownPrefix:
        return text.arg(warning.size).arg(about(verification, *warning.known));
    case ImageWarning::Kind::HeaderSize:
        return text.arg(warning.size).arg(verification.size);
    case ImageWarning::Kind::BlankTail:
        break;
    }
    // %1 is the byte, %2 the offset in hex without "0x" (the text supplies it), and %3 the advised
    // size. The last BlankTail text has no %3 and is reached only when advised is 0.
    const QString tail = text.arg(hex(static_cast<std::uint32_t>(warning.value), 2)).arg(warning.size, 0, 16);
    return warning.advised > 0 ? tail.arg(warning.advised) : tail;
}

} // namespace

// A header check's log line; the status line repeats the line of each check that failed.
QString check_line(const HeaderCheck &check, Words words) {
    // The check's name is worded as well, so it is translated along with the text.
    return filled_check(check, worded(check_template(check), words).arg(worded(check.name, words)));
}

QString check_outcome(const HeaderCheck &check) {
    // English only and without the name: the template with its leading "%1: " skipped.
    return filled_check(check, QString::fromUtf8(check_template(check) + kCheckNameLength));
}

QString warning_line(const Verification &verification, const ImageWarning &warning, Words words) {
    return filled_warning(verification, warning, worded(warning_template(warning), words));
}

QString warning_text(const Verification &verification, const ImageWarning &warning) {
    // English only, with the leading "Warning: " skipped.
    return filled_warning(verification, warning,
                          QString::fromUtf8(warning_template(warning) + kWarningLength));
}

QString sha1_log_line(const QByteArray &sha1) {
    // Lowercase hex from toHex; the label is always translated.
    return worded(QT_TR_NOOP("SHA-1: "), Words::Translated) + QString::fromLatin1(sha1.toHex());
}

// Order: the SHA-1, the verdicts, each check, then each warning.
QStringList verification_lines(const Verification &verification, Words words) {
    QStringList lines;
    lines << sha1_log_line(verification.sha1);
    lines << verdict_lines(verification, words);
    for (const HeaderCheck &check : verification.checks)
        lines << check_line(check, words);
    for (const ImageWarning &warning : verification.warnings)
        lines << warning_line(verification, warning, words);
    return lines;
}

QStringList verification_verdicts(const Verification &verification, Words words) {
    return verdict_lines(verification, words);
}

// The table's match is tagged as the built-in list; each list that verifies adds "game, list
// title".
QStringList known_dump_texts(const Verification &verification) {
    QStringList texts;
    if (is_good(verification.verdict))
        texts << about(verification, *verification.match) + QStringLiteral(", built-in list");
    for (const Verification::ListVerdict &list : verification.listVerdicts) {
        if (is_good(list.verdict))
            texts << QStringLiteral("%1, %2").arg(list.list->games.value(int(list.entry->game)),
                                                  list.list->title());
    }
    return texts;
}

// The built-in table's title wins over any list's; an empty string when nothing verifies.
QString known_dump_title(const Verification &verification) {
    if (is_good(verification.verdict))
        return text(verification, verification.match->title);
    for (const Verification::ListVerdict &list : verification.listVerdicts) {
        if (is_good(list.verdict))
            return list.list->games.value(int(list.entry->game));
    }
    return QString();
}

// The headline, then each failing check's line, then a pointer to the log when there are warnings.
QString verification_summary(const Verification &verification) {
    QString summary = headline(verification);
    for (const HeaderCheck &check : verification.checks) {
        if (!check.ok())
            summary += QLatin1Char(' ') + check_line(check) + QLatin1Char('.');
    }
    if (verification.warned())
        summary += QLatin1Char(' ') + worded(QT_TR_NOOP("See the warnings in the log."), Words::Translated);
    return summary;
}

} // namespace pantograb
