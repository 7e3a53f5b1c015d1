/*
 * Reads a cartridge's save RAM twice, compares the two reads and saves the result as a file.
 * readTwice opens the device, sends the plan's select step, prepares the run (measure, notes,
 * refusal, size, buffers), makes both passes and the clock read, then always sends the finish
 * step. compare fails the run on any differing byte, and saveReads builds the file from the
 * header, RAM bytes and clock footer, saves it and fills the shared sums. The calls go in that
 * order, since compare needs the filled buffers and saveReads the agreed bytes.
 */
#include "save_reads.h"

#include "image_digest.h"
#include "save_size.h"
#include "verify.h"

#include <QElapsedTimer>

#include <algorithm>

namespace pantograb {

namespace {

// The offsets the log names when two reads differ; the rest are counted.
constexpr std::uint32_t kNamedOffsets = 8;

} // namespace

// A zero size means neither the cartridge nor the request gave one; a size without a unit or a
// read routine cannot be read, so it is reported as invalid.
QString SaveReads::sizeProblem() const {
    if (plan.size == 0)
        return io.tr("No save RAM size is set: choose the RAM size of the cartridge (Info selects it from "
                     "the header).");
    if (plan.unit == 0 || !plan.readUnit)
        return io.tr("Invalid save RAM size: %1 bytes.").arg(plan.size);
    return QString();
}

// Failure lines gather in `reason`, and the passes stop at the first one that does not end Done,
// so the second pass runs only after a complete first.
bool SaveReads::readTwice(const char *canceledLine) {
    if (!open(plan.checkDevice))
        return false;
    QElapsedTimer reading;
    reading.start();
    CartridgeLink link(io);
    QStringList reason;
    PassEnd end = PassEnd::Done;
    if (plan.select && !plan.select(link))
        reason << link.failure();
    else
        prepare(link, reason);
    if (reason.isEmpty()) {
        // The bar spans both passes: pass 1 starts at plan.size, so with 8192 bytes its read at
        // offset 0, length 256 reports 8448.
        io.progress(1, barMax());
        for (std::uint32_t pass = 0; pass < 2 && end == PassEnd::Done; ++pass)
            end = readPass(link, passInto(reads[pass].data(), pass * plan.size), reason);
        if (end == PassEnd::Done && plan.readClock)
            readClock(link, reason);
    }
    // The RAM is hidden again before anything else happens, even after a failure.
    if (plan.finish && !plan.finish(link) && reason.isEmpty() && end == PassEnd::Done)
        reason << link.failure() << io.tr("No file was written.");
    // A cancel is reported before any gathered failure lines.
    if (end == PassEnd::Canceled)
        return cancel(canceledLine);
    if (!reason.isEmpty())
        return fail(reason);
    // The read time is kept at least 1 ns.
    shared.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
    return true;
}

// Measure runs first because it may set the refusal, the stated size and the read routines that
// the later steps use; the plan's notes are logged only after it succeeds.
void SaveReads::prepare(CartridgeLink &link, QStringList &reason) {
    if (plan.measure && !plan.measure(link, plan)) {
        reason << link.failure();
        return;
    }
    for (const QString &note : plan.notes)
        io.log(note);
    if (plan.refusal) {
        reason << refusalLine();
        return;
    }
    // The size is worked out again here, as the cartridge's statement from measure may change it.
    plan.size = bytes_to_read(plan, requested());
    if (const QString problem = sizeProblem(); !problem.isEmpty())
        reason << problem;
    else if (!allocate())
        reason << io.tr("Not enough memory for an image of %1 bytes.").arg(plan.size);
}

void SaveReads::readClock(CartridgeLink &link, QStringList &reason) {
    SaveClock clock;
    if (plan.readClock(link, clock)) {
        ram.clock = clock;
        return;
    }
    reason << (link.failed() ? link.failure() : io.tr("The two reads of the cartridge's clock differ."))
           << io.tr("No file was written.");
}

// Both buffers are made with the plan's unit; false when either could not be made.
bool SaveReads::allocate() {
    reads[0] = AlignedBuffer(plan.size, plan.unit);
    reads[1] = AlignedBuffer(plan.size, plan.unit);
    return reads[0] && reads[1];
}

// Each pass writes into its own buffer at the read's offset and moves the bar from barStart, so
// the second pass continues where the first ended.
UnitPass SaveReads::passInto(std::uint8_t *destination, std::uint32_t barStart) const {
    return {plan.unit,
            plan.size,
            plan.readUnit,
            [destination](std::uint32_t offset) { return destination + offset; },
            {},
            [barStart](std::uint32_t offset, std::uint32_t length) { return barStart + offset + length; },
            barMax()};
}

// decide_save_size may keep fewer bytes than were read; the header goes first only when the file
// name's extension matches the plan's.
bool SaveReads::saveReads(const SaveTarget &target, const char *canceledLine) {
    ram.saveSize = decide_save_size(plan, requested(), save(), plan.size);
    const std::uint32_t kept = ram.saveSize.saved;
    std::vector<std::uint8_t> file;
    if (takes_header(plan, target.fileName))
        file.assign(plan.fileHeader.begin(), plan.fileHeader.end());
    file.insert(file.end(), save(), save() + kept);
    if (ram.clock && plan.clockFooter) {
        const std::vector<std::uint8_t> footer = plan.clockFooter(*ram.clock);
        file.insert(file.end(), footer.begin(), footer.end());
    }
    if (FileRun::save(target, file.data(), file.size(), canceledLine) != SaveResult::Saved)
        return false;
    // The sums cover the whole file, header and clock footer included.
    const ImageDigest sums = digest_image(file.data(), file.size(), {});
    shared.size = static_cast<std::uint32_t>(file.size());
    shared.crc32 = sums.crc;
    shared.sha1 = sums.sha1;
    shared.reads = 2;
    const int blank = same_byte(save(), kept);
    // Only an all-0x00 or all-0xFF save counts as blank; anything else is stored as -1.
    ram.blankByte = blank == 0x00 || blank == 0xFF ? blank : -1;
    return true;
}

QStringList blank_save_lines(const WorkerIo &io, const SaveFacts &result) {
    if (result.blankByte < 0)
        return {};
    // The byte is written as two upper-case hex digits, as in 0x00 or 0xFF.
    return {io.tr("Warning: every byte of the save is 0x%1: the cartridge holds no save, or the reader did "
                  "not reach its RAM.")
                .arg(QString::number(result.blankByte, 16).toUpper().rightJustified(2, QChar('0')))};
}

// Only the bits in `bits` count. Every differing byte is counted, but only the first kNamedOffsets
// offsets are kept.
int SaveReads::countDifferences(const std::uint8_t *a, const std::uint8_t *b, std::uint8_t bits) {
    ram.differingBytes = 0;
    ram.differingOffsets.clear();
    for (std::uint32_t i = 0; i < plan.size; ++i) {
        if (((a[i] ^ b[i]) & bits) == 0)
            continue;
        if (++ram.differingBytes <= kNamedOffsets)
            ram.differingOffsets.push_back(i);
    }
    return static_cast<int>(ram.differingBytes);
}

// With 10 differing bytes this gives eight offsets followed by "...".
QString SaveReads::differingText() const {
    QStringList named;
    for (const std::uint32_t offset : ram.differingOffsets)
        named << QStringLiteral("0x") + QString::number(offset, 16);
    if (ram.differingBytes > kNamedOffsets)
        named << QStringLiteral("...");
    return named.join(QStringLiteral(", "));
}

bool SaveReads::compare() {
    // Every bit counts here, so any difference fails the run before a file is written.
    if (countDifferences(reads[0].data(), reads[1].data(), 0xFF) == 0)
        return true;
    return fail({ram.differingBytes == 1
                     ? io.tr("The two reads of the save RAM differ in 1 byte, at %1.").arg(differingText())
                     : io.tr("The two reads of the save RAM differ in %1 bytes, at %2.")
                           .arg(ram.differingBytes)
                           .arg(differingText()),
                 io.tr("No file was written.")});
}

} // namespace pantograb
