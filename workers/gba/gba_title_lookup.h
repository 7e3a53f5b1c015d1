// The Game Boy Advance title database as the Info worker uses it: every row whose serial
// text carries the cartridge's game code is reported, in table order.
#pragma once

#include "gba_titles.h"
#include "settings_host.h"
#include "worker_io.h"

#include <QString>

#include <string_view>
#include <vector>

namespace pantograb::gba {

// What a row's save-type text stands for: the RAM-type option value (0 NONE, 1 SRAM,
// 2 FLASH, 3 EEP) and the save size in bytes.
struct SaveMemory {
    int type;
    int bytes;
};
SaveMemory save_memory(std::u16string_view saveType);

// The rows whose serial text contains `code` (case-sensitive), in table order. An empty
// code names no cartridge and finds nothing.
std::vector<const GbaTitleRecord *> titles_with_code(const QString &code);

// Logs one block per row carrying `code` and asks the panel to select that row's ROM size,
// save size and save type, so the last row's values stay. When no row gave a ROM size,
// asks the user to set one.
void report_titles(const WorkerIo &io, const QString &code, SettingsHost *host);

} // namespace pantograb::gba
