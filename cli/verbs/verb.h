// A verb of the command line: its row in the one table of verbs (verb_rows), from which the
// parser and the usage text are made, and what the verbs share to read their options and run.
// Each verb keeps its row, its arguments, its parse and its run in a file of its own here.
#pragma once

#include "options.h"
#include "results.h"

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <vector>

namespace pantograb::cli {

class Session;

// What a verb takes after its name.
enum class Operands { None, Console, ConsoleAndFile };

// What the parser hands a verb: its operands, read as its row says, and its options.
struct VerbInput {
    const ConsoleEntry *console = nullptr; // with Operands::Console and ConsoleAndFile
    QString file;                          // with Operands::ConsoleAndFile
    const Given &given;
};

struct VerbRow {
    const char *name;
    Operands operands;
    std::vector<Option> options; // in the order the usage text gives them
    std::vector<Option> required;
    // Reads the verb's own arguments from `input` into `arguments`; false on a usage error,
    // with `error` saying why. Asked after the required options and --device were checked.
    std::function<bool(const VerbInput &input, std::any &arguments, QString &error)> parse;
    // Runs the verb on what parse read; returns the exit status.
    std::function<int(const std::any &arguments)> run;
};

// A row whose parse and run work on the verb's own type of arguments.
template <class Arguments>
VerbRow verb_row(const char *name, Operands operands, std::vector<Option> options,
                 std::vector<Option> required, bool (*parse)(const VerbInput &, Arguments &, QString &),
                 int (*run)(const Arguments &)) {
    return {name,
            operands,
            std::move(options),
            std::move(required),
            [parse](const VerbInput &input, std::any &arguments, QString &error) {
                Arguments own;
                if (!parse(input, own, error))
                    return false;
                arguments = std::move(own);
                return true;
            },
            [run](const std::any &arguments) { return run(std::any_cast<const Arguments &>(arguments)); }};
}

// The verbs, in the order the usage text gives them.
const std::vector<VerbRow> &verb_rows();

// --dat, given any number of times; an empty one is a usage error.
bool read_dat_files(const Given &given, QStringList &files, QString &error);

// read-save and write-save: the save RAM's size and the value of --type, from the list the
// console's row names for a save.
bool read_save_board(const VerbInput &input, SaveBoard &request, QString &error);

// A line on stdout, its controls shown.
void print_line(const QString &line);

// Loads the known-dump lists, the folder's and then `datFiles`, printing what went wrong.
void load_lists(const QStringList &datFiles);

// Runs `work` with a session in a child process (run_apart): a read the reader never answers
// must not keep the program.
int run_on_reader(const std::function<int(Session &)> &work);

} // namespace pantograb::cli
