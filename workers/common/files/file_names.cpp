#include "file_names.h"

#include "console_table.h"

#include <QDir>
#include <QFile>

namespace pantograb {

static_assert(kLongestTitleBytes + sizeof " (99999)" + sizeof ".xxxxxxxx" + sizeof ".txt" <= 255,
              "a title's name, its number, an extension and the report's .txt fit in one name");

QString file_name_from_title(const QString &title) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    const QVector<uint> characters = title.trimmed().toUcs4();
    QString name;
    int count = 0;
    int bytes = 0;
    for (const uint c : characters) {
        // Format characters (U+202E and the other direction controls, zero-width marks) go.
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        const bool refusedHere =
            QChar::category(c) == QChar::Other_Control || (c < 0x80 && refused.contains(QChar(c)));
        const QString piece = refusedHere ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
        // Bytes as the file system sees them, so that a name of kana is cut in time too.
        const int size = QFile::encodeName(piece).size();
        if (count + piece.size() > kLongestTitleName || bytes + size > kLongestTitleBytes)
            break;
        name += piece;
        count += piece.size();
        bytes += size;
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
    return QString::fromUtf8(entry ? entry->extension : "bin");
}

QString numbered_file_name(const QString &folder, const QString &base, const QString &extension, int n) {
    const QDir dir(folder);
    if (n <= 1)
        return dir.filePath(base + QLatin1Char('.') + extension);
    return dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(extension));
}

} // namespace pantograb
