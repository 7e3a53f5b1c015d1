// What each job is asked to do, one type per job: the window and the command line build a
// request, the job's worker holds it, and the run copies it into its result as it was asked.
// An Info run needs nothing but its console, which its worker class is; a Verify needs no reader
// and no worker (the command line's verify verb runs it).
#pragma once

#include <QString>

namespace pantograb {

// A Dump: the cartridge's ROM read into an image file.
struct DumpRequest {
    // When the cartridge is read a second time and the two reads compared: `Auto` when the
    // first read is not verified by its SHA-1, `Always`, or `Never`. A blank image (every byte
    // the same) is read once whatever this says.
    enum class Confirm { Auto, Always, Never };

    int console = 0; // the console code
    int romSize = 0; // bytes, as chosen in the panel or given on the command line
    int type = 0;    // the cartridge-type value, for the consoles whose row takes one
    // The image file, or a folder in which the run names it (DumpResult::savedAs).
    QString output;
    Confirm confirm = Confirm::Auto;
    bool report = true; // a report is saved beside the image
};

// The board whose save RAM a save job reaches, from which the console's save plan is made: the
// panel's cartridge type, RAM type and RAM size (bytes; 0 when none was asked for), and the ROM
// size (MD: a RAM shows only past the ROM).
struct SaveBoard {
    int console = 0;
    int romSize = 0;
    int type = 0;
    int ramType = 0;
    int ramSize = 0;
};

// A ReadSave: the save RAM backed up to `output`, a file or a folder in which the run names it.
struct ReadSaveRequest : SaveBoard {
    QString output{};
    bool report = true; // a report is saved beside the file
};

// A WriteSave: the save file `input` written into the save RAM. The RAM's backup goes to
// `output`, or when that is empty beside the input as "<stem>.backup-<UTC date and time>.sav".
struct WriteSaveRequest : SaveBoard {
    QString input{};
    QString output{};
};

// A Verify: an image already on disk checked as a dump checks the image it saved.
struct VerifyRequest {
    int console = 0;
    QString file{};
    bool report = false; // the image's report is saved beside it
};

} // namespace pantograb
