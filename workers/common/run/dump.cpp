#include "dump.h"

#include "console_table.h"
#include "device_link.h"
#include "device_run.h"
#include "dump_report.h"
#include "file_names.h"
#include "file_run.h"
#include "image_checks.h"
#include "verify.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <future>
#include <optional>

namespace pantograb {

namespace {

// A unit is read at most this often before the run gives up on it.
constexpr int kMostReads = 5;

constexpr const char *kCanceled = QT_TR_NOOP("Dump canceled; no file was written.");

// A unit whose reads disagree so far, and each of its reads.
struct Disputed {
    std::uint32_t offset = 0;
    std::uint32_t length = 0; // the unit's bytes that the image keeps
    std::vector<QByteArray> reads;
};

// A run's stages share what the run holds: its worker, its result so far, and the image.
struct DumpRun : Holds<DumpResult>, FileRun {
    AlignedBuffer image;
    // The image's pages, had on a thread of their own ahead of the reads; after `image`, so
    // that it ends before the image goes.
    std::future<void> pages;
    // Set when the output names a folder: the image is named in it once it is verified.
    QString folder;
    // The request's ROM size, taken once it is known to be one: every read, bar and check
    // below counts with it.
    std::uint32_t romSize = 0;
    // The sums and verification of the image; after `image`, so that its thread stops before the
    // image goes.
    std::optional<ImageChecks> checks;
    // The first read's copy on the disk, written on a thread of its own beside the checks and
    // the second read, and named once it proves to be the image kept; after `image`, so that
    // the write ends before the image goes.
    std::future<WrittenSave> early;

    DumpRun(const WorkerIo &io, const DumpRequest &request)
        : FileRun(io, result, request.output) {
        result.request = request;
    }

    // A save that cannot succeed fails before the device is taken and the cartridge read; so
    // does a request without a ROM size.
    bool checkRequest() {
        const DumpRequest &request = result.request;
        if (!request.output.isEmpty() && QFileInfo(request.output).isDir())
            folder = request.output;
        if (!folder.isEmpty()) {
            const QString problem = folder_problem(io, QDir(folder).filePath(QStringLiteral("image")));
            if (!problem.isEmpty())
                return fail({io.tr("Save file error.") + request.output, problem});
        } else if (!checkOutput(request.output)) {
            return false;
        }
        if (request.romSize <= 0)
            return fail({io.tr("Invalid ROM size: %1 bytes.").arg(request.romSize)});
        romSize = static_cast<std::uint32_t>(request.romSize);
        return true;
    }

    // The worker's rules, with the sizes the console's list offers.
    VerifyRules rules() const {
        VerifyRules rules = io.verify;
        rules.romSizes = rom_size_values(result.request.console);
        return rules;
    }

    std::uint32_t extent(const DumpPlan &plan) const { return std::max(romSize, plan.extent); }

    // One whole read: the select commands, then every unit in order into destination(offset),
    // each handed to `arrived` (may be empty), with progress and cancel after each.
    bool readUnits(CartridgeLink &link, const DumpPlan &plan,
                   std::function<std::uint8_t *(std::uint32_t)> destination,
                   std::function<void(std::uint32_t, std::uint32_t)> arrived) {
        if (plan.select && !plan.select(link))
            return fail({link.failure()});
        const bool unitStart = plan.progress == DumpPlan::Progress::UnitStart;
        const UnitPass pass{plan.unit,
                            extent(plan),
                            plan.readUnit,
                            std::move(destination),
                            std::move(arrived),
                            [unitStart](std::uint32_t offset, std::uint32_t length) {
                                return unitStart ? offset : offset + length;
                            },
                            static_cast<int>(romSize)};
        QStringList reason;
        switch (readPass(link, pass, reason)) {
        case PassEnd::Done:
            return true;
        case PassEnd::Unreadable:
            return fail(reason);
        case PassEnd::Canceled:
            break;
        }
        return cancel(kCanceled);
    }

    // Claims the reader and reads the whole image; the caller holds the device run.
    bool readImage(const DumpPlan &plan) {
        if (!open(plan.checkDevice))
            return false;
        if (plan.unit == 0)
            return fail({io.tr("Invalid ROM size: %1 bytes.").arg(romSize)});
        if (!plan.readUnit)
            return fail({plan.unknownType});
        image = AlignedBuffer(extent(plan), plan.unit, AlignedBuffer::Pages::AsWritten);
        if (!image)
            return fail({io.tr("Not enough memory for an image of %1 bytes.").arg(extent(plan))});
        // The first reads need not wait until every page of a large image is had.
        pages = std::async(std::launch::async | std::launch::deferred, [this] { prefault_pages(image); });
        io.progress(1, static_cast<int>(romSize));
        if (!plan.note.isEmpty())
            io.log(plan.note);

        QElapsedTimer reading;
        reading.start();
        CartridgeLink link(io);
        std::uint8_t *const bytes = image.data();
        // Each unit is summed as soon as it is in place; a run that fails or is canceled stops
        // the checks with it.
        checks.emplace(bytes, romSize, rules());
        ImageChecks &summing = *checks;
        if (!readUnits(
                link, plan, [bytes](std::uint32_t offset) { return bytes + offset; },
                [&summing](std::uint32_t offset, std::uint32_t length) { summing.arrived(offset + length); }))
            return false;
        result.size = romSize;
        result.readNs = std::max<qint64>(reading.nsecsElapsed(), 1);
        result.reads = 1;
        return true;
    }

