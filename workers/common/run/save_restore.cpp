#include "save_restore.h"

#include "device_run.h"
#include "file_names.h"
#include "restore_note.h"
#include "safe_save.h"
#include "save_reads.h"
#include "save_size.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace pantograb {

namespace {

constexpr const char *kCanceledUntouched =
    QT_TR_NOOP("Write canceled; nothing was written to the cartridge.");

// "a", "a or b", "a, b or c"
QString either(const WorkerIo &io, const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    return io.tr("%1 or %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

enum class Step { Done, Failed, Canceled };

// One way a file holds `ram` bytes of a RAM: after `header` bytes (the board's header), before
// `tail` bytes (a clock footer, or the board's own bytes).
struct FileLayout {
    std::uint32_t header;
    std::uint32_t ram;
    std::uint32_t tail;
    std::uint32_t file() const { return header + ram + tail; }
};

// The ways a file may hold a RAM of `size` bytes, the plain ones first, the largest first.
std::vector<FileLayout> file_layouts(const SavePlan &plan, std::uint32_t size) {
    std::vector<FileLayout> layouts;
    const std::uint32_t smallest = plan.smallestFile ? plan.smallestFile : size;
    for (std::uint32_t part = size; part >= smallest && part > 0; part /= 2) {
        layouts.push_back({0, part, 0});
        for (const std::uint32_t footer : plan.footerSizes)
            layouts.push_back({0, part, footer});
    }
    if (size > 0 && !plan.fileHeader.isEmpty())
        layouts.push_back({static_cast<std::uint32_t>(plan.fileHeader.size()), size, 0});
    return layouts;
}

bool starts_with(const std::uint8_t *file, std::size_t size, const QByteArray &bytes) {
    return !bytes.isEmpty() && size >= std::size_t(bytes.size()) &&
           std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char *>(file));
}

// The file sizes `layouts` take, for the line that refuses a file, each once; the sizes join
// `sizes`.
void add_sizes(const std::vector<FileLayout> &layouts, QStringList &sizes) {
    for (const FileLayout &layout : layouts)
        if (!sizes.contains(QString::number(layout.file())))
            sizes << QString::number(layout.file());
}

// The largest file any RAM of `sizes` takes.
std::uint32_t largest_file(const SavePlan &plan, const std::vector<std::uint32_t> &sizes) {
    std::uint32_t largest = 0;
    for (const std::uint32_t size : sizes)
        for (const FileLayout &layout : file_layouts(plan, size))
            largest = std::max(largest, layout.file());
    return std::max(largest + static_cast<std::uint32_t>(plan.boardTail.size()),
                    static_cast<std::uint32_t>(plan.fileHeader.size()));
}

// fit_save_file() of a file of `size` bytes of which `file` holds the first `available`: all of
// them, or at least the header's when the file is larger than any save.
SaveFileFit fit_file(const SavePlan &plan, std::uint32_t ramSize, const std::uint8_t *file,
                     std::size_t available, std::size_t size) {
    SaveFileFit fit;
    const std::vector<FileLayout> layouts = file_layouts(plan, ramSize);
    add_sizes(layouts, fit.sizes);
    const bool headed = starts_with(file, available, plan.fileHeader);
    const bool whole = available == size;
    for (const FileLayout &layout : layouts) {
        if (!whole || layout.file() != size || (layout.header > 0) != headed)
            continue;
        const std::optional<SaveClock> clock =
            layout.tail > 0 ? plan.footerClock(file, size, layout.ram) : std::nullopt;
        if (layout.tail > 0 && !clock)
            continue;
        fit.ramBytes = layout.ram;
        fit.offset = layout.header;
        fit.clock = clock;
        return fit;
    }
    // A file of the whole RAM and the board's bytes after it: they are left out.
    const std::size_t tail = static_cast<std::size_t>(plan.boardTail.size());
    if (whole && !headed && tail > 0 && size == ramSize + tail &&
        starts_with(file + ramSize, tail, plan.boardTail)) {
        fit.ramBytes = ramSize;
        fit.tailLeftOut = true;
    } else if (headed && ramSize > 0) {
        fit.headerSize = static_cast<std::uint32_t>(plan.fileHeader.size()) + ramSize;
    }
    return fit;
}

// The RAM sizes a file may be written to before the cartridge is asked: the request's (or
// what the plan states already), else every size the console's boards carry.
std::vector<std::uint32_t> sizes_before_the_device(const SavePlan &plan, std::uint32_t requested) {
    const std::uint32_t size = bytes_to_read(plan, requested);
    if (size > 0)
        return {size};
    return plan.ramSizes;
}

// What a restore holds between its stages.
struct RestoreRun : Holds<WriteSaveResult>, SaveReads {
    QString backupPath;
    // The file's bytes over the RAM's area (a smaller file again and again).
    std::vector<std::uint8_t> target;
    // The second read-back; the first goes to reads[1], the backup stays in reads[0].
    AlignedBuffer check;
    // Bytes [0, reached) were gone through by the write; the read-backs were made.
    std::uint32_t reached = 0;
    bool readBack = false;
    // Why the last write or read-back failed at the reader; empty when it went through.
    QString trouble;
    // The clock the file carries in its footer, set once the RAM holds the file.
    std::optional<SaveClock> fileClock;
    // The RAM bytes the file holds: a smaller file is written over the RAM again and again.
    std::uint32_t fileBytes = 0;
    // The save file's bytes, read before the device was taken.
    QByteArray file;
    // What the RAM holds, for an ending that cannot wait for the run.
    RestoreNote note;
    // The first offset of the batch a write is sending.
    std::uint32_t sending = 0;

    RestoreRun(const WorkerIo &io, const WriteSaveRequest &request, SavePlan plan)
        : SaveReads(io, result, result, request, request.output, std::move(plan)) {
        result.request = request;
        barParts = 5; // two reads, the write, two read-backs
        this->plan.writing = true;
    }

    bool checkRequest();
    bool readInput();
    bool fitFile();
    bool chooseBackup();
    bool saveBackup();
    void writeStages();

    bool stages(CartridgeLink &link);
    bool probe(CartridgeLink &link);
    Step writeBytes(CartridgeLink &link, const std::uint8_t *want,
                    const std::function<bool(std::uint32_t)> &needed, bool stoppable);
    Step readBackTwice(CartridgeLink &link, const std::uint8_t *want, bool stoppable);
    bool putBackupBack(CartridgeLink &link, QStringList why, RunResult::Outcome outcome);
    bool setClock(CartridgeLink &link);

    Step sendFailed(const CartridgeLink &link) {
        trouble = link.failure();
        return Step::Failed;
    }
    bool differs(const std::uint8_t *a, const std::uint8_t *b, std::uint32_t at) const {
        return ((a[at] ^ b[at]) & plan.cellBits) != 0;
    }
    // What the write changed, in the file's terms: a file smaller than the RAM is shown again
    // and again in each bank.
    QString writtenLine() const {
        if (fileBytes >= plan.size)
            return io.tr("Wrote %1 bytes to the save RAM; both read-backs equal the file.")
                .arg(result.bytesWritten);
        const std::uint32_t times = (plan.writeBank > 0 ? plan.writeBank : plan.size) / fileBytes;
        QString shown;
        if (times == 1)
            shown = io.tr("the %1 file, once in each bank").arg(size_text(fileBytes));
        else if (times == 2)
            shown = io.tr("the %1 file, shown twice in each bank").arg(size_text(fileBytes));
        else
            shown = io.tr("the %1 file, shown %2 times in each bank").arg(size_text(fileBytes)).arg(times);
        return io.tr("Wrote %1: %2 bytes differed; both read-backs equal the file.")
            .arg(shown)
            .arg(result.bytesWritten);
    }

    // One more line of why the run failed, after fail().
    void also(const QString &line) {
        io.log(line);
        result.reason << line;
    }
    // Ends the run with the RAM in `state` (holding neither from `from`).
    bool end(WriteFacts::RamState state, QStringList lines, RunResult::Outcome outcome,
             std::uint32_t from = 0) {
        result.ramState = state;
        result.neitherFrom = from;
        return fail(std::move(lines), outcome);
    }
    QString neither(std::uint32_t from) const {
        return io.tr("The save RAM holds neither the file nor its backup from offset 0x%1; the backup is: %2")
            .arg(from, 0, 16)
            .arg(QDir::toNativeSeparators(backupPath));
    }
    // The note's last word, from the result.
    void noteEnd() {
        switch (result.ramState) {
        case WriteFacts::RamState::Untouched:
            note.ended(RamPhase::Untouched);
            break;
        case WriteFacts::RamState::Written:
            note.ended(RamPhase::Written);
            break;
        case WriteFacts::RamState::Restored:
            note.ended(RamPhase::Restored);
            break;
        case WriteFacts::RamState::Unknown:
            note.ended(RamPhase::Neither, result.neitherFrom);
            break;
        }
    }
};

// A refusal, a file that is not a save of this RAM or a backup that cannot be saved end the
// run before the device is taken.
bool RestoreRun::checkRequest() {
    if (const QString refusal = write_refusal(plan); !refusal.isEmpty())
        return fail({refusal});
    if (const QString problem = save_file_problem(io, plan, result.request); !problem.isEmpty())
        return fail({problem});
    return readInput() && chooseBackup();
}

bool RestoreRun::readInput() {
    QFile in(result.request.input);
    if (!in.open(QIODevice::ReadOnly))
        return fail({io.tr("Can not read the save file: %1").arg(in.errorString())});
    file = in.readAll();
    if (file.size() != in.size())
        return fail({io.tr("Can not read the save file: %1").arg(in.errorString())});
    return true;
}

// Once the cartridge had its say: the file must be a save of the RAM it states (or the request
// or bus gives), and becomes the bytes to write over the RAM's area.
bool RestoreRun::fitFile() {
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(file.constData());
    const SaveFileFit fit = fit_save_file(plan, plan.size, bytes, static_cast<std::size_t>(file.size()));
    if (fit.ramBytes == 0)
        return fail(
            {refused_file_line(io, plan, fit, file.size()), io.tr("Nothing was written to the cartridge.")});
    if (fit.tailLeftOut && plan.tailNote)
        io.log(shared_tr(plan.tailNote));
    result.clockFooter = fit.clock.has_value();
    fileClock = fit.clock;
    fileBytes = fit.ramBytes;
    target.resize(plan.size);
    for (std::uint32_t at = 0; at < plan.size; ++at)
        target[at] = bytes[fit.offset + at % fit.ramBytes];
    return true;
}

// The backup's name: the one asked for, or a new one beside the input; when a file has that
// name, the first free " (2)", " (3)", ... beside it. The name is taken by creating the file,
// so that a backup never replaces one.
bool RestoreRun::chooseBackup() {
    backupPath = result.request.output;
    if (backupPath.isEmpty())
        backupPath = backup_name(result.request.input, QDateTime::currentDateTimeUtc());
    return checkOutput(backupPath);
}

bool RestoreRun::saveBackup() {
    const QFileInfo named(backupPath);
    SaveTarget target(backupPath, false);
    target.numbered = [folder = named.absolutePath(), base = named.completeBaseName(),
                       extension = named.suffix()](int n) {
        return numbered_file_name(folder, base, extension, n);
    };
    if (!saveReads(target, kCanceledUntouched))
        return false;
    backupPath = result.savedAs;
    note.backupSaved(backupPath);
    io.log(io.tr("Backup of the save RAM: %1").arg(QDir::toNativeSeparators(backupPath)));
    io.log(io.tr("Backup CRC: 0x") + QString::number(result.crc32, 16));
    for (const QString &line : blank_save_lines(io, result))
        io.log(line);
    return true;
}

// Stages 3 to 5 with the RAM shown, and the RAM hidden again whatever happened.
void RestoreRun::writeStages() {
    CartridgeLink link(io);
    bool done = stages(link);
    if (plan.finish && !plan.finish(link)) {
        // Why the reader failed is said once: a failure the run told already is not told again.
        QStringList lines;
        if (done || !result.reason.contains(link.failure()))
            lines << link.failure();
        lines << io.tr("The save RAM could not be disabled again.");
        if (done)
            done = end(result.ramState,
                       lines << io.tr("The save RAM holds the file; the old save is in its backup: %1")
                                    .arg(QDir::toNativeSeparators(backupPath)),
                       RunResult::Outcome::Failed);
        else
            for (const QString &line : lines)
                also(line);
    }
    if (!done)
        return;
    result.outcome = RunResult::Outcome::Saved;
    finish({});
}

bool RestoreRun::stages(CartridgeLink &link) {
    // The select commands and what the backup's reads sent after them (MBC1's banking mode).
    if ((plan.select && !plan.select(link)) || (plan.measure && !plan.measure(link, plan)))
        return end(WriteFacts::RamState::Untouched,
                   {link.failure(), io.tr("Nothing was written to the cartridge.")},
                   RunResult::Outcome::Failed);
    io.enter(WriteStage::Probe);
    if (!probe(link))
        return false;
    if (io.cancelRequested())
        return end(WriteFacts::RamState::Untouched, {io.tr(kCanceledUntouched)},
                   RunResult::Outcome::Canceled);
    io.enter(WriteStage::Write);
    const std::uint8_t *backup = save();
    const auto changed = [this, backup](std::uint32_t at) { return differs(target.data(), backup, at); };
    Step step = writeBytes(link, target.data(), changed, true);
    if (step == Step::Done) {
        note.set(RamPhase::ReadBack);
        io.enter(WriteStage::ReadBack);
        step = readBackTwice(link, target.data(), true);
    }
    if (step == Step::Canceled)
        return putBackupBack(link, {}, RunResult::Outcome::Canceled);
    if (step == Step::Failed) {
        const QString why =
            !trouble.isEmpty() ? trouble
            : result.differingBytes == 1
                ? io.tr("The read-back of the save RAM differs from the file in 1 byte, at %1.")
                      .arg(differingText())
                : io.tr("The read-back of the save RAM differs from the file in %1 bytes, at %2.")
                      .arg(result.differingBytes)
                      .arg(differingText());
        return putBackupBack(link, {why}, RunResult::Outcome::Failed);
    }
    result.ramState = WriteFacts::RamState::Written;
    note.set(RamPhase::Proven);
    if (result.bytesWritten == 0)
        io.say("The save RAM held the file already: nothing was written; both read-backs equal the file.");
    else
        io.log(writtenLine());
    return !fileClock || setClock(link);
}

// The file's clock, run on from its stamp to now, into the cartridge's clock registers.
bool RestoreRun::setClock(CartridgeLink &link) {
    // Only a cartridge whose header says it has a clock gets the registers: elsewhere the
    // register numbers could select RAM.
    if (!plan.readClock) {
        io.say("The file's clock footer was not written: the cartridge has no clock.");
        return true;
    }
    if (!plan.writeClock(link, *fileClock)) {
        const QString why = link.failed()
                                ? link.failure()
                                : io.tr("The clock's registers did not read back as they were written.");
        return end(WriteFacts::RamState::Written,
                   {why, io.tr("The save RAM holds the file, but its clock was not set."),
                    io.tr("The old save is in its backup: %1").arg(QDir::toNativeSeparators(backupPath))},
                   RunResult::Outcome::Failed);
    }
    result.clock = fileClock;
    io.log(io.tr("Clock: the registers of the file's footer, run on to now, are set."));
    return true;
}

// Reads the RAM's first unit into `check` and gives its first byte.
bool read_first(CartridgeLink &link, const SavePlan &plan, AlignedBuffer &into, std::uint8_t &first) {
    if (!plan.readUnit(link, into.data(), 0, plan.unit))
        return false;
    first = into.data()[0];
    return true;
}

// The first byte's complement, read back, and the byte itself again, read back.
bool RestoreRun::probe(CartridgeLink &link) {
    check = AlignedBuffer(plan.size, plan.unit);
    if (!check)
        return end(WriteFacts::RamState::Untouched,
                   {io.tr("Not enough memory for an image of %1 bytes.").arg(plan.size)},
                   RunResult::Outcome::Failed);
    const std::uint8_t first = save()[0];
    const auto flipped = static_cast<std::uint8_t>(~first);
    // Each write shows bank 0 first: the read between them may leave the RAM otherwise.
    const auto firstByte = [this](std::uint8_t value) {
        std::vector<Sector> sectors = plan.showBank ? plan.showBank(0) : std::vector<Sector>{};
        sectors.push_back(plan.writeByte(0, value));
        return sectors;
    };
    note.set(RamPhase::Probe);
    std::uint8_t seen = 0;
    std::uint8_t again = 0;
    const bool sawFlip = link.send(firstByte(flipped)) && read_first(link, plan, check, seen);
    // The byte goes back whatever happened: the complement may have reached the RAM even when
    // the reader failed after it.
    const bool wroteBack = link.send(firstByte(first));
    const bool readBack = wroteBack && read_first(link, plan, check, again);
    if (readBack && ((again ^ first) & plan.cellBits) == 0) {
        note.set(RamPhase::Untouched);
        if (sawFlip && ((seen ^ flipped) & plan.cellBits) == 0)
            return true;
        QStringList lines;
        if (link.failed())
            lines << link.failure();
        lines << io.tr("The reader could not write the save RAM: nothing was changed.");
        return end(WriteFacts::RamState::Untouched, lines, RunResult::Outcome::Failed);
    }
    QStringList lines;
    if (link.failed())
        lines << link.failure();
    lines << (wroteBack ? io.tr("The save RAM's first byte was written back after the write test, but "
                                "could not be read back.")
                        : io.tr("The reader could not write the save RAM, and its first byte may have "
                                "changed."))
          << neither(0);
    return end(WriteFacts::RamState::Unknown, lines, RunResult::Outcome::Failed);
}

// Writes the bytes of `want` at the offsets `needed` names, from the first on, many commands
// to a write; the bar's third part follows the offsets. A cancel is seen between two writes
// when `stoppable`.
Step RestoreRun::writeBytes(CartridgeLink &link, const std::uint8_t *want,
                            const std::function<bool(std::uint32_t)> &needed, bool stoppable) {
    const int barStart = static_cast<int>(2 * plan.size);
    std::vector<Sector> batch;
    batch.reserve(kSectorsPerWrite);
    // A batch is sent while the next byte and the commands of a new bank still fit in it.
    const std::size_t showing = plan.showBank ? plan.showBank(0).size() : 0;
    std::int64_t shownBank = -1;
    sending = 0;
    for (std::uint32_t at = 0; at < plan.size; ++at) {
        if (!needed(at))
            continue;
        if (batch.empty())
            sending = at;
        if (plan.showBank && std::int64_t(at / plan.writeBank) != shownBank) {
            shownBank = at / plan.writeBank;
            const std::vector<Sector> show = plan.showBank(at / plan.writeBank);
            batch.insert(batch.end(), show.begin(), show.end());
        }
        batch.push_back(plan.writeByte(at, want[at]));
        if (stoppable)
            ++result.bytesWritten;
        if (batch.size() + showing + 1 <= kSectorsPerWrite && at + 1 < plan.size)
            continue;
        // Counted before it is sent: a write that fails half way may have changed its bytes.
        if (stoppable)
            reached = at + 1;
        note.set(stoppable ? RamPhase::Write : RamPhase::PutBack, sending);
        if (!link.send(batch))
            return sendFailed(link);
        batch.clear();
        sending = at + 1;
        io.progress(barStart + static_cast<int>(at + 1), barMax());
        if (stoppable && io.cancelRequested())
            return Step::Canceled;
    }
    if (stoppable)
        reached = plan.size;
    if (!batch.empty()) {
        note.set(stoppable ? RamPhase::Write : RamPhase::PutBack, sending);
        if (!link.send(batch))
            return sendFailed(link);
    }
    return Step::Done;
}

// Reads the RAM twice; both reads must equal `want` in the bits the RAM keeps.
Step RestoreRun::readBackTwice(CartridgeLink &link, const std::uint8_t *want, bool stoppable) {
    QStringList unread;
    std::uint8_t *const into[2] = {reads[1].data(), check.data()};
    // From now on both buffers may hold what the RAM showed.
    readBack = true;
    for (std::uint32_t pass = 0; pass < 2; ++pass) {
        UnitPass read = passInto(into[pass], (3 + pass) * plan.size);
        read.stoppable = stoppable;
        const PassEnd passEnd = readPass(link, read, unread);
        if (passEnd == PassEnd::Canceled)
            return Step::Canceled;
        if (passEnd == PassEnd::Unreadable) {
            trouble = unread.value(0);
            return Step::Failed;
        }
    }
    if (countDifferences(into[0], want, plan.cellBits) != 0)
        return Step::Failed;
    return countDifferences(into[1], want, plan.cellBits) == 0 ? Step::Done : Step::Failed;
}

// After a cancel or a write that did not read back as the file: the backup written again
// wherever the RAM may differ from it now, and read back twice.
bool RestoreRun::putBackupBack(CartridgeLink &link, QStringList why, RunResult::Outcome outcome) {
    // The note first: whoever sees the stage must find the note saying it.
    note.set(RamPhase::PutBack);
    io.enter(WriteStage::Restore);
    if (outcome == RunResult::Outcome::Canceled)
        why << io.tr("Write canceled.");
    const std::uint8_t *backup = save();
    const std::uint8_t *seen[2] = {reads[1].data(), check.data()};
    const auto needed = [this, backup, seen](std::uint32_t at) {
        return (at < reached && differs(target.data(), backup, at)) ||
               (readBack && (differs(seen[0], backup, at) || differs(seen[1], backup, at)));
    };
    const Step wrote = writeBytes(link, backup, needed, false);
    if (wrote == Step::Done && readBackTwice(link, backup, false) == Step::Done) {
        why << io.tr("The save RAM holds its backup again: %1").arg(QDir::toNativeSeparators(backupPath));
        return end(WriteFacts::RamState::Restored, why, outcome);
    }
    // Where the RAM may first differ from the backup: the batch that failed, or the first
    // byte a read-back showed wrong.
    const std::uint32_t from = wrote != Step::Done ? sending
                               : !result.differingOffsets.empty() && trouble.isEmpty()
                                   ? result.differingOffsets.front()
                                   : 0;
    if (!trouble.isEmpty() && !why.contains(trouble))
        why << trouble;
    why << neither(from);
    return end(WriteFacts::RamState::Unknown, why, outcome, from);
}

} // namespace

WriteSaveResult run_save_restore(const WorkerIo &io, const WriteSaveRequest &request, SavePlan plan) {
    RestoreRun run(io, request, std::move(plan));
    if (run.checkRequest()) {
        DeviceRun device(io.cancel, io.recorder);
        io.enter(WriteStage::Backup);
        if (run.readTwice(kCanceledUntouched) && run.fitFile() && run.compare() && run.saveBackup())
            run.writeStages();
        else if (run.result.outcome == RunResult::Outcome::Failed &&
                 !run.result.reason.contains(io.tr("Nothing was written to the cartridge.")))
            run.also(io.tr("Nothing was written to the cartridge."));
    }
    run.noteEnd();
    return run.result;
}

QString backup_name(const QString &input, const QDateTime &when) {
    const QFileInfo file(input);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".backup-") +
                               when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) +
                               QStringLiteral(".sav"));
}

