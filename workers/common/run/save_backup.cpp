#include "save_backup.h"

#include "device_link.h"
#include "device_run.h"
#include "file_run.h"
#include "image_digest.h"
#include "verify.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

namespace pantograb {

namespace {

// The offsets the log names when two reads differ; the rest are counted.
constexpr std::uint32_t kNamedOffsets = 8;

constexpr const char *kCanceled = QT_TR_NOOP("Save RAM backup canceled; no file was written.");

// What a run holds between its stages.
struct SaveRun : FileRun {
    SavePlan plan;
    AlignedBuffer reads[2];

    SaveRun(const WorkerIo &io, const DumpRequest &request, SavePlan plan)
        : FileRun(io, request, DumpResult::Contents::SaveRam)
        , plan(std::move(plan)) {}

    // Why the plan's size cannot be read, or empty when it can: the one size check, made
    // before the device is taken and again after a measure step changed the plan.
    QString sizeProblem() const {
        if (plan.size == 0)
            return io.tr(
                "No save RAM size is set: choose the RAM size of the cartridge (Info selects it from "
                "the header).");
        if (plan.unit == 0 || !plan.readUnit)
            return io.tr("Invalid save RAM size: %1 bytes.").arg(plan.size);
        return QString();
    }

    QString refusalLine() const {
        const QString line = io.tr(plan.refusal);
        return plan.refused.isEmpty() ? line : line.arg(plan.refused);
    }

    // A refusal, an output that cannot take the file or a save without a size end the run
    // before the device is taken.
    bool checkRequest() {
        if (plan.refusal)
            return fail({refusalLine()});
        if (!checkOutput(result.request.output))
            return false;
        const QString problem = sizeProblem();
        return problem.isEmpty() || fail({problem});
    }

    // Claims the reader, shows the RAM, reads it twice and hides it again, whatever happened
    // in between.
    bool readTwice() {
        if (!open(plan.checkDevice))
            return false;
        QElapsedTimer reading;
        reading.start();
        CartridgeLink link(io);
        QStringList reason;
        PassEnd end = PassEnd::Done;
        if (plan.select && !plan.select(link)) {
            reason << link.failure();
        } else if (plan.measure && !plan.measure(link, plan)) {
            reason << link.failure();
        } else if (plan.refusal) {
            reason << refusalLine();
        } else if (const QString problem = sizeProblem(); !problem.isEmpty()) {
            reason << problem;
        } else if (!allocate()) {
            reason << io.tr("Not enough memory for an image of %1 bytes.").arg(plan.size);
        } else {
            io.progress(1, static_cast<int>(2 * plan.size));
            for (int pass = 0; pass < 2 && end == PassEnd::Done; ++pass)
                end = readPass(link, passOf(pass), reason);
        }
        // The RAM is hidden again before anything else happens, even after a failure.
        if (plan.finish && !plan.finish(link) && reason.isEmpty() && end == PassEnd::Done)
            reason << link.failure() << io.tr("No file was written.");
        if (end == PassEnd::Canceled)
            return cancel(kCanceled);
        if (!reason.isEmpty())
            return fail(reason);
        result.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
        return true;
    }

    bool allocate() {
        reads[0] = AlignedBuffer(plan.size, plan.unit);
        reads[1] = AlignedBuffer(plan.size, plan.unit);
        return reads[0] && reads[1];
    }

    // Read `pass` (0 or 1) of the RAM into its buffer; the bar counts both.
    UnitPass passOf(int pass) const {
        const std::uint32_t size = plan.size;
        std::uint8_t *const bytes = reads[pass].data();
        return {plan.unit,
                size,
                plan.readUnit,
                [bytes](std::uint32_t offset) { return bytes + offset; },
                {},
                [pass, size](std::uint32_t offset, std::uint32_t length) {
                    return pass * size + offset + length;
                },
                static_cast<int>(2 * size)};
    }

    // The two reads must agree byte for byte: a weak battery or a loose contact shows here.
    bool compare() {
        const std::uint8_t *first = reads[0].data();
        const std::uint8_t *second = reads[1].data();
        for (std::uint32_t i = 0; i < plan.size; ++i) {
            if (first[i] == second[i])
                continue;
            if (++result.differingBytes <= kNamedOffsets)
                result.differingOffsets.push_back(i);
        }
        if (result.differingBytes == 0)
            return true;
        QStringList named;
        for (const std::uint32_t offset : result.differingOffsets)
            named << QStringLiteral("0x") + QString::number(offset, 16);
        if (result.differingBytes > kNamedOffsets)
            named << QStringLiteral("...");
        return fail({io.tr("The two reads of the save RAM differ in %1 bytes, at %2.")
                         .arg(result.differingBytes)
                         .arg(named.join(QStringLiteral(", "))),
                     io.tr("No file was written.")});
    }

    bool saveFile() {
        std::uint32_t size = plan.size;
        if (plan.kept)
            size = std::min(size, plan.kept(reads[0].data(), size));
        const std::uint8_t *bytes = reads[0].data();
        if (save(result.request.output, bytes, size, kCanceled) != SaveResult::Saved)
            return false;
        const ImageDigest sums = digest_image(bytes, size, {});
        result.size = size;
        result.crc32 = sums.crc;
        result.sha1 = sums.sha1;
        result.verification.sha1 = sums.sha1;
        const int blank = same_byte(bytes, size);
        result.blankByte = blank == 0x00 || blank == 0xFF ? blank : -1;
        result.outcome = DumpResult::Outcome::Saved;
        return true;
    }
};

// The lines of a saved backup: the file, its sums, the blank warning and the read time.
QStringList save_lines(const WorkerIo &io, const DumpResult &result) {
    QStringList lines = saved_file_lines(io, result);
    lines << sha1_log_line(result.sha1);
    if (result.blankByte >= 0) {
        lines << io.tr("Warning: every byte of the save is 0x%1: the cartridge holds no save, or the reader "
                       "did "
                       "not reach its RAM.")
                     .arg(QString::number(result.blankByte, 16).toUpper().rightJustified(2, QChar('0')));
    }
    lines << read_time_line(io, result);
    return lines;
}

} // namespace

DumpResult run_save_backup(const WorkerIo &io, const DumpRequest &request, SavePlan plan) {
    SaveRun run(io, request, std::move(plan));
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel);
    if (run.readTwice() && run.compare() && run.saveFile())
        run.finish(save_lines(io, run.result));
    return run.result;
}

} // namespace pantograb
