#include "dump.h"

#include "console_table.h"
#include "device_link.h"
#include "device_run.h"
#include "dump_report.h"
#include "file_names.h"
#include "safe_save.h"
#include "verify.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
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
    return folder_problem(io, fileName);
}

SaveResult save_image(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                      std::size_t length, QString &reason, const std::function<bool()> &keep) {
    // The path may have changed during the reads; opening the save asks the folder again.
    reason = target_problem(io, fileName);
    if (!reason.isEmpty())
        return SaveResult::Failed;
    return save_file_safely(io, fileName, data, length, reason, keep);
}

bool open_dump(const WorkerIo &io) {
    const ReaderClaim claim = claim_reader(io);
    if (claim == ReaderClaim::Claimed)
        return true;
    if (claim == ReaderClaim::NoDevice)
        say_no_reader(io);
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

// A unit is read at most this often before the run gives up on it.
constexpr int kMostReads = 5;

// What the checks of an image found.
struct Checked {
    Verification verification;
    ImageDigest sums;
};

// A unit whose reads disagree so far, and each of its reads.
struct Disputed {
    std::uint32_t offset = 0;
    std::uint32_t length = 0; // the unit's bytes that the image keeps
    std::vector<QByteArray> reads;
};

// A run's stages share what the run holds: its worker, its result so far, and the image.
struct DumpRun {
    const WorkerIo &io;
    DumpResult result;
    AlignedBuffer image;
    // Set when the output names a folder: the image is named in it once it is verified.
    QString folder = QString();

    // Ends the run without a file: logs the reason lines and emits the failure outcome.
    bool fail(QStringList reason, DumpResult::Outcome outcome = DumpResult::Outcome::Failed) {
        return fail_run(io, result, std::move(reason), outcome);
    }

    bool canceled() {
        return fail({io.tr("Dump canceled; no file was written.")}, DumpResult::Outcome::Canceled);
    }

    // A save that cannot succeed fails before the device is taken and the cartridge read; so
    // does a request without a ROM size.
    bool checkRequest() {
        const DumpRequest &request = result.request;
        if (!request.output.isEmpty() && QFileInfo(request.output).isDir())
            folder = request.output;
        const QString problem = folder.isEmpty()
                                    ? output_problem(io, request.output)
                                    : folder_problem(io, QDir(folder).filePath(QStringLiteral("image")));
        if (!problem.isEmpty())
            return fail({io.tr("Save file error.") + request.output, problem});
        if (request.romSize <= 0)
            return fail({io.tr("Invalid ROM size: %1 bytes.").arg(request.romSize)});
        return true;
    }

    std::uint32_t extent(const DumpPlan &plan) const {
        return std::max(static_cast<std::uint32_t>(result.request.romSize), plan.extent);
    }

    bool unreadable(const CartridgeLink &link, std::uint32_t offset) {
        return fail({link.failed() ? link.failure()
                                   : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16),
                     io.tr("No file was written.")});
    }

    // One whole read: the select commands, then every unit in order into destination(offset),
    // each handed to `arrived` (may be empty), with progress and cancel after each.
    template <class Destination, class Arrived>
    bool readUnits(CartridgeLink &link, const DumpPlan &plan, Destination destination, Arrived arrived) {
        const int romSize = result.request.romSize;
        if (plan.select && !plan.select(link))
            return fail({link.failure()});
        const std::uint32_t end = extent(plan);
        for (std::uint32_t offset = 0; offset < end; offset += plan.unit) {
            const std::uint32_t length = std::min(plan.unit, end - offset);
            if (!plan.readUnit(link, destination(offset), offset, length))
                return unreadable(link, offset);
            arrived(offset, length);
            const std::uint32_t value =
                plan.progress == DumpPlan::Progress::UnitStart ? offset : offset + length;
            io.progress(static_cast<int>(value), romSize);
            if (io.cancelRequested())
                return canceled();
        }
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
        image = AlignedBuffer(extent(plan), plan.unit);
        if (!image)
            return fail({io.tr("Not enough memory for an image of %1 bytes.").arg(extent(plan))});
        io.progress(1, romSize);

        QElapsedTimer reading;
        reading.start();
        CartridgeLink link(io);
        std::uint8_t *const bytes = image.data();
        if (!readUnits(
                link, plan, [bytes](std::uint32_t offset) { return bytes + offset; },
                [](std::uint32_t, std::uint32_t) {}))
            return false;
        result.size = static_cast<std::uint32_t>(romSize);
        result.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
        result.reads = 1;
        return true;
    }

    // The sums and verification of the image as it is now, on a thread of its own, or after
    // the caller's wait when no thread can be had. Hashing during the reads would compete with
    // the link for the processor, which cost a fast drive more time than the hashing itself.
    std::future<Checked> startChecks() const {
        const std::uint8_t *bytes = image.data();
        const std::uint32_t size = result.size;
        const VerifyRules rules = io.verify;
        const auto check = [bytes, size, rules] {
            ImageDigest sums = digest_image(bytes, size, prefix_sizes(rules, size));
            Verification verification = verify_image(bytes, size, sums, rules);
            return Checked{std::move(verification), std::move(sums)};
        };
        try {
            return std::async(std::launch::async, check);
        } catch (const std::system_error &) {
            return std::async(std::launch::deferred, check);
        }
    }

    // Whether the image, as its checks found it, is read a second time.
    bool confirms(const Checked &checked) const {
        // A blank image already carries its warning; reading nothing again proves nothing.
        if (checked.verification.sameByte >= 0)
            return false;
        switch (result.request.confirm) {
        case DumpRequest::Confirm::Never:
            return false;
        case DumpRequest::Confirm::Always:
            return true;
        case DumpRequest::Confirm::Auto:
            break;
        }
        return !checked.verification.provenByHash();
    }

    // The image's path in `folder`: the known dump's title when verified, else the console
    // and the CRC-32; an existing file is never replaced.
    QString nameInFolder(const Checked &checked) const {
        const int console = result.request.console;
        QString base = file_name_from_title(known_dump_title(checked.verification));
        if (base.isEmpty()) {
            const ConsoleEntry *entry = console_by_code(console);
            base = QStringLiteral("%1-%2")
                       .arg(QString::fromUtf8(entry ? entry->cliName : "rom"))
                       .arg(checked.sums.crc, 8, 16, QLatin1Char('0'));
        }
        return unused_file_name(folder, base, console_extension(console));
    }

    // Saves the image while `checking` sums and verifies it; both only read it. With
    // `confirming`, the copy on the disk replaces the target only when the checks found no
    // second read is needed; otherwise it is dropped, `checked` holds what they found and the
    // result is Withheld. An output folder waits for the checks, whose verdict names the file.
    SaveResult verifyAndSave(std::future<Checked> checking, bool confirming, Checked &checked) {
        bool done = false;
        const auto take = [&] {
            if (!done) {
                checked = checking.get();
                done = true;
            }
            return checked;
        };
        if (!folder.isEmpty())
            result.request.output = nameInFolder(take());
        QString reason;
        const SaveResult saved =
            save_image(io, result.request.output, image.data(), result.size, reason,
                       confirming ? std::function<bool()>([&] { return !confirms(take()); }) : nullptr);
        // Every way out waits for the thread (a future of std::async does), while the image
        // it reads is still there.
        switch (saved) {
        case SaveResult::Saved:
            break;
        case SaveResult::Withheld:
            return saved;
        case SaveResult::Canceled:
            canceled();
            return saved;
        case SaveResult::Failed:
            fail({io.tr("Save file error.") + result.request.output, reason});
            return saved;
        }
        take();
        result.verification = std::move(checked.verification);
        result.crc32 = checked.sums.crc;
        result.md5 = checked.sums.md5;
        result.sha1 = checked.sums.sha1;
        result.sha256 = checked.sums.sha256;
        result.outcome = DumpResult::Outcome::Saved;
        return saved;
    }

    // Reads one unit again, alone.
    bool readAlone(CartridgeLink &link, const DumpPlan &plan, std::uint8_t *destination,
                   std::uint32_t offset) {
        const ReadRoutine &routine = plan.readAlone ? plan.readAlone : plan.readUnit;
        return routine(link, destination, offset, std::min(plan.unit, extent(plan) - offset)) ||
               unreadable(link, offset);
    }

    // Reads `unit` alone until two of its reads agree, and puts that value into the image.
    bool settle(CartridgeLink &link, const DumpPlan &plan, Disputed &unit, std::uint8_t *buffer) {
        UnstableRange range{unit.offset, unit.offset + unit.length - 1, 0};
        while (int(unit.reads.size()) < kMostReads) {
            if (!readAlone(link, plan, buffer, unit.offset))
                return false;
            if (io.cancelRequested())
                return canceled();
            const QByteArray read(reinterpret_cast<const char *>(buffer), int(unit.length));
            const bool agrees = std::find(unit.reads.begin(), unit.reads.end(), read) != unit.reads.end();
            unit.reads.push_back(read);
            if (agrees) {
                range.reads = int(unit.reads.size());
                result.unstable.push_back(range);
                std::copy(read.begin(), read.end(), image.data() + unit.offset);
                io.log(io.tr("Unstable read at 0x%1-0x%2: settled after %3 reads.")
                           .arg(range.first, 0, 16)
                           .arg(range.last, 0, 16)
                           .arg(range.reads));
                return true;
            }
        }
        result.unstable.push_back(range);
        return fail({io.tr("The cartridge reads differently each time at 0x%1-0x%2: clean the contacts and "
                           "dump again.")
                         .arg(range.first, 0, 16)
                         .arg(range.last, 0, 16),
                     io.tr("No file was written.")});
    }

    // Reads the whole cartridge again with the same select commands and routine, and
    // compares the two reads unit by unit; then settles the units that differ. The image
    // then holds the settled values; `changed` tells whether any differs from the first read.
    bool readAgain(const DumpPlan &plan, bool &changed) {
        const int romSize = result.request.romSize;
        io.progress(0, 1);
        if (io.pass)
            io.pass(2);
        io.progress(1, romSize);
        AlignedBuffer buffer(plan.unit, plan.unit);
        if (!buffer)
            return fail({io.tr("Not enough memory for an image of %1 bytes.").arg(plan.unit)});
        std::uint8_t *const unitBytes = buffer.data();
        const std::uint8_t *const first = image.data();
        const std::uint32_t size = result.size;
        std::vector<Disputed> disputed;
        CartridgeLink link(io);
        const bool read = readUnits(
            link, plan, [unitBytes](std::uint32_t) { return unitBytes; },
            [&](std::uint32_t offset, std::uint32_t length) {
                // Bytes past the ROM size are read but never saved.
                const std::uint32_t kept = offset < size ? std::min(length, size - offset) : 0;
                if (kept == 0 || std::memcmp(first + offset, unitBytes, kept) == 0)
                    return;
                disputed.push_back({offset,
                                    kept,
                                    {QByteArray(reinterpret_cast<const char *>(first + offset), int(kept)),
                                     QByteArray(reinterpret_cast<const char *>(unitBytes), int(kept))}});
            });
        if (!read)
            return false;
        result.reads = 2;
        changed = false;
        for (Disputed &unit : disputed) {
            if (!settle(link, plan, unit, unitBytes))
                return false;
            changed = changed || unit.reads.back() != unit.reads.front();
        }
        return true;
    }

    // The lines, the verdict and the outcome of a saved image.
    void report() {
        // The verdict reaches the window before the timing line, which ends every dump.
        QStringList lines = saved_lines(io, result);
        const QString timing = lines.takeLast();
        if (result.request.report) {
            const QString warning = write_report(io, result);
            if (!warning.isEmpty())
                lines << warning;
        }
        for (const QString &line : lines)
            io.log(line);
        if (io.verdict) {
            auto standing = result.verification.standing();
            QString summary = verification_summary(result.verification);
            // Bytes that settled only after several reads may still be wrong unless the SHA-1
            // proves them.
            if (!result.unstable.empty() && standing == Verification::Standing::Unverified) {
                standing = Verification::Standing::Suspect;
                summary += QLatin1Char(' ') + io.tr("See the warnings in the log.");
            }
            io.verdict(static_cast<int>(standing), summary);
        }
        io.log(timing);
        io.progress(1, 1);
        io.outcome(1);
    }

    // The whole run after the request was checked; false when it ended without a file.
    bool run(const DumpPlan &plan) {
        if (!readImage(plan))
            return false;
        const DumpRequest::Confirm confirm = result.request.confirm;
        Checked checked;
        // Auto saves the first read as today while the checks run beside it, and keeps that copy
        // only when they verify it: a verified dump takes no longer than one read and one save.
        if (confirm != DumpRequest::Confirm::Always) {
            const SaveResult saved =
                verifyAndSave(startChecks(), confirm == DumpRequest::Confirm::Auto, checked);
            if (saved != SaveResult::Withheld)
                return saved == SaveResult::Saved;
        } else {
            checked = startChecks().get();
            if (!confirms(checked))
                return verifyAndSave(ready(checked), false, checked) == SaveResult::Saved;
        }
        bool changed = false;
        if (!readAgain(plan, changed))
            return false;
        return verifyAndSave(changed ? startChecks() : ready(checked), false, checked) == SaveResult::Saved;
    }

    static std::future<Checked> ready(const Checked &checked) {
        std::promise<Checked> known;
        known.set_value(checked);
        return known.get_future();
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
    if (result.reads > 1 && result.unstable.empty())
        lines << io.tr("Second read: identical.");
    if (result.unstable.size() == 1)
        lines << io.tr("Warning: 1 unit read differently before it settled: clean the contacts and dump "
                       "again to be sure.");
    else if (!result.unstable.empty())
        lines << io.tr("Warning: %1 units read differently before they settled: clean the contacts and dump "
                       "again to be sure.")
                     .arg(result.unstable.size());
    lines << read_time_line(io, result);
    return lines;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const PlanFor &planFor) {
    DumpRun run{io, DumpResult{}, AlignedBuffer()};
    run.result.request = request;
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel);
    if (run.run(planFor(static_cast<std::uint32_t>(request.romSize))))
        run.report();
    return run.result;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const DumpPlan &plan) {
    return run_dump(io, request, [&plan](std::uint32_t) { return plan; });
}

} // namespace pantograb
