#include "catalogue.h"
#include "quit_signals.h"
#include "tab_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

const char kUsage[] =
    "Usage:\n"
    "  pantograb\n"
    "  pantograb --help | --version\n"
    "\n"
    "Opens the window of the Pantograb cartridge reader. The reader is found among the removable\n"
    "drives; the environment variable PANTOGRAB_DEVICE names its drive instead. pantograb-cli does\n"
    "the same without a window.\n"
    "\n"
    "Options:\n"
    "  -h, --help  this text\n"
    "  --version   the version of the program\n"
    "The toolkit's own options (-platform, -style, ...) apply as well.\n";

// --help and --version, answered before the application object exists, so that they need
// no display. -1 when neither was asked for, else the exit status.
int answer_without_window(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("pantograb " PANTOGRAB_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[]) {
    const int answered = answer_without_window(argc, argv);
    if (answered >= 0)
        return answered;

    QApplication app(argc, argv);
    // Names the data folder (the known-dump lists); pantograb-cli uses the same name.
    QCoreApplication::setApplicationName(QStringLiteral("pantograb"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland desktops match the window to its menu entry and icon; elsewhere the
    // installed icon theme gives the window its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PANTOGRAB_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pantograb")));

    const WindowCatalogues catalogues(catalogue_path(QCoreApplication::applicationDirPath(),
                                                     QStringLiteral(PANTOGRAB_INSTALLED_CATALOGUE_DIR),
                                                     QLocale::system().uiLanguages()),
                                      QLibraryInfo::location(QLibraryInfo::TranslationsPath));

    TabDialog window;
    window.setWindowFlags(Qt::Window);
    const QuitSignals stopSignals;
    QObject::connect(&stopSignals, &QuitSignals::received, &window, &TabDialog::stopBySignal);
    window.show();
    return app.exec();
}
