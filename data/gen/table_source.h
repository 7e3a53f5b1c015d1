// A title-table source (data/*.tsv, format in data/README.md) read into the rows of a
// C++ table, and the header and source that hold it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

namespace tablegen {

enum class Kind { Gbk, Utf8, Utf16, Integer };

// The column types a source may declare; the name is what the @fields line says.
struct ColumnType {
    const char *name;
    Kind kind;
    const char *cType;
    qlonglong low, high; // integers only
};

struct Field {
    QString name;
    const ColumnType *type = nullptr;
};

struct Table {
    QString record;
    QString array;
    QVector<Field> fields;
    QStringList rows; // C++ initialisers, one per row
};

// A fault of the source, with its line.
class SourceError {
public:
    SourceError(int line, QString text)
        : line(line)
        , text(std::move(text)) {}
    int line;
    QString text;
};

// The table a source describes; throws SourceError.
Table parse(const QByteArray &source);

// The generated header and source of a table read from `sourceName`.
QByteArray header(const Table &table, const QString &sourceName);
QByteArray body(const Table &table, const QString &sourceName, const QString &headerName);

} // namespace tablegen
