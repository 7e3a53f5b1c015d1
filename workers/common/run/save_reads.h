// The stage a save backup and a save restore share: the save RAM read twice, under the claim
// of the reader, and the two reads compared. A restore takes its backup with it before it
// writes anything.
//
// Thread use: the worker's own thread, inside run().
#pragma once

#include "device_link.h"
#include "file_run.h"
#include "save_backup.h"

#include <algorithm>
#include <cstdint>

namespace pantograb {

struct SaveReads : FileRun {
    // What the reads learn of the save RAM: the part of the run's own result that says so.
    SaveFacts &ram;
    // The request's RAM size (0 when none was asked for).
    const std::uint32_t requestedSize;
    SavePlan plan;
    AlignedBuffer reads[2];
    // The bar covers `barParts` times the RAM's size; the two reads are its first two parts.
    std::uint32_t barParts = 2;

    SaveReads(const WorkerIo &io, RunResult &shared, SaveFacts &ram, const SaveBoard &board, QString output,
              SavePlan plan)
        : FileRun(io, shared, std::move(output))
        , ram(ram)
        , requestedSize(static_cast<std::uint32_t>(std::max(board.ramSize, 0)))
        , plan(std::move(plan)) {}

    int barMax() const { return static_cast<int>(barParts * plan.size); }

    // The line of the plan's refusal, with what it refuses.
    QString refusalLine() const { return refusal_line(plan, plan.refusal); }

    std::uint32_t requested() const { return requestedSize; }

    // Why the plan's size cannot be read, or empty when it can: the one size check, made
    // before the device is taken and again after a measure step changed the plan.
    QString sizeProblem() const;

    // Claims the reader, shows the RAM, reads it twice and hides it again, whatever happened
    // in between. A cancel ends the run with `canceledLine` (QT_TR_NOOP).
    bool readTwice(const char *canceledLine);

    // One pass of the RAM into `destination`; the bar stands at `barStart` + the bytes read.
    UnitPass passInto(std::uint8_t *destination, std::uint32_t barStart) const;

    // The two reads must agree byte for byte: a weak battery or a loose contact shows here.
    bool compare();

    // Saves the reads at `target`: the RAM's bytes as decide_save_size keeps them, then the
    // clock's footer when the cartridge has a clock; records the file's size and its source,
    // sums and blank byte. A cancel or a failure ends the run (FileRun::save).
    bool saveReads(const SaveTarget &target, const char *canceledLine);

    // Records in the result the bytes of the RAM in which `a` and `b` differ in the bits
    // `bits`, and returns how many; differingText() names the first of them ("0x10, 0x1fff").
    int countDifferences(const std::uint8_t *a, const std::uint8_t *b, std::uint8_t bits);
    QString differingText() const;

    // The first of the two reads, once they agreed.
    const std::uint8_t *save() const { return reads[0].data(); }

private:
    // After the select commands: what the cartridge says of its save, and the bytes to read;
    // `reason` says why the reads cannot start.
    void prepare(CartridgeLink &link, QStringList &reason);
    // The clock's registers, after the RAM and before it is hidden again.
    void readClock(CartridgeLink &link, QStringList &reason);
    bool allocate();
};

// The warning of a save whose bytes are all 0x00 or all 0xFF: none when they are not.
QStringList blank_save_lines(const WorkerIo &io, const SaveFacts &result);

} // namespace pantograb
