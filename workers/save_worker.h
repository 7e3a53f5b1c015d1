// The Save-RAM worker: one class for every console, run with the console's save plan.
#pragma once

#include "save_backup.h"
#include "save_restore.h"
#include "worker_base.h"

// Backs up the cartridge's save RAM to fileName, with the panel's RAM type and RAM size (and,
// for the consoles whose row takes one, the cartridge type).
class saveRamThread : public pantograb::WorkerBase {
    Q_OBJECT
public:
    // The console's plan for a request, from its row (console_workers.h).
    pantograb::SavePlan (*planFor)(const pantograb::DumpRequest &request) = nullptr;

private:
    void run() override;
};

// Writes the save file `request.input` back into the cartridge's save RAM, after a backup of
// the RAM (save_restore.h), with the same settings as a backup.
class writeRamThread : public pantograb::WorkerBase {
    Q_OBJECT
public:
    pantograb::SavePlan (*planFor)(const pantograb::DumpRequest &request) = nullptr;

private:
    void run() override;
};