    // The checks of the image as it is now, all of it in place: after a second read changed
    // some of its units.
    std::future<Checked> checkAgain() {
        checks.emplace(image.data(), result.size, rules());
        checks->arrived(result.size);
        return checks->checked();
    }

    // Whether the image, as its checks found it, is read a second time.
    bool confirms(const Checked &checked) const {
        // A blank image already carries its warning; reading nothing again proves nothing.
        if (checked.verification.sameByte() >= 0)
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

    // The image's paths in `folder`, tried in turn: the known dump's title when verified, else
    // the console and the CRC-32, then with " (2)", " (3)", ...; an existing file is never
    // replaced.
    std::function<QString(int)> namesInFolder(const Checked &checked) const {
        const int console = result.request.console;
        QString base = file_name_from_title(known_dump_title(checked.verification));
        if (base.isEmpty()) {
            const ConsoleEntry *entry = console_by_code(console);
            base = QStringLiteral("%1-%2")
                       .arg(QString::fromUtf8(entry ? entry->cliName : "rom"))
                       .arg(checked.sums.crc, 8, 16, QLatin1Char('0'));
        }
        return [folder = folder, base, extension = console_extension(console)](int n) {
            return numbered_file_name(folder, base, extension, n);
        };
    }

    // What the checks found, in `into`. A cartridge that the look past the image measured has
    // its size told by that measure alone.
    static void takeChecks(DumpResult &into, const Checked &checked) {
        into.verification = checked.verification;
        if (into.goesOn && into.goesOn->size > 0) {
            std::vector<ImageWarning> &warnings = into.verification.warnings;
            warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                          [](const ImageWarning &warning) { return warning.aboutSize(); }),
                           warnings.end());
        }
        into.crc32 = checked.sums.crc;
        into.md5 = checked.sums.md5;
        into.sha1 = checked.sums.sha1;
        into.sha256 = checked.sums.sha256;
    }

    // Saves the image while `checking` sums and verifies it (both only read it), or, with
    // `written`, names that copy of it. An output folder waits for the checks, whose verdict
    // names the file; so does the report, which takes its name with the image.
    bool verifyAndSave(std::future<Checked> checking, Checked &checked, WrittenSave *written = nullptr) {
        bool done = false;
        const auto take = [&] {
            if (!done) {
                checked = checking.get();
                done = true;
            }
            return checked;
        };
        SaveTarget target(result.request.output);
        if (!folder.isEmpty())
            target.numbered = namesInFolder(take());
        const Companion report{report_file_name, [&](const QString &file) {
                                   DumpResult saved = result;
                                   takeChecks(saved, take());
                                   saved.savedAs = file;
                                   return report_bytes(saved);
                               }};
        const Companion *companion = result.request.report ? &report : nullptr;
        const SaveResult saved = written ? name(*written, target, kCanceled, companion)
                                         : save(target, image.data(), result.size, kCanceled, companion);
        if (saved != SaveResult::Saved)
            return false;
        takeChecks(result, take());
        result.outcome = RunResult::Outcome::Saved;
        return true;
    }

    // Starts writing the image as it is now into its target's folder, beside the run.
    void writeEarly() {
        SaveTarget target(result.request.output);
        // A folder's file is named only once the checks are done; it is written in the folder.
        if (!folder.isEmpty())
            target.numbered = [folder = folder](int) {
                return QDir(folder).filePath(QStringLiteral("image"));
            };
        early = std::async(std::launch::async | std::launch::deferred,
                           [&io = io, target, bytes = image.data(), size = result.size] {
                               return write_save(io, target, bytes, size);
                           });
    }

    // Names the early copy, which holds the image as it is.
    bool nameEarly(Checked &checked) {
        WrittenSave written = early.get();
        return verifyAndSave(ready(checked), checked, &written);
    }

    // Reads one unit again, alone.
    bool readAlone(CartridgeLink &link, const DumpPlan &plan, std::uint8_t *destination,
                   std::uint32_t offset) {
        const ReadRoutine &routine = plan.readAlone ? plan.readAlone : plan.readUnit;
        if (routine(link, destination, offset, std::min(plan.unit, extent(plan) - offset)))
            return true;
        return fail({link.failed() ? link.failure()
                                   : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16),
                     io.tr("No file was written.")});
    }

