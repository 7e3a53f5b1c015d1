#include "save_restore.h"

#include "device_run.h"
#include "file_names.h"
#include "safe_save.h"
#include "save_reads.h"
#include "save_size.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

namespace pantograb {

namespace {

constexpr const char *kCanceledUntouched =
    QT_TR_NOOP("Write canceled; nothing was written to the cartridge.");

// The backup of the restore under way, for the handler of a second stop signal. The path is
// written before the flag is raised and not touched again until the flag is down.
char pendingBackup[4096];
std::atomic<bool> writing{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is read in a signal handler");

// Names the backup for restore_backup_in_progress while the cartridge is being written.
class WritingNote {
public:
    explicit WritingNote(const QString &backup) {
        const QByteArray path = QFile::encodeName(QDir::toNativeSeparators(backup));
        if (path.size() >= static_cast<int>(sizeof pendingBackup))
            return;
        std::memcpy(pendingBackup, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        writing.store(true);
    }
    ~WritingNote() { writing.store(false); }
    WritingNote(const WritingNote &) = delete;
    WritingNote &operator=(const WritingNote &) = delete;
};

// "a", "a or b", "a, b or c"
QString either(const WorkerIo &io, const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    return io.tr("%1 or %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

enum class Step { Done, Failed, Canceled };

// What a restore holds between its stages.
struct RestoreRun : SaveReads {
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
    // The RAM's size the file was checked against, before the cartridge was asked.
    std::uint32_t checkedSize = 0;

    RestoreRun(const WorkerIo &io, const DumpRequest &request, SavePlan plan)
        : SaveReads(io, request, DumpResult::Contents::SaveRamWrite, std::move(plan)) {
        barParts = 5; // two reads, the write, two read-backs
    }

    bool checkRequest();
    bool readInput();
    bool chooseBackup();
    bool saveBackup();
    void writeStages();

    bool stages(CartridgeLink &link);
    bool probe(CartridgeLink &link);
    Step writeBytes(CartridgeLink &link, const std::uint8_t *want,
                    const std::function<bool(std::uint32_t)> &needed, bool stoppable);
    Step readBackTwice(CartridgeLink &link, const std::uint8_t *want, bool stoppable);
    bool putBackupBack(CartridgeLink &link, QStringList why, DumpResult::Outcome outcome);
    bool setClock(CartridgeLink &link);

    // The cartridge may state a larger save than the file was checked against: then the file
    // is not a save of this RAM, and nothing is written.
    bool sameSize() {
        if (plan.size == checkedSize)
            return true;
        return fail({io.tr("The save file has %1 bytes, but this save RAM takes %2 bytes.")
                         .arg(QFileInfo(result.request.input).size())
                         .arg(plan.size)});
    }

    Step sendFailed(const CartridgeLink &link) {
        trouble = link.failure();
        return Step::Failed;
    }
    bool differs(const std::uint8_t *a, const std::uint8_t *b, std::uint32_t at) const {
        return ((a[at] ^ b[at]) & plan.cellBits) != 0;
    }
    // One more line of why the run failed, after fail().
    void also(const QString &line) {
        io.log(line);
        result.reason << line;
    }
    // Ends the run with the RAM in `state`.
    bool end(DumpResult::RamState state, QStringList lines, DumpResult::Outcome outcome) {
        result.ramState = state;
        return fail(std::move(lines), outcome);
    }
    QString neither() const {
        return io.tr("The save RAM holds neither the file nor its backup; the backup is: %1")
            .arg(QDir::toNativeSeparators(backupPath));
    }
};

// A refusal, a file that is not a save of this RAM or a backup that cannot be saved end the
// run before the device is taken.
bool RestoreRun::checkRequest() {
    const char *refusal = plan.writeRefusal ? plan.writeRefusal : plan.refusal;
    if (!refusal && !plan.writeByte)
        refusal = QT_TR_NOOP("This reader cannot write this save RAM.");
    if (refusal)
        return fail({refusal_line(plan, refusal)});
    plan.size = bytes_to_read(plan, requested());
    checkedSize = plan.size;
    const QString problem = sizeProblem();
    if (!problem.isEmpty())
        return fail({problem});
    return readInput() && chooseBackup();
}

bool RestoreRun::readInput() {
    const QString &input = result.request.input;
    const QFileInfo file(input);
    if (input.isEmpty())
        return fail({io.tr("No save file was given.")});
    if (!file.isFile())
        return fail({io.tr("The save file is not a regular file: %1").arg(QDir::toNativeSeparators(input))});
    const std::uint32_t smallest = plan.smallestFile ? plan.smallestFile : plan.size;
    QStringList sizes;
    bool fits = false;
    std::uint32_t bytes = 0;
    for (std::uint32_t size = plan.size; size >= smallest && size > 0; size /= 2) {
        for (const std::uint32_t withFooter : {size, plan.footerClock ? size + kClockFooter : 0u}) {
            if (withFooter == 0)
                continue;
            sizes << QString::number(withFooter);
            if (file.size() == withFooter) {
                fits = true;
                bytes = size;
            }
        }
    }
    if (!fits)
        return fail({io.tr("The save file has %1 bytes, but this save RAM takes %2 bytes.")
                         .arg(file.size())
                         .arg(either(io, sizes))});
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail({io.tr("Can not read the save file: %1").arg(in.errorString())});
    const QByteArray content = in.readAll();
    if (content.size() != file.size())
        return fail({io.tr("Can not read the save file: %1").arg(in.errorString())});
    result.clockFooter = static_cast<std::uint32_t>(content.size()) != bytes;
    if (result.clockFooter)
        fileClock = plan.footerClock(reinterpret_cast<const std::uint8_t *>(content.constData()),
                                     static_cast<std::size_t>(content.size()), bytes);
    target.resize(plan.size);
    for (std::uint32_t at = 0; at < plan.size; ++at)
        target[at] = static_cast<std::uint8_t>(content[static_cast<int>(at % bytes)]);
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
    io.log(io.tr("Backup of the save RAM: %1").arg(QDir::toNativeSeparators(backupPath)));
    io.log(io.tr("File CRC: 0x") + QString::number(result.crc32, 16));
    return true;
}

// Stages 3 to 5 with the RAM shown, and the RAM hidden again whatever happened.
void RestoreRun::writeStages() {
    const WritingNote note(backupPath);
    CartridgeLink link(io);
    bool done = stages(link);
    if (plan.finish && !plan.finish(link)) {
        const QString line = io.tr("The reader could not disable the save RAM again: %1").arg(link.failure());
        if (done)
            done = end(result.ramState, {line}, DumpResult::Outcome::Failed);
        else
            also(line);
    }
    if (!done)
        return;
    result.outcome = DumpResult::Outcome::Saved;
    finish({});
}

bool RestoreRun::stages(CartridgeLink &link) {
    // The select commands and what the backup's reads sent after them (MBC1's banking mode).
    if ((plan.select && !plan.select(link)) || (plan.measure && !plan.measure(link, plan)))
        return end(DumpResult::RamState::Untouched,
                   {link.failure(), io.tr("Nothing was written to the cartridge.")},
                   DumpResult::Outcome::Failed);
    io.enter(WriteStage::Probe);
    if (!probe(link))
        return false;
    if (io.cancelRequested())
        return end(DumpResult::RamState::Untouched, {io.tr(kCanceledUntouched)},
                   DumpResult::Outcome::Canceled);
    io.enter(WriteStage::Write);
    const std::uint8_t *backup = save();
    const auto changed = [this, backup](std::uint32_t at) { return differs(target.data(), backup, at); };
    Step step = writeBytes(link, target.data(), changed, true);
    if (step == Step::Done) {
        io.enter(WriteStage::ReadBack);
        step = readBackTwice(link, target.data(), true);
    }
    if (step == Step::Canceled)
        return putBackupBack(link, {}, DumpResult::Outcome::Canceled);
    if (step == Step::Failed) {
        const QString why =
            !trouble.isEmpty() ? trouble
            : result.differingBytes == 1
                ? io.tr("The read-back of the save RAM differs from the file in 1 byte, at %1.")
                      .arg(differingText())
                : io.tr("The read-back of the save RAM differs from the file in %1 bytes, at %2.")
                      .arg(result.differingBytes)
                      .arg(differingText());
        return putBackupBack(link, {why}, DumpResult::Outcome::Failed);
    }
    result.ramState = DumpResult::RamState::Written;
    if (result.bytesWritten == 0)
        io.say("The save RAM held the file already: nothing was written; both read-backs equal the file.");
    else
        io.log(io.tr("Wrote %1 bytes to the save RAM; both read-backs equal the file.")
                   .arg(result.bytesWritten));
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
        return end(DumpResult::RamState::Written,
                   {why, io.tr("The save RAM holds the file, but its clock was not set.")},
                   DumpResult::Outcome::Failed);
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
        return end(DumpResult::RamState::Untouched,
                   {io.tr("Not enough memory for an image of %1 bytes.").arg(plan.size)},
                   DumpResult::Outcome::Failed);
    const std::uint8_t first = save()[0];
    const auto flipped = static_cast<std::uint8_t>(~first);
    // Each write shows bank 0 first: the read between them may leave the RAM otherwise.
    const auto firstByte = [this](std::uint8_t value) {
        std::vector<Sector> sectors = plan.showBank ? plan.showBank(0) : std::vector<Sector>{};
        sectors.push_back(plan.writeByte(0, value));
        return sectors;
    };
    std::uint8_t seen = 0;
    std::uint8_t again = 0;
    const bool answered = link.send(firstByte(flipped)) && read_first(link, plan, check, seen) &&
                          link.send(firstByte(first)) && read_first(link, plan, check, again);
    if (answered && ((again ^ first) & plan.cellBits) == 0) {
        if (((seen ^ flipped) & plan.cellBits) == 0)
            return true;
        return end(DumpResult::RamState::Untouched,
                   {io.tr("The reader could not write the save RAM: nothing was changed.")},
                   DumpResult::Outcome::Failed);
    }
    QStringList lines;
    if (link.failed())
        lines << link.failure();
    lines << io.tr("The reader could not write the save RAM, and its first byte may have changed.")
          << neither();
    return end(DumpResult::RamState::Unknown, lines, DumpResult::Outcome::Failed);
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
    for (std::uint32_t at = 0; at < plan.size; ++at) {
        if (!needed(at))
            continue;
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
        if (!link.send(batch))
            return sendFailed(link);
        batch.clear();
        io.progress(barStart + static_cast<int>(at + 1), barMax());
        if (stoppable && io.cancelRequested())
            return Step::Canceled;
    }
    if (stoppable)
        reached = plan.size;
    if (!batch.empty() && !link.send(batch))
        return sendFailed(link);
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
bool RestoreRun::putBackupBack(CartridgeLink &link, QStringList why, DumpResult::Outcome outcome) {
    io.enter(WriteStage::Restore);
    if (outcome == DumpResult::Outcome::Canceled)
        why << io.tr("Write canceled.");
    const std::uint8_t *backup = save();
    const std::uint8_t *seen[2] = {reads[1].data(), check.data()};
    const auto needed = [this, backup, seen](std::uint32_t at) {
        return (at < reached && differs(target.data(), backup, at)) ||
               (readBack && (differs(seen[0], backup, at) || differs(seen[1], backup, at)));
    };
    if (writeBytes(link, backup, needed, false) == Step::Done &&
        readBackTwice(link, backup, false) == Step::Done) {
        why << io.tr("The save RAM holds its backup again: %1").arg(QDir::toNativeSeparators(backupPath));
        return end(DumpResult::RamState::Restored, why, outcome);
    }
    if (!trouble.isEmpty() && !why.contains(trouble))
        why << trouble;
    why << neither();
    return end(DumpResult::RamState::Unknown, why, outcome);
}

} // namespace

DumpResult run_save_restore(const WorkerIo &io, const DumpRequest &request, SavePlan plan) {
    RestoreRun run(io, request, std::move(plan));
    if (!run.checkRequest())
        return run.result;
    DeviceRun device(io.cancel);
    io.enter(WriteStage::Backup);
    if (run.readTwice(kCanceledUntouched) && run.sameSize() && run.compare() && run.saveBackup())
        run.writeStages();
    else if (run.result.outcome == DumpResult::Outcome::Failed)
        run.also(io.tr("Nothing was written to the cartridge."));
    return run.result;
}

QString backup_name(const QString &input, const QDateTime &when) {
    const QFileInfo file(input);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(".backup-") +
                               when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) +
                               QStringLiteral(".sav"));
}

const char *restore_backup_in_progress() noexcept {
    return writing.load() ? pendingBackup : nullptr;
}

} // namespace pantograb
