/*
 * Helpers the verbs share: reading --dat and a save board's options, printing lines with their
 * controls shown, and loading the known-dump lists. It also runs a Session apart, with a progress
 * bar only when stderr is a terminal.
 */
#include "verb.h"

#include "known_lists.h"
#include "log_text.h"
#include "run_apart.h"
#include "session.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define PANTOGRAB_ISATTY(f) _isatty(_fileno(f))
#else
#include <unistd.h>
#define PANTOGRAB_ISATTY(f) isatty(fileno(f))
#endif

namespace pantograb::cli {

bool read_dat_files(const Given &given, QStringList &files, QString &error) {
    files = given.values(Option::Dat);
    // An empty entry, such as --dat given no file, fails the whole option.
    if (files.contains(QString())) {
        error = QStringLiteral("%1 needs a file.").arg(dashed(Option::Dat));
        return false;
    }
    return true;
}

bool read_save_board(const VerbInput &input, SaveBoard &request, QString &error) {
    const ConsoleEntry &console = *input.console;
    request.console = console.code;
    int type = 0;
    // Both values are read before the type may be dropped, so a bad --type is still a usage error.
    if (!table_value(input.given, Option::RamSize, console, SettingsList::RamSize, request.ramSize, error) ||
        !table_value(input.given, Option::Type, console, console.saveTypeList, type, error))
        return false;
    // A RAM type always goes on; a cartridge type only for the consoles whose row takes one.
    if (console.saveTypeList == SettingsList::RamType)
        request.ramType = type;
    else
        request.type = console.takesType ? type : 0;
    return true;
}

void print_line(const QString &line) {
    std::puts(shown_line(line).toUtf8().constData());
}

void load_lists(const QStringList &datFiles) {
    for (const QString &warning : load_known_lists(datFiles))
        print_line(warning);
}

int run_on_reader(const std::function<int(Session &)> &work) {
    return run_apart([&work] {
        Session session(PANTOGRAB_ISATTY(stderr));
        return work(session);
    });
}

} // namespace pantograb::cli