SaveFileFit fit_save_file(const SavePlan &plan, std::uint32_t ramSize, const std::uint8_t *file,
                          std::size_t size) {
    return fit_file(plan, ramSize, file, size, size);
}

QString refused_file_line(const WorkerIo &io, const SavePlan &plan, const SaveFileFit &fit, qint64 size) {
    if (fit.headerSize > 0)
        return io
            .tr("The save file starts with the header \"%1\" but has %2 bytes; a save with that header "
                "has %3 bytes.")
            .arg(QString::fromLatin1(plan.fileHeader))
            .arg(size)
            .arg(fit.headerSize);
    return io.tr("The save file has %1 bytes, but this save RAM takes %2 bytes.")
        .arg(size)
        .arg(either(io, fit.sizes));
}

QString write_refusal(const SavePlan &plan) {
    const char *refusal = plan.writeRefusal ? plan.writeRefusal : plan.refusal;
    if (!refusal && !plan.writeByte)
        refusal = QT_TR_NOOP("This reader cannot write this save RAM.");
    return refusal ? refusal_line(plan, refusal) : QString();
}

QString save_file_problem(const WorkerIo &io, const SavePlan &plan, const WriteSaveRequest &request) {
    const QString &input = request.input;
    const QFileInfo file(input);
    if (input.isEmpty())
        return io.tr("No save file was given.");
    if (!file.exists() && !file.isSymLink())
        return io.tr("The save file does not exist: %1").arg(QDir::toNativeSeparators(input));
    if (!file.isFile())
        return io.tr("The save file is not a regular file: %1").arg(QDir::toNativeSeparators(input));
    if (!file.isReadable())
        return io.tr("Can not read the save file: %1").arg(QDir::toNativeSeparators(input));
    const std::uint32_t requested = static_cast<std::uint32_t>(std::max(request.ramSize, 0));
    const std::vector<std::uint32_t> sizes = sizes_before_the_device(plan, requested);
    if (sizes.empty())
        return io.tr("No save RAM size is set: choose the RAM size of the cartridge (Info selects it from "
                     "the header).");
    // Only a file no larger than a save is read whole; of a larger one, the header's bytes.
    const qint64 largest = largest_file(plan, sizes);
    const qint64 wanted =
        file.size() <= largest ? file.size() : std::min<qint64>(file.size(), plan.fileHeader.size());
    QFile in(input);
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.read(wanted) : QByteArray();
    if (bytes.size() != wanted)
        return io.tr("Can not read the save file: %1").arg(QDir::toNativeSeparators(input));
    SaveFileFit refused;
    for (const std::uint32_t size : sizes) {
        const SaveFileFit fit =
            fit_file(plan, size, reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                     std::size_t(bytes.size()), std::size_t(file.size()));
        if (fit.ramBytes > 0)
            return QString();
        for (const QString &fitting : fit.sizes)
            if (!refused.sizes.contains(fitting))
                refused.sizes << fitting;
        if (refused.headerSize == 0)
            refused.headerSize = fit.headerSize;
    }
    return refused_file_line(io, plan, refused, file.size());
}

} // namespace pantograb
