/*
 * Loads the folder's known-dump lists and those named with --dat, printing any load warnings, then
 * prints the lists' description. Only an empty --dat fails; otherwise run returns 0.
 */
#include "lists.h"

#include "known_lists.h"

namespace pantograb::cli {

namespace {

bool parse(const VerbInput &input, ListsArguments &arguments, QString &error) {
    return read_dat_files(input.given, arguments.datFiles, error);
}

// Needs no reader.
int run(const ListsArguments &arguments) {
    load_lists(arguments.datFiles);
    for (const QString &line : known_lists_description(loaded_known_lists(), known_lists_folder()))
        print_line(line);
    return 0;
}

} // namespace

VerbRow lists_verb() {
    return verb_row<ListsArguments>("lists", Operands::None, {Option::Dat}, {}, parse, run);
}

} // namespace pantograb::cli
