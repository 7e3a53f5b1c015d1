#include "verify.h"

#include "console_workers.h"
#include "known_lists.h"
#include "verify_file.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, VerifyArguments &arguments, QString &error) {
    arguments.console = input.console;
    arguments.imageFile = input.file;
    arguments.writeReport = input.given.has(Option::Report);
    return read_dat_files(input.given, arguments.datFiles, error);
}

// Needs no reader.
int run(const VerifyArguments &arguments) {
    load_lists(arguments.datFiles);
    VerifyRules rules = console_workers(arguments.console->code)->verify;
    rules.lists = &loaded_known_lists();
    return verify_file(arguments.imageFile, arguments.console->code, rules, arguments.writeReport);
}

} // namespace

VerbRow verify_verb() {
    return verb_row<VerifyArguments>("verify", Operands::ConsoleAndFile, {Option::Report, Option::Dat}, {},
                                     parse, run);
}

} // namespace pantograb::cli
