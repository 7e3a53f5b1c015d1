/*
 * Looks up a console by its exact command-line name, first match in kConsoles order, and joins all
 * those names with commas for messages.
 */
#include "consoles.h"

#include <QStringList>

namespace pantograb::cli {

const ConsoleEntry *cli_console(const QString &name) {
    for (const ConsoleEntry &console : kConsoles) {
        if (name == QLatin1String(console.cliName))
            return &console;
    }
    return nullptr;
}

QString cli_console_names() {
    QStringList names;
    for (const ConsoleEntry &console : kConsoles)
        names << QLatin1String(console.cliName);
    return names.join(QStringLiteral(", "));
}

} // namespace pantograb::cli
