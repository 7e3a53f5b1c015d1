/*
 * For read-save, takes --output and the save board's options and runs the backup through
 * Session::runSave inside run_on_reader. The row makes --output required, so parse takes its value
 * without checking it.
 */
#include "read_save.h"

#include "session.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, ReadSaveArguments &arguments, QString &error) {
    arguments.request.output = input.given.value(Option::Output);
    return read_save_board(input, arguments.request, error);
}

int run(const ReadSaveArguments &arguments) {
    return run_on_reader([&arguments](Session &session) { return session.runSave(arguments.request); });
}

} // namespace

VerbRow read_save_verb() {
    return verb_row<ReadSaveArguments>(
        "read-save", Operands::Console,
        {Option::Device, Option::RamSize, Option::Type, Option::Output, Option::Record, Option::RecordData},
        {Option::Output}, parse, run);
}

} // namespace pantograb::cli
