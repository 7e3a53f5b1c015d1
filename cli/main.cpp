// pantograb-cli: identifies and dumps cartridges without the window.
#include "arguments.h"
#include "device_link.h"
#include "log_text.h"
#include "session.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace pantograb::cli;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // The window's name, so that both find the known-dump lists in the same folder.
    QCoreApplication::setApplicationName(QStringLiteral("pantograb"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    Command command;
    QString error;
    if (!parse_arguments(arguments, command, error)) {
        std::fprintf(stderr, "pantograb-cli: %s\nTry 'pantograb-cli --help'.\n",
                     pantograb::shown_line(error).toUtf8().constData());
        return 2;
    }
    if (command.kind == Command::Kind::Help) {
        std::fputs(usage_text().toUtf8().constData(), stdout);
        return 0;
    }
    if (command.kind == Command::Kind::Version) {
        std::puts("pantograb-cli " PANTOGRAB_VERSION);
        return 0;
    }
    if (command.deviceGiven)
        pantograb::set_device_root(QFile::encodeName(command.device).toStdString());
    if (!command.record.path.isEmpty()) {
        // Refused before the run, so that a run is never made without the record asked for.
        QFile record(command.record.path);
        if (!record.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "pantograb-cli: cannot write the record %s: %s\n",
                         pantograb::shown_line(command.record.path).toUtf8().constData(),
                         record.errorString().toUtf8().constData());
            return 2;
        }
        Session::recordRuns(command.record);
    }
    return command.run();
}
