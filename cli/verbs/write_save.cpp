/*
 * Fills a WriteSaveRequest from --input, --backup and the save board's options, and runs it
 * through Session::runRestore inside run_on_reader. --backup goes into the request's output. Only
 * --input is required.
 */
#include "write_save.h"

#include "session.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, WriteSaveArguments &arguments, QString &error) {
    arguments.request.input = input.given.value(Option::Input);
    arguments.request.output = input.given.value(Option::Backup);
    return read_save_board(input, arguments.request, error);
}

int run(const WriteSaveArguments &arguments) {
    return run_on_reader([&arguments](Session &session) { return session.runRestore(arguments.request); });
}

} // namespace

VerbRow write_save_verb() {
    using O = Option;
    return verb_row<WriteSaveArguments>(
        "write-save", Operands::Console,
        {O::Device, O::RamSize, O::Type, O::Input, O::Backup, O::Record, O::RecordData}, {O::Input}, parse,
        run);
}

} // namespace pantograb::cli
