#include "file_names.h"

#include "console_table.h"

#include <QDir>
#include <QFileInfo>

namespace pantograb {

QString file_name_from_title(const QString &title) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name = title.trimmed();
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || refused.contains(c))
            c = QLatin1Char('_');
    }
    if (name.size() > kLongestTitleName) {
        // A character outside the basic plane is never cut in two.
        int length = kLongestTitleName;
        if (name.at(length - 1).isHighSurrogate())
            --length;
        name.truncate(length);
    }
    return name.trimmed();
}

QString console_extension(int console) {
    const ConsoleEntry *entry = console_by_code(console);
    return QString::fromUtf8(entry ? entry->extension : "bin");
}

QString unused_file_name(const QString &folder, const QString &base, const QString &extension) {
    const QDir dir(folder);
    QString path = dir.filePath(base + QLatin1Char('.') + extension);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
    return path;
}

} // namespace pantograb
