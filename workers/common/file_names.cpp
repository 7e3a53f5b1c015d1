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
    // A leading dot hides the file on Linux ("..": "...gb"); Windows drops a trailing dot or
    // blank from a name, so that the file would not be the one asked for.
    const auto dotOrBlank = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    int from = 0;
    while (from < name.size() && dotOrBlank(name.at(from)))
        ++from;
    int to = name.size();
    while (to > from && dotOrBlank(name.at(to - 1)))
        --to;
    return name.mid(from, to - from);
}

QString console_extension(int console) {
    const ConsoleEntry *entry = console_by_code(console);
    if (!entry)
        return QStringLiteral("bin");
    // The filter's first pattern: "GB Rom (*.gb);;GBC Rom (*.gbc)" gives "gb".
    const QString filter = QString::fromUtf8(entry->filter);
    const int start = filter.indexOf(QLatin1String("*.")) + 2;
    int end = start;
    while (end < filter.size() && filter.at(end).isLetterOrNumber())
        ++end;
    return start >= 2 && end > start ? filter.mid(start, end - start) : QStringLiteral("bin");
}

QString unused_file_name(const QString &folder, const QString &base, const QString &extension) {
    const QDir dir(folder);
    QString path = dir.filePath(base + QLatin1Char('.') + extension);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
    return path;
}

} // namespace pantograb
