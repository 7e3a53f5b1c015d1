// pantograb-cli: identifies and dumps cartridges without the window.
#include "arguments.h"
#include "console_workers.h"
#include "device_link.h"
#include "device_run.h"
#include "known_lists.h"
#include "log_text.h"
#include "run_apart.h"
#include "session.h"
#include "verify_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define PANTOGRAB_ISATTY(f) _isatty(_fileno(f))
#else
#include <unistd.h>
#define PANTOGRAB_ISATTY(f) isatty(fileno(f))
#endif

using namespace pantograb::cli;

namespace {

void print_line(const QString &line) {
    std::puts(pantograb::shown_line(line).toUtf8().constData());
}

// The verbs that need no reader: lists and verify (after the lists are loaded).
int run_without_reader(const Arguments &request) {
    if (request.action == Action::Lists) {
        for (const QString &line : pantograb::known_lists_description(pantograb::loaded_known_lists(),
                                                                      pantograb::known_lists_folder()))
            print_line(line);
        return 0;
    }
    pantograb::VerifyRules rules = pantograb::console_workers(request.console->code)->verify;
    rules.lists = &pantograb::loaded_known_lists();
    return verify_file(request.imageFile, request.console->code, rules, request.writeReport);
}

// find: prints the reader's drive, or why there is none.
int run_find() {
    if (!pantograb::find_device(std::string())) {
        pantograb::WorkerIo io;
        io.event = [](const pantograb::LogEvent &event) {
            std::puts(event.signalText().toUtf8().constData());
        };
        pantograb::say_no_reader(io);
        return 1;
    }
    // A mount point is named after the drive's label, which the drive chooses.
    print_line(QFile::decodeName(QByteArray::fromStdString(pantograb::device_root())));
    return 0;
}

// info, dump, read-save and write-save, in a child process: a read the reader never answers must not keep
// the program.
int run_on_reader(const Arguments &request) {
    return run_apart([&request] {
        Session session(PANTOGRAB_ISATTY(stderr));
        if (request.action == Action::Info)
            return session.runInfo(*request.console);
        if (request.action == Action::ReadSave)
            return session.runSave(request.request);
        if (request.action == Action::WriteSave)
            return session.runRestore(request.request);
        return session.runDump(request.request, request.requireVerified);
    });
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The window's name, so that both find the known-dump lists in the same folder.
    QCoreApplication::setApplicationName(QStringLiteral("pantograb"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    Arguments request;
    QString error;
    if (!parse_arguments(arguments, request, error)) {
        std::fprintf(stderr, "pantograb-cli: %s\nTry 'pantograb-cli --help'.\n",
                     pantograb::shown_line(error).toUtf8().constData());
        return 2;
    }
    switch (request.action) {
    case Action::Help:
        std::fputs(usage_text().toUtf8().constData(), stdout);
        return 0;
    case Action::Version:
        std::puts("pantograb-cli " PANTOGRAB_VERSION);
        return 0;
    case Action::Verify:
    case Action::Dump:
    case Action::Lists:
        for (const QString &warning : pantograb::load_known_lists(request.datFiles))
            print_line(warning);
        break;
    default:
        break;
    }
    if (request.action == Action::Lists || request.action == Action::Verify)
        return run_without_reader(request);
    if (request.deviceGiven)
        pantograb::set_device_root(QFile::encodeName(request.device).toStdString());
    return request.action == Action::Find ? run_find() : run_on_reader(request);
}
