#include "catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const QString kCatalogue = QStringLiteral("pantograb_jpn.qm");
const QString kToolkitCatalogue = QStringLiteral("qtbase_ja.qm");

} // namespace

QString catalogue_path(const QString &executableDir, const QString &installedDir,
                       const QStringList &uiLanguages) {
    const QString beside = QDir(executableDir).filePath(kCatalogue);
    if (QFile::exists(beside))
        return beside;
    // "ja", "ja-JP": only the first language counts, the one the user put before the others.
    const QString preferred = uiLanguages.value(0);
    if (preferred != QLatin1String("ja") && !preferred.startsWith(QLatin1String("ja-")))
        return QString();
    const QString installed = QDir::cleanPath(QDir(executableDir).filePath(installedDir) + "/" + kCatalogue);
    return QFile::exists(installed) ? installed : QString();
}

QString toolkit_catalogue_path(const QString &translationsDir) {
    const QString path = QDir(translationsDir).filePath(kToolkitCatalogue);
    return !translationsDir.isEmpty() && QFile::exists(path) ? path : QString();
}

WindowCatalogues::WindowCatalogues(const QString &ours, const QString &toolkitDir) {
    if (ours.isEmpty() || !ours_.load(ours))
        return;
    QCoreApplication::installTranslator(&ours_);
    const QString toolkit = toolkit_catalogue_path(toolkitDir);
    if (!toolkit.isEmpty() && toolkit_.load(toolkit))
        QCoreApplication::installTranslator(&toolkit_);
}

WindowCatalogues::~WindowCatalogues() {
    QCoreApplication::removeTranslator(&toolkit_);
    QCoreApplication::removeTranslator(&ours_);
}
