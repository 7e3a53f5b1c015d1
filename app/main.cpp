#include "tab_dialog.h"

#include <QApplication>
#include <QFile>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    // The catalogue is optional: without it the interface shows its source texts.
    QTranslator translator;
    const QString catalogue = QCoreApplication::applicationDirPath() + QStringLiteral("/pantograb_jpn.qm");
    if (QFile::exists(catalogue)) {
        (void)translator.load(catalogue);
        app.installTranslator(&translator);
    }

    TabDialog window;
    window.setWindowFlags(Qt::Window);
    window.show();
    return app.exec();
}
