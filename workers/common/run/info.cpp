/*
 * Runs an Info pass: it clears the previous title, holds the device, claims it and logs its lines.
 * It then runs the console's select and one block read, and lets the console's report log the
 * findings. open_info and the two say_ helpers give the shared log lines that Info workers use.
 */
#include "info.h"

#include "device_link.h"
#include "device_run.h"

namespace pantograb {

void run_info(const WorkerIo &io, InfoFindings &found, const InfoPlan &plan) {
    // A cartridge that names no title leaves none from the one before, nor its extension.
    found.title(QString());
    found.extension(QString());
    // Held until the function returns, so the device stays with this run through the report's
    // probes.
    DeviceRun device(io.cancel, io.recorder);
    if (!open_info(io) || (plan.checkDevice && !plan.checkDevice(io)))
        return;
    CartridgeLink link(io);
    // Info reads in short probes, one after another: a cancel ends the run at the next.
    link.stopWhenCanceled();
    AlignedBuffer block(plan.block);
    if ((plan.select && !plan.select(link)) ||
        (plan.block > 0 && (!block || !plan.read(link, block.data(), 0, plan.block)))) {
        io.log(link.failed() ? link.failure()
                             : io.tr("Not enough memory for an image of %1 bytes.").arg(plan.block));
        return;
    }
    plan.report(io, found, block.data(), link);
    // The report stops at a failed probe without logging it, so the failure is logged here, after
    // what the report said.
    if (link.failed())
        io.log(link.failure());
}

bool open_info(const WorkerIo &io) {
    const ReaderClaim claim = claim_reader(io);
    if (claim != ReaderClaim::Claimed) {
        if (claim == ReaderClaim::NoDevice)
            say_no_reader(io);
        return false;
    }
    io.say("--Device information--");
    io.log(io.tr("Driver label: ") + QString::fromUtf8(volume_label().c_str()));
    io.log(io.tr("Device firmware: ") + QString::fromUtf8(device_info().c_str()));
    io.blankRow();
    return true;
}

void say_not_identified(const WorkerIo &io) {
    io.say("Can not auto detect cartridge information");
    io.say("Please set ROM SIZE by yourself to dump the ROM");
    io.blankRow();
}

void say_logo_missing(const WorkerIo &io, const char *logoLine) {
    io.say(logoLine);
    io.say("Maybe it's not a standard cartridge.");
    io.blankRow();
}

} // namespace pantograb
