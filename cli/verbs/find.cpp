/*
 * Looks for the reader's drive in this process, without run_on_reader, and prints its root or why
 * there is none. When a record path was set, the search and its outcome go into a run record as
 * well.
 */
#include "find.h"

#include "device_link.h"
#include "device_run.h"
#include "session.h"

#include <QFile>

#include <cstdio>

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &, FindArguments &, QString &) {
    return true;
}

int find(RunRecord *record) {
    if (!find_device(std::string())) {
        WorkerIo io;
        // Each line of the no-reader message is printed and, when recording, copied into the
        // record.
        io.event = [record](const LogEvent &event) {
            std::puts(event.signalText().toUtf8().constData());
            if (record)
                record->logged(event);
        };
        say_no_reader(io);
        return 1;
    }
    // A mount point is named after the drive's label, which the drive chooses.
    print_line(QFile::decodeName(QByteArray::fromStdString(device_root())));
    return 0;
}

int run(const FindArguments &) {
    const RecordSetup &setup = Session::recordSetup();
    if (setup.path.isEmpty())
        return find(nullptr);
    RunRecord record;
    QString problem;
    if (!record.open(setup, problem)) {
        print_line(QStringLiteral("The record cannot be written to %1: %2").arg(setup.path, problem));
        return 1;
    }
    // The recorder is set only around the search, so nothing else lands in this record.
    set_device_recorder(&record);
    const int status = find(&record);
    set_device_recorder(nullptr);
    record.foundDrive(status == 0, QFile::decodeName(QByteArray::fromStdString(device_root())));
    // A record that fails to close makes even a found drive end with 1.
    return record.close() ? status : 1;
}

} // namespace

VerbRow find_verb() {
    return verb_row<FindArguments>("find", Operands::None,
                                   {Option::Device, Option::Record, Option::RecordData}, {}, parse, run);
}

} // namespace pantograb::cli
