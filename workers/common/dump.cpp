#include "dump.h"

#include "device_link.h"
#include "device_run.h"
#include "safe_save.h"
#include "verify.h"

#include <QElapsedTimer>
#include <QFileInfo>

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
    return folder_problem(io, fileName);
}

SaveResult save_image(const WorkerIo &io, const QString &fileName, const std::uint8_t *data,
                      std::size_t length, QString &reason) {
    // The path may have changed during the reads; opening the save asks the folder again.
    reason = target_problem(io, fileName);
    if (!reason.isEmpty())
        return SaveResult::Failed;
    return save_file_safely(io, fileName, data, length, reason);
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

void fail_dump(const WorkerIo &io) {
    io.progress(1, 1);
    io.outcome(0);
}

void run_dump(const WorkerIo &io, const QString &fileName, int romSize, const DumpPlan &plan) {
    // A save that cannot succeed fails before the device is taken and the cartridge read.
    const QString problem = output_problem(io, fileName);
    if (!problem.isEmpty()) {
        io.log(io.tr("Save file error.") + fileName);
        io.log(problem);
        fail_dump(io);
        return;
    }
    DeviceRun device(io.cancel);
    if (!open_dump(io))
        return;
    if (plan.checkDevice && !plan.checkDevice(io)) {
        fail_dump(io);
        return;
    }
    if (romSize <= 0 || plan.unit == 0) {
        io.log(io.tr("Invalid ROM size: %1 bytes.").arg(romSize));
        fail_dump(io);
        return;
    }
    if (!plan.readUnit) {
        io.log(plan.unknownType);
        fail_dump(io);
        return;
    }
    const auto size = static_cast<std::uint32_t>(romSize);
    const std::uint32_t extent = std::max(size, plan.extent);
    AlignedBuffer image(extent, plan.unit);
    if (!image) {
        io.log(io.tr("Not enough memory for an image of %1 bytes.").arg(extent));
        fail_dump(io);
        return;
    }
    io.progress(1, romSize);

    QElapsedTimer reading;
    reading.start();
    CartridgeLink link(io);
    if (plan.select && !plan.select(link)) {
        io.log(link.failure());
        fail_dump(io);
        return;
    }
    for (std::uint32_t offset = 0; offset < extent; offset += plan.unit) {
        const std::uint32_t length = std::min(plan.unit, extent - offset);
        if (!plan.readUnit(link, image.data() + offset, offset, length)) {
            io.log(link.failed() ? link.failure()
                                 : io.tr("Can not read the cartridge at offset 0x%1.").arg(offset, 0, 16));
            io.say("No file was written.");
            fail_dump(io);
            return;
        }
        const std::uint32_t value = plan.progress == DumpPlan::Progress::UnitStart ? offset : offset + length;
        io.progress(static_cast<int>(value), romSize);
        if (io.cancelRequested()) {
            io.say("Dump canceled; no file was written.");
            fail_dump(io);
            return;
        }
    }

    const qint64 readNs = std::max<qint64>(reading.nsecsElapsed(), 1);

    // The image is summed and checked on a thread of its own while the save writes and syncs;
    // both only read it. Hashing during the reads would compete with the link for the
    // processor, which cost a fast drive more time than the hashing itself.
    struct Checked {
        ImageDigest sums;
        Verification verification;
    };
    const auto check = [&image, size, &io] {
        Checked checked;
        checked.sums = digest_image(image.data(), size, prefix_sizes(io.verify, size));
        checked.verification = verify_image(image.data(), size, checked.sums, io.verify);
        return checked;
    };
    std::future<Checked> checking;
    try {
        checking = std::async(std::launch::async, check);
    } catch (const std::system_error &) {
        // No thread to be had: the checks run after the save instead.
        checking = std::async(std::launch::deferred, check);
    }

    QString reason;
    switch (save_image(io, fileName, image.data(), size, reason)) {
    case SaveResult::Saved:
        break;
    case SaveResult::Canceled:
        io.say("Dump canceled; no file was written.");
        fail_dump(io);
        return;
    case SaveResult::Failed:
        io.log(io.tr("Save file error.") + fileName);
        io.log(reason);
        fail_dump(io);
        return;
    }
    const Checked checked = checking.get();
    const Verification &verification = checked.verification;
    io.log(io.tr("Save file success.") + fileName);
    io.log(io.tr("File CRC: 0x") + QString::number(checked.sums.crc, 16));
    for (const QString &line : verification_lines(verification))
        io.log(line);
    if (io.verdict)
        io.verdict(static_cast<int>(verification.standing()), verification_summary(verification));
    const double seconds = double(readNs) / 1e9;
    io.log(io.tr("Read %1 bytes in %2 s (%3 MB/s).")
               .arg(romSize)
               .arg(seconds, 0, 'f', 2)
               .arg(double(size) / seconds / 1e6, 0, 'f', 2));
    io.progress(1, 1);
    io.outcome(1);
}

} // namespace pantograb
