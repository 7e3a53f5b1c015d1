// The text report saved beside every image: what a collector keeps of a dump, and what the
// lists of preserved dumps ask for when one is submitted. One "Key: value" line each, UTF-8;
// the keys are English and never translated, so that tools can read them.
#pragma once

#include "results.h"
#include "worker_io.h"

#include <QDateTime>
#include <QString>

namespace pantograb {

// "game.gba" gives "game.gba.txt".
QString report_file_name(const QString &imageFile);

// The report of a saved image, made at `when`. The reader and the settings say "none" when
// the result has none (an image verified from disk).
QString report_text(const DumpResult &result, const QDateTime &when);

// The report of a saved image (result.savedAs) as it is written, made now.
QByteArray report_bytes(const DumpResult &result);

// Saves the report of `result` beside its image (savedAs) the way images are saved, without
// following a symbolic link at its name. Returns why it could not be written, else empty. A
// cancel request no longer stops it: the image is saved.
QString write_report(const WorkerIo &io, const DumpResult &result);

// The report of a saved save-RAM backup, made at `when`: the console, the board, the RAM's
// size and where it came from, the two reads, the sums and the clock the file carries.
QString save_report_text(const ReadSaveResult &result, const QDateTime &when);
// Saves it beside the backup, as write_report does.
QString write_save_report(const WorkerIo &io, const ReadSaveResult &result);

// A clock's registers as the log and the report show them: "day 300, 05:06:07, registers 07
// 06 05 2c 01" and ", halted" or ", day counter overflowed" where the day-high register says so.
QString clock_text(const SaveClock &clock, Words words);

} // namespace pantograb
