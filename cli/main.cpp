// pantograb-cli: identifies and dumps cartridges without the window.
#include "arguments.h"
#include "console_workers.h"
#include "device_link.h"
#include "known_lists.h"
#include "log_text.h"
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

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The window's name, so that both find the known-dump lists in the same folder.
    QCoreApplication::setApplicationName(QStringLiteral("pantograb"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    Arguments request;
    QString error;
    if (!parse_arguments(arguments, request, error)) {
        std::fprintf(stderr, "pantograb-cli: %s\nTry 'pantograb-cli --help'.\n", error.toUtf8().constData());
        return 2;
    }
    if (request.action == Arguments::Action::Help) {
        std::fputs(usage_text().toUtf8().constData(), stdout);
        return 0;
    }
    if (request.action == Arguments::Action::Verify || request.action == Arguments::Action::Dump ||
        request.action == Arguments::Action::Lists) {
        for (const QString &warning : pantograb::load_known_lists(request.datFiles))
            std::puts(pantograb::shown_line(warning).toUtf8().constData());
    }
    if (request.action == Arguments::Action::Lists) {
        for (const QString &line : pantograb::known_lists_description(pantograb::loaded_known_lists(),
                                                                      pantograb::known_lists_folder()))
            std::puts(pantograb::shown_line(line).toUtf8().constData());
        return 0;
    }
    if (request.action == Arguments::Action::Verify) {
        pantograb::VerifyRules rules = pantograb::console_workers(request.console->code)->verify;
        rules.lists = &pantograb::loaded_known_lists();
        return verify_file(request.imageFile, rules);
    }
    if (request.deviceGiven)
        pantograb::set_device_root(QFile::encodeName(request.device).toStdString());

    if (request.action == Arguments::Action::Find) {
        if (!pantograb::find_device(std::string())) {
            std::puts("Can not open dump device.");
            return 1;
        }
        std::printf("%s\n", pantograb::device_root().c_str());
        return 0;
    }

    Session session(PANTOGRAB_ISATTY(stderr));
    if (request.action == Arguments::Action::Info)
        return session.runInfo(*request.console);
    return session.runDump(*request.console, request.dump, request.requireVerified);
}
