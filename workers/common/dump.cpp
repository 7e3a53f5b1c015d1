#include "dump.h"

#include "device_link.h"
#include "device_run.h"
#include "verify.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <future>
#include <system_error>

namespace pantograb {

namespace {

// Why the path itself cannot take the image (empty when it can): its folder is not asked.
QString target_problem(const WorkerIo &io, const QString &fileName) {
    if (fileName.isEmpty())
        return io.tr("No file name was given.");
    const QFileInfo target(fileName);
    if (target.isDir())
        return io.tr("The output is a folder.");
    // A FIFO, a socket or a device node would be replaced by a plain file.
    if (target.exists() && !target.isFile())
        return io.tr("The output is not a regular file; it is left as it is.");
    return QString();
}

} // namespace

QString output_problem(const WorkerIo &io, const QString &fileName) {
    const QString problem = target_problem(io, fileName);
    if (!problem.isEmpty())
        return problem;
    // The probe's temporary file goes with the probe, uncommitted.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly))
        return io.tr("The folder cannot take the file: %1").arg(probe.errorString());
    return QString();
}

SaveResult save_image(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                      std::size_t length, QString &reason) {
    // The path may have changed during the reads; opening the save asks the folder again.
    reason = target_problem(io, fileName);
    if (!reason.isEmpty())
        return SaveResult::Failed;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        reason = io.tr("The folder cannot take the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    std::size_t done = 0;
    while (done < length) {
        const qint64 n =
            file.write(reinterpret_cast<const char *>(data + done), static_cast<qint64>(length - done));
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done < length || !file.flush()) {
        reason = io.tr("Can not write the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    if (!sync_file(file.handle())) {
        reason = io.tr("The system could not write the file to its disk.");
        return SaveResult::Failed;
    }
    // The last moment at which a cancel keeps the old file.
    if (io.cancelRequested())
        return SaveResult::Canceled;
    if (!file.commit()) {
        reason = io.tr("Can not replace the file: %1").arg(file.errorString());
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

bool open_dump(const WorkerIo &io) {
    const ReaderClaim claim = claim_reader(io);
    if (claim == ReaderClaim::Claimed)
        return true;
    if (claim == ReaderClaim::NoDevice)
        io.say("Can not open dump device.");
    fail_dump(io);
    return false;
}

bool open_run(const WorkerIo &io, DumpResult &result, const DeviceCheck &check) {
    if (!open_dump(io))
        return false;
    result.readerLabel = QString::fromUtf8(volume_label().c_str());
    result.firmware = QString::fromUtf8(device_info().c_str());
    if (check && !check(io)) {
        fail_dump(io);
        return false;
    }
    return true;
}

void fail_dump(const WorkerIo &io) {
    io.progress(1, 1);
    io.outcome(0);
}

bool fail_run(const WorkerIo &io, DumpResult &result, QStringList reason, DumpResult::Outcome outcome) {
    for (const QString &line : reason)
        io.log(line);
    result.reason = std::move(reason);
    result.outcome = outcome;
    fail_dump(io);
    return false;
}

namespace {

// A run's stages share what the run holds: its worker, its result so far, and the image.
struct DumpRun {
    const WorkerIo &io;
    DumpResult result;
    AlignedBuffer image;

    // Ends the run without a file: logs the reason lines and emits the failure outcome.
    bool fail(QStringList reason, DumpResult::Outcome outcome = DumpResult::Outcome::Failed) {
        return fail_run(io, result, std::move(reason), outcome);
    }

    // A save that cannot succeed fails before the device is taken and the cartridge read; so
    // does a request without a ROM size.
    bool checkRequest() {
        const DumpRequest &request = result.request;
        const QString problem = output_problem(io, request.output);
        if (!problem.isEmpty())
            return fail({io.tr("Save file error.") + request.output, problem});
        if (request.romSize <= 0)
            return fail({io.tr("Invalid ROM size: %1 bytes.").arg(request.romSize)});
        return true;
    }

    // Claims the reader and reads the whole image; the caller holds the device run.
    bool readImage(const DumpPlan &plan) {
        if (!open_run(io, result, plan.checkDevice))
            return false;
        const int romSize = result.request.romSize;
        if (plan.unit == 0)
            return fail({io.tr("Invalid ROM size: %1 bytes.").arg(romSize)});
        if (!plan.readUnit)
            return fail({plan.unknownType});
        const auto size = static_cast<std::uint32_t>(romSize);
        const std::uint32_t extent = std::max(size, plan.extent);
        image = AlignedBuffer(extent, plan.unit);
        if (!image)
            return fail({io.tr("Not enough memory for an image of %1 bytes.").arg(extent)});
        io.progress(1, romSize);

        QElapsedTimer reading;
        reading.start();
        CartridgeLink link(io);
        if (plan.select && !plan.select(link))
            return fail({link.failure()});
        for (std::uint32_t offset = 0; offset < extent; offset += plan.unit) {
            const std::uint32_t length = std::min(plan.unit, extent - offset);
            if (!plan.readUnit(link, image.data() + offset, offset, length)) {
                return fail({link.failed()
                                 ? link.failure()
                                 : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16),
                             io.tr("No file was written.")});
            }
            const std::uint32_t value =
                plan.progress == DumpPlan::Progress::UnitStart ? offset : offset + length;
            io.progress(static_cast<int>(value), romSize);
            if (io.cancelRequested())
                return fail({io.tr("Dump canceled; no file was written.")}, DumpResult::Outcome::Canceled);
        }
        result.size = size;
        result.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
        return true;
    }

    // Sums and verifies the image on a thread of its own while the save writes and syncs;
    // both only read it. Hashing during the reads would compete with the link for the
    // processor, which cost a fast drive more time than the hashing itself.
    bool verifyAndSave() {
        const std::uint8_t *bytes = image.data();
        const std::uint32_t size = result.size;
        const VerifyRules rules = io.verify;
        const auto check = [bytes, size, rules] {
            const ImageDigest sums = digest_image(bytes, size, prefix_sizes(rules, size));
            return std::make_pair(verify_image(bytes, size, sums, rules), sums.crc);
        };
        std::future<std::pair<Verification, std::uint32_t>> checking;
        try {
            checking = std::async(std::launch::async, check);
        } catch (const std::system_error &) {
            // No thread to be had: the checks run after the save instead.
            checking = std::async(std::launch::deferred, check);
        }

        QString reason;
        const SaveResult saved = save_image(io, result.request.output, bytes, size, reason);
        // Leaving this function waits for the thread (a future of std::async does), while the
        // image it reads is still there.
        switch (saved) {
        case SaveResult::Saved:
            break;
        case SaveResult::Canceled:
            return fail({io.tr("Dump canceled; no file was written.")}, DumpResult::Outcome::Canceled);
        case SaveResult::Failed:
            return fail({io.tr("Save file error.") + result.request.output, reason});
        }
        auto [verification, crc] = checking.get();
        result.verification = std::move(verification);
        result.crc32 = crc;
        result.sha1 = result.verification.sha1;
        result.outcome = DumpResult::Outcome::Saved;
        return true;
    }

    // The lines, the verdict and the outcome of a saved image.
    void report() {
        // The verdict reaches the window before the timing line, which ends every dump.
        QStringList lines = saved_lines(io, result);
        const QString timing = lines.takeLast();
        for (const QString &line : lines)
            io.log(line);
        if (io.verdict)
            io.verdict(static_cast<int>(result.verification.standing()),
                       verification_summary(result.verification));
        io.log(timing);
        io.progress(1, 1);
        io.outcome(1);
    }
};

} // namespace

QStringList saved_file_lines(const WorkerIo &io, const DumpResult &result) {
    return {io.tr("Save file success.") + result.request.output,
            io.tr("File CRC: 0x") + QString::number(result.crc32, 16)};
}

QString read_time_line(const WorkerIo &io, const DumpResult &result) {
    return io.tr("Read %1 bytes in %2 s (%3 MB/s).")
        .arg(result.size)
        .arg(result.readSeconds(), 0, 'f', 2)
        .arg(result.rate() / 1e6, 0, 'f', 2);
}

QStringList saved_lines(const WorkerIo &io, const DumpResult &result) {
    QStringList lines = saved_file_lines(io, result);
    lines << verification_lines(result.verification);
    lines << read_time_line(io, result);
    return lines;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const PlanFor &planFor) {
    DumpRun run{io, DumpResult{}, AlignedBuffer()};
    run.result.request = request;
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel);
    if (run.readImage(planFor(static_cast<std::uint32_t>(request.romSize))) && run.verifyAndSave())
        run.report();
    return run.result;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const DumpPlan &plan) {
    return run_dump(io, request, [&plan](std::uint32_t) { return plan; });
}

} // namespace pantograb
