// Which translation catalogue the window loads at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// "pantograb_jpn.qm" beside the executable, whenever it is there. Otherwise, when the
// user's preferred language is Japanese, the installed catalogue `installedDir` (relative
// paths count from the executable's folder). Empty when neither applies.
QString catalogue_path(const QString &executableDir, const QString &installedDir,
                       const QStringList &uiLanguages);

// The toolkit's own Japanese catalogue in `translationsDir` (the toolkit's translations
// folder): the texts of its file dialogs and message boxes. Empty when it is not installed
// there.
QString toolkit_catalogue_path(const QString &translationsDir);

// The catalogues the window shows, installed into the application while this object lives:
// `ours` (catalogue_path; empty: none) and, with it, the toolkit's own Japanese catalogue from
// `toolkitDir` when it is there, so that the save dialog and its overwrite question speak the
// same language as the window. Each is optional: an untranslated text shows as written.
class WindowCatalogues {
public:
    WindowCatalogues(const QString &ours, const QString &toolkitDir);
    ~WindowCatalogues();
    WindowCatalogues(const WindowCatalogues &) = delete;
    WindowCatalogues &operator=(const WindowCatalogues &) = delete;

private:
    QTranslator ours_;
    QTranslator toolkit_;
};
