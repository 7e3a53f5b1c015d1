/*
 * Backs up a cartridge's save RAM. The plan and the output are checked before the device is taken.
 * The RAM is then read twice, the two reads are compared byte for byte, and the first read is
 * saved to the output and reported. SaveRun carries the io, the result, the plan and the two read
 * buffers between these stages. Each stage returns whether the run goes on, after any failure has
 * been put into the result through fail. run_save_backup stops at the first stage that does not go
 * on, and it holds the DeviceRun from the reading to the end.
 */
#include "save_backup.h"

#include "device_link.h"
#include "device_run.h"
#include "dump.h"
#include "image_digest.h"
#include "verify.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

namespace pantograb {

namespace {

// The offsets the log names when two reads differ; the rest are counted.
constexpr int kNamedOffsets = 8;

// What a run holds between its stages.
struct SaveRun {
    const WorkerIo &io;
    DumpResult result;
    SavePlan plan;
    // reads[0] is the copy that is saved, and reads[1] only confirms it. Both are allocated in
    // checkSizeQuietly, after any measure step.
    AlignedBuffer reads[2];

    bool fail(QStringList reason, DumpResult::Outcome outcome = DumpResult::Outcome::Failed) {
        return fail_run(io, result, std::move(reason), outcome);
    }

    // A refusal, an output that cannot take the file or a save without a size end the run
    // before the device is taken.
    bool checkRequest() {
        if (plan.refusal)
            return fail({io.tr(plan.refusal)});
        const QString problem = output_problem(io, result.request.output);
        if (!problem.isEmpty())
            return fail({io.tr("Save file error.") + result.request.output, problem});
        // This checks the size the plan came with. A measure step may change it later, which is
        // why readTwice checks again.
        return checkSize();
    }

    bool checkSize() {
        if (plan.size == 0)
            return fail({io.tr("No save RAM size is set: choose the RAM size of the cartridge (Info "
                               "selects it from the header).")});
        // A unit of 0 would leave readPass's offset never advancing.
        if (plan.unit == 0 || !plan.readUnit)
            return fail({io.tr("Invalid save RAM size: %1 bytes.").arg(plan.size)});
        return true;
    }

    // Claims the reader, shows the RAM, reads it twice and hides it again, whatever happened
    // in between.
    bool readTwice() {
        if (!open_run(io, result, plan.checkDevice))
            return false;
        // The time covers select, measure, both passes and finish.
        QElapsedTimer reading;
        reading.start();
        CartridgeLink link(io);
        QStringList reason;
        DumpResult::Outcome outcome = DumpResult::Outcome::Failed;
        // Each step runs only when the ones before it succeeded. The refusal is checked again here
        // because measure may set it. finish runs in every case.
        if (plan.select && !plan.select(link)) {
            reason << link.failure();
        } else if (plan.measure && !plan.measure(link, plan)) {
            reason << link.failure();
        } else if (plan.refusal) {
            reason << io.tr(plan.refusal);
        } else if (checkSizeQuietly(reason)) {
            // One bar spans both passes: 2 × size.
            io.progress(1, static_cast<int>(2 * plan.size));
            // The second pass is skipped once the first has left a reason, whether a failure or a
            // cancel.
            for (int pass = 0; pass < 2 && reason.isEmpty(); ++pass)
                readPass(link, pass, reason, outcome);
        }
        // The RAM is hidden again before anything else happens, even after a failure.
        if (plan.finish && !plan.finish(link) && reason.isEmpty())
            reason << link.failure() << io.tr("No file was written.");
        if (!reason.isEmpty())
            return fail(reason, outcome);
        // Kept at least 1, so a reported read time is never zero.
        result.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
        return true;
    }

    // The size a measure step found, checked as checkSize does, without ending the run.
    bool checkSizeQuietly(QStringList &reason) {
        if (plan.size != 0 && plan.unit != 0 && plan.readUnit) {
            reads[0] = AlignedBuffer(plan.size, plan.unit);
            reads[1] = AlignedBuffer(plan.size, plan.unit);
            // A buffer that could not be allocated tests false.
            if (reads[0] && reads[1])
                return true;
            reason << io.tr("Not enough memory for an image of %1 bytes.").arg(plan.size);
            return false;
        }
        reason << io.tr("Invalid save RAM size: %1 bytes.").arg(plan.size);
        return false;
    }

