#include "dump.h"

#include "crc32.h"
#include "device_link.h"
#include "device_run.h"

#include <QElapsedTimer>
#include <QSaveFile>

#include <algorithm>

namespace pantograb {

bool save_image(const QString &fileName, const std::uint8_t *data, std::size_t length) {
    if (fileName.isEmpty())
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::size_t done = 0;
    while (done < length) {
        const qint64 n =
            file.write(reinterpret_cast<const char *>(data + done), static_cast<qint64>(length - done));
        if (n <= 0) {
            file.cancelWriting();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return file.commit();
}

bool open_dump(const WorkerIo &io) {
    if (find_device(remembered_device()))
        return true;
    io.say("Can not open dump device.");
    fail_dump(io);
    return false;
}

void fail_dump(const WorkerIo &io) {
    io.progress(1, 1);
    io.outcome(0);
}

void run_dump(const WorkerIo &io, const QString &fileName, int romSize, const DumpPlan &plan) {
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

    if (!save_image(fileName, image.data(), size)) {
        io.log(io.tr("Save file error.") + fileName);
        fail_dump(io);
        return;
    }
    io.log(io.tr("Save file success.") + fileName);
    io.log(io.tr("File CRC: 0x") + QString::number(crc32(image.data(), size), 16));
    const double seconds = double(readNs) / 1e9;
    io.log(io.tr("Read %1 bytes in %2 s (%3 MB/s).")
               .arg(romSize)
               .arg(seconds, 0, 'f', 2)
               .arg(double(size) / seconds / 1e6, 0, 'f', 2));
    io.progress(1, 1);
    io.outcome(1);
}

} // namespace pantograb
