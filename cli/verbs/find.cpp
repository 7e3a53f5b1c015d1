#include "find.h"

#include "device_link.h"
#include "device_run.h"

#include <QFile>

#include <cstdio>

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &, FindArguments &, QString &) {
    return true;
}

int run(const FindArguments &) {
    if (!find_device(std::string())) {
        WorkerIo io;
        io.event = [](const LogEvent &event) { std::puts(event.signalText().toUtf8().constData()); };
        say_no_reader(io);
        return 1;
    }
    // A mount point is named after the drive's label, which the drive chooses.
    print_line(QFile::decodeName(QByteArray::fromStdString(device_root())));
    return 0;
}

} // namespace

VerbRow find_verb() {
    return verb_row<FindArguments>("find", Operands::None, {Option::Device}, {}, parse, run);
}

} // namespace pantograb::cli
