/*
 * Checks an image file on disk without the reader. parse packs the console, the file and --report
 * into a VerifyRequest. run loads the known-dump lists before building the rules.
 */
#include "verify.h"

#include "console_workers.h"
#include "known_lists.h"
#include "verify_file.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, VerifyArguments &arguments, QString &error) {
    arguments.request = {input.console->code, input.file, input.given.has(Option::Report)};
    return read_dat_files(input.given, arguments.datFiles, error);
}

// Needs no reader.
int run(const VerifyArguments &arguments) {
    load_lists(arguments.datFiles);
    // A copy, so the loaded lists are attached without changing the console's own rules.
    VerifyRules rules = console_workers(arguments.request.console)->verify;
    rules.lists = &loaded_known_lists();
    return show_verify(run_verify(arguments.request, rules));
}

} // namespace

VerbRow verify_verb() {
    return verb_row<VerifyArguments>("verify", Operands::ConsoleAndFile, {Option::Report, Option::Dat}, {},
                                     parse, run);
}

} // namespace pantograb::cli
