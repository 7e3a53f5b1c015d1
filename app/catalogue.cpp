#include "catalogue.h"

#include <QDir>
#include <QFile>

namespace {

const QString kCatalogue = QStringLiteral("pantograb_jpn.qm");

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
