// The ReadSave and WriteSave jobs' workers: one class each for every console, run with the
// console's save plan.
#pragma once

#include "save_backup.h"
#include "save_restore.h"
#include "worker_base.h"

// Backs up the cartridge's save RAM to `request.output`, with the panel's RAM type and RAM
// size (and, for the consoles whose row takes one, the cartridge type).
class saveRamThread : public pantograb::WorkerBase {
    Q_OBJECT
public:
    pantograb::ReadSaveRequest request;
    // The console's plan for a board, from its row (console_workers.h).
    pantograb::SavePlan (*planFor)(const pantograb::SaveBoard &board) = nullptr;

    const pantograb::ReadSaveResult &result() const { return result_; }

signals:
    void ended(pantograb::ReadSaveResult result);

private:
    void run() override;
    pantograb::ReadSaveResult result_;
};

// Writes the save file `request.input` back into the cartridge's save RAM, after a backup of
// the RAM (save_restore.h), with the same settings as a backup.
class writeRamThread : public pantograb::WorkerBase {
    Q_OBJECT
public:
    pantograb::WriteSaveRequest request;
    pantograb::SavePlan (*planFor)(const pantograb::SaveBoard &board) = nullptr;

    const pantograb::WriteSaveResult &result() const { return result_; }

signals:
    void ended(pantograb::WriteSaveResult result);

private:
    void run() override;
    pantograb::WriteSaveResult result_;
};
