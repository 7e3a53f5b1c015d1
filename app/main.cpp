#include "catalogue.h"
#include "tab_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Names the data folder (the known-dump lists); pantograb-cli uses the same name.
    QCoreApplication::setApplicationName(QStringLiteral("pantograb"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland desktops match the window to its menu entry and icon; elsewhere the
    // installed icon theme gives the window its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PANTOGRAB_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pantograb")));

    // The catalogue is optional: without it the interface shows its source texts.
    QTranslator translator;
    const QString catalogue =
        catalogue_path(QCoreApplication::applicationDirPath(),
                       QStringLiteral(PANTOGRAB_INSTALLED_CATALOGUE_DIR), QLocale::system().uiLanguages());
    if (!catalogue.isEmpty()) {
        (void)translator.load(catalogue);
        app.installTranslator(&translator);
    }

    TabDialog window;
    window.setWindowFlags(Qt::Window);
    window.show();
    return app.exec();
}
