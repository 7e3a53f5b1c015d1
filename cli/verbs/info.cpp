/*
 * Runs Info for the console operand through Session::runInfo inside run_on_reader. parse only
 * keeps the console the parser already read, so it never fails.
 */
#include "info.h"

#include "session.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, InfoArguments &arguments, QString &) {
    arguments.console = input.console;
    return true;
}

int run(const InfoArguments &arguments) {
    return run_on_reader([&arguments](Session &session) { return session.runInfo(*arguments.console); });
}

} // namespace

VerbRow info_verb() {
    return verb_row<InfoArguments>("info", Operands::Console,
                                   {Option::Device, Option::Record, Option::RecordData}, {}, parse, run);
}

} // namespace pantograb::cli