    void readPass(CartridgeLink &link, int pass, QStringList &reason, DumpResult::Outcome &outcome) {
        const std::uint32_t size = plan.size;
        // The last unit may be shorter: 10000 bytes in units of 4096 are read as 4096, 4096 and
        // 1808.
        for (std::uint32_t offset = 0; offset < size; offset += plan.unit) {
            const std::uint32_t length = std::min(plan.unit, size - offset);
            // A failure of the link itself is named before the generic offset message.
            if (!plan.readUnit(link, reads[pass].data() + offset, offset, length)) {
                reason << (link.failed()
                               ? link.failure()
                               : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16))
                       << io.tr("No file was written.");
                return;
            }
            // Example: pass 1 (the second), offset 0, length 4096 of 8192 bytes reports 12288 of
            // 16384.
            io.progress(static_cast<int>(pass * size + offset + length), static_cast<int>(2 * size));
            // Cancel is seen only between units, so a unit under way always finishes first.
            if (io.cancelRequested()) {
                reason << io.tr("Save RAM backup canceled; no file was written.");
                outcome = DumpResult::Outcome::Canceled;
                return;
            }
        }
    }

    // The two reads must agree byte for byte: a weak battery or a loose contact shows here.
    bool compare() {
        const std::uint8_t *first = reads[0].data();
        const std::uint8_t *second = reads[1].data();
        QStringList named;
        std::uint32_t differing = 0;
        // Every differing byte is counted; only the first kNamedOffsets are named.
        for (std::uint32_t i = 0; i < plan.size; ++i) {
            if (first[i] == second[i])
                continue;
            if (++differing <= kNamedOffsets)
                named << QStringLiteral("0x") + QString::number(i, 16);
        }
        if (differing == 0)
            return true;
        if (differing > kNamedOffsets)
            named << QStringLiteral("...");
        const QString offsets = named.join(QStringLiteral(", "));
        return fail({differing == 1
                         ? io.tr("The two reads of the save RAM differ in 1 byte, at %1.").arg(offsets)
                         : io.tr("The two reads of the save RAM differ in %1 bytes, at %2.")
                               .arg(differing)
                               .arg(offsets),
                     io.tr("No file was written.")});
    }

    bool save() {
        std::uint32_t size = plan.size;
        // kept may only shorten what is written, never lengthen it.
        if (plan.kept)
            size = std::min(size, plan.kept(reads[0].data(), size));
        const std::uint8_t *bytes = reads[0].data();
        QString reason;
        switch (save_image(io, result.request.output, bytes, size, reason)) {
        case SaveResult::Saved:
            break;
        case SaveResult::Canceled:
            return fail({io.tr("Save RAM backup canceled; no file was written.")},
                        DumpResult::Outcome::Canceled);
        case SaveResult::Failed:
        // Any result but Saved or Canceled ends the run as a file error, with save_image's reason.
        case SaveResult::Withheld: // asked for by no one here
            return fail({io.tr("Save file error.") + result.request.output, reason});
        }
        // The sums cover only the bytes written, not the whole read.
        const ImageDigest sums = digest_image(bytes, size, {});
        result.size = size;
        result.crc32 = sums.crc;
        result.sha1 = sums.sha1;
        result.verification.sha1 = sums.sha1;
        result.outcome = DumpResult::Outcome::Saved;
        return true;
    }

    void report() {
        QStringList lines = saved_file_lines(io, result);
        lines << sha1_log_line(result.sha1);
        const int blank = same_byte(reads[0].data(), result.size);
        // The warning is given when same_byte reports 0x00 or 0xFF across the saved bytes.
        if (blank == 0x00 || blank == 0xFF) {
            lines << io.tr("Warning: every byte of the save is 0x%1: the cartridge holds no save, or "
                           "the reader did not reach its RAM.")
                         .arg(QString::number(blank, 16).toUpper().rightJustified(2, QChar('0')));
        }
        lines << read_time_line(io, result);
        for (const QString &line : lines)
            io.log(line);
        io.progress(1, 1);
        // The outcome follows the log lines and the full progress bar.
        io.outcome(1);
    }
};

} // namespace

DumpResult run_save_backup(const WorkerIo &io, const DumpRequest &request, SavePlan plan) {
    SaveRun run{io, DumpResult{}, std::move(plan), {}};
    run.result.request = request;
    // A refusal, a bad output or a missing size ends the run before the device is claimed.
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel);
    // The stages run only in this order: a failed read is never compared, and a disagreement is
    // never saved.
    if (run.readTwice() && run.compare() && run.save())
        run.report();
    return run.result;
}

} // namespace pantograb
