// Which translation catalogue the window loads at start-up.
#pragma once

#include <QString>
#include <QStringList>

// "pantograb_jpn.qm" beside the executable, whenever it is there. Otherwise, when the
// user's preferred language is Japanese, the installed catalogue `installedDir` (relative
// paths count from the executable's folder). Empty when neither applies.
QString catalogue_path(const QString &executableDir, const QString &installedDir,
                       const QStringList &uiLanguages);
