// The Info skeleton that every Info worker runs: the device lock, the opening with the
// device lines, the select commands, one read of the block that identifies the
// cartridge, and the console's report of it. A run that cannot read the block says where
// and reports nothing, so that no cartridge is named from bytes that never arrived.
//
// A console hands in what differs as an InfoPlan.
#pragma once

#include "cartridge_link.h"
#include "info_findings.h"
#include "worker_io.h"

#include <cstdint>
#include <functional>

namespace pantograb {

struct InfoPlan {
    // Bytes read from cartridge offset 0 through `read`; 0 reads nothing.
    std::uint32_t block = 0;
    SelectStep select;
    ReadRoutine read;
    // Logs what the block says and asks the host's settings panel for its selections. Where
    // the block leaves the ROM size open, a report may probe the cartridge further through
    // `link`; when such a read fails it stops, and the run logs the failure.
    std::function<void(const WorkerIo &io, InfoFindings &found, const std::uint8_t *block,
                       CartridgeLink &link)>
        report;
    // May be empty: every device serves the console.
    DeviceCheck checkDevice = {};
};

// One whole Info run; it holds the device for its length.
void run_info(const WorkerIo &io, InfoFindings &found, const InfoPlan &plan);

// The opening of every Info run: finds the reader, claims it (claim_reader) and logs the
// device lines; or logs the no-reader lines (say_no_reader) or why the wait ended, and
// returns false.
bool open_info(const WorkerIo &io);

// The three lines of an Info run that found no size for the cartridge.
void say_not_identified(const WorkerIo &io);

// The warning of a header without the boot logo: `logoLine`, then that the cartridge may not
// be a standard one, then an empty line. The caller marks `logoLine` with QT_TR_NOOP, so that
// the catalogue lists it.
void say_logo_missing(const WorkerIo &io, const char *logoLine);

} // namespace pantograb