    // Reads `unit` alone until two of its reads agree, and puts that value into the image.
    bool settle(CartridgeLink &link, const DumpPlan &plan, Disputed &unit, std::uint8_t *buffer) {
        UnstableRange range{unit.offset, unit.offset + unit.length - 1, 0};
        while (int(unit.reads.size()) < kMostReads) {
            if (!readAlone(link, plan, buffer, unit.offset))
                return false;
            if (io.cancelRequested())
                return cancel(kCanceled);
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
        io.progress(0, 1);
        if (io.pass)
            io.pass(2);
        io.progress(1, static_cast<int>(romSize));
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
        // The early copy is written from the image, which settling may change.
        if (!disputed.empty() && early.valid())
            early.wait();
        for (Disputed &unit : disputed) {
            if (!settle(link, plan, unit, unitBytes))
                return false;
            changed = changed || unit.reads.back() != unit.reads.front();
        }
        return true;
    }

    // After the last read of the image and before its save (with its report), so that no bank
    // it shows stands in the way of a read: does the cartridge go on past the image?
    void lookPast(const DumpPlan &plan) {
        if (!plan.goesOn)
            return;
        CartridgeLink link(io);
        result.goesOn = plan.goesOn(link, image.data(), result.size);
    }

    // The lines of the result (the report was saved with the image).
    void report() { finish(saved_lines(io, result)); }

    // The whole run after the request was checked; false when it ended without a file.
    bool run(const DumpPlan &plan) {
        if (!readImage(plan))
            return false;
        lookPast(plan);
        Checked checked;
        if (result.request.confirm == DumpRequest::Confirm::Never)
            return verifyAndSave(checks->checked(), checked);
        // The first read goes to the disk while the checks finish and, when they ask for it,
        // while the second read runs: a verified dump takes no longer than one read and one
        // save, and an image that the second read confirms is only named at the end.
        writeEarly();
        checked = checks->checked().get();
        if (!confirms(checked))
            return nameEarly(checked);
        bool changed = false;
        if (!readAgain(plan, changed))
            return false;
        if (!changed)
            return nameEarly(checked);
        // Only a unit that the second read changed makes the sums be taken again and the image
        // be written again; the early copy goes first, as saves come one at a time.
        early.get();
        return verifyAndSave(checkAgain(), checked);
    }

    static std::future<Checked> ready(const Checked &checked) {
        std::promise<Checked> known;
        known.set_value(checked);
        return known.get_future();
    }
};

} // namespace

std::vector<std::uint32_t> rom_size_values(int console) {
    std::vector<std::uint32_t> sizes;
    const ConsoleEntry *entry = console_by_code(console);
    const OptionEntry *table =
        entry ? entry->options.tables[static_cast<int>(SettingsList::RomSize)] : nullptr;
    for (int row = 0; table && row < option_count(table); ++row)
        if (table[row].value > 0)
            sizes.push_back(static_cast<std::uint32_t>(table[row].value));
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

QStringList saved_lines(const WorkerIo &io, const DumpResult &result) {
    QStringList lines = saved_file_lines(io, result);
    lines << verification_lines(result.verification);
    if (result.goesOn)
        lines << goes_on_line(result);
    if (result.reads > 1 && result.unstable.empty())
        lines << io.tr("Second read: identical.");
    if (result.unstable.size() == 1)
        lines << io.tr("Warning: 1 unit read differently before it settled: clean the contacts and dump "
                       "again to be sure.");
    else if (!result.unstable.empty())
        lines << io.tr("Warning: %1 units read differently before they settled: clean the contacts and dump "
                       "again to be sure.")
                     .arg(result.unstable.size());
    lines << report_problem_lines(io, result);
    lines << read_time_line(io, result);
    return lines;
}

Verdict verdict_of(const DumpResult &result) {
    Verdict verdict{result.verification.standing(), verification_summary(result.verification)};
    // Bytes that settled only after several reads may still be wrong unless the SHA-1 proves them;
    // an image of a cartridge that goes on past it is a part of the ROM.
    if ((!result.unstable.empty() || result.goesOn) &&
        verdict.standing == Verification::Standing::Unverified) {
        verdict.standing = Verification::Standing::Suspect;
        verdict.summary += QLatin1Char(' ') + QCoreApplication::translate(WorkerIo::kSharedContext,
                                                                          "See the warnings in the log.");
    }
    return verdict;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const PlanFor &planFor) {
    DumpRun run(io, request);
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel, io.recorder);
    const DumpPlan plan = planFor(run.romSize);
    if (run.run(plan))
        run.report();
    return run.result;
}

DumpResult run_dump(const WorkerIo &io, const DumpRequest &request, const DumpPlan &plan) {
    return run_dump(io, request, [&plan](std::uint32_t) { return plan; });
}

} // namespace pantograb
