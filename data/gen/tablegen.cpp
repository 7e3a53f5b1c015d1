// Turns one title-table source (data/*.tsv) into a C++ header and source holding the
// table as a constant array. Needs Qt Core only, so every build platform can run it.
//
//   pantograb-tablegen SOURCE.tsv OUTPUT.h OUTPUT.cpp
//
// The source format is described in data/README.md. Errors name the source line and
// end the build.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegExp>
#include <QString>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

#include <cstdint>
#include <cstdio>
#include <utility>

namespace {

// A column's kind decides which initialiser builder parse sends each of its cells through.
enum class Kind { Gbk, Utf8, Utf16, Integer, Sha1 };

// The column types a source may declare; the name is what the @fields line says.
struct ColumnType {
    const char *name;
    Kind kind;
    const char *cType;
    qlonglong low, high; // integers only
};

// The table that each @fields type name is matched against. cType becomes the member's type in the
// generated record. low and high bound an integer cell, so "0x100" in a u8 column is refused. i32
// is the one signed type, which drops the 'u' suffix.
const ColumnType kColumnTypes[] = {
    {"gbk", Kind::Gbk, "NarrowText", 0, 0},
    {"utf8", Kind::Utf8, "NarrowText", 0, 0},
    {"utf16", Kind::Utf16, "WideText", 0, 0},
    {"u8", Kind::Integer, "std::uint8_t", 0, 0xFF},
    {"u16", Kind::Integer, "std::uint16_t", 0, 0xFFFF},
    {"u32", Kind::Integer, "std::uint32_t", 0, 0xFFFFFFFFLL},
    {"i32", Kind::Integer, "std::int32_t", INT32_MIN, INT32_MAX},
    {"sha1", Kind::Sha1, "Sha1Digest", 0, 0},
};

struct Field {
    QString name;
    const ColumnType *type = nullptr;
};

// One generated array, from an @record or @table line. Its rows are kept in source order. lastKey
// holds the @sorted field's value from the previous row and is checked only when @sorted is set.
struct Array {
    QString name;
    QStringList rows; // C++ initialisers, one per row
    qlonglong lastKey = 0;
};

// The texts of one width of every table of a source, each stored once and ended by a NUL.
// Rows hold where a text starts; offset 0 is the empty text.
struct TextPool {
    // The text between the quotes comes after this opening.
    QString opening;              // of each piece's literal: '"', or 'u"' for UTF-16
    QStringList pieces;           // one literal per text, its NUL written out
    // Keyed by the escaped form, so equal texts are stored once and any number of rows can share
    // one offset.
    QHash<QString, uint> offsets; // escaped text -> where it starts, in code units
    // The number of code units stored so far, NULs included; the next text starts here.
    uint size = 0;

    // The empty text goes in first, so every pool has it at offset 0.
    explicit TextPool(QString literalOpening)
        : opening(std::move(literalOpening)) {
        add(QString(), 0);
    }

    // `escaped` is the text as it goes between the quotes, `units` its length in the pool.
    uint add(const QString &escaped, uint units) {
        // A repeated text returns its first offset and adds nothing.
        const auto known = offsets.constFind(escaped);
        if (known != offsets.constEnd())
            return *known;
        const uint at = size;
        pieces.append(opening + escaped + QStringLiteral("\\000\""));
        offsets.insert(escaped, at);
        // The + 1 counts the NUL. For example, from the initial size 1, adding "ab" (2 units)
        // returns 1 and leaves the size at 4.
        size += units + 1;
        return at;
    }
};

// narrow and wide are shared by all the arrays of one source, which matches the texts each
// generated body writes once.
struct Table {
    QString record;
    TextPool narrow{QStringLiteral("\"")};
    TextPool wide{QStringLiteral("u\"")};
    QVector<Field> fields;
    QVector<Array> arrays;
    // An index into fields, set by @sorted.
    int sortedBy = -1; // the integer field every array ascends by, or -1
    QString sortedName;
};

class SourceError {
public:
    SourceError(int line, QString text)
        : line(line)
        , text(std::move(text)) {}
    int line;
    QString text;
};

bool is_identifier(const QString &s) {
    // ASCII letters, digits and '_' only, with no leading digit, so every name is a valid C++
    // identifier.
    if (s.isEmpty() || s[0].isDigit())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_'))
            return false;
    return true;
}

// A C++ string literal: printable ASCII stays readable. Other bytes become three-digit
// octal escapes and other UTF-16 code points universal character names; neither can
// run into the character that follows.
QString escaped(uint value, bool wide) {
    // The quote and the backslash are excluded because inside a literal they would end it or start
    // an escape.
    if (value >= 0x20 && value < 0x7F && value != '"' && value != '\\')
        return QString(QChar(static_cast<ushort>(value)));
    if (!wide || value < 0x80)
        return QStringLiteral("\\%1").arg(value, 3, 8, QLatin1Char('0'));
    if (value <= 0xFFFF)
        return QStringLiteral("\\u%1").arg(value, 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(value, 8, 16, QLatin1Char('0'));
}

// Adds the text to the table's pool of its width and returns the row's initialiser: where the
// text starts.
QString text_initialiser(Table &table, const QString &text, Kind kind, int line) {
    // Each pool entry ends at its NUL, so a NUL inside a text would cut it short.
    if (text.contains(QChar(0)))
        throw SourceError(line, QStringLiteral("a NUL character would end the text early"));
    QString out;
    if (kind == Kind::Utf16) {
        for (uint codePoint : text.toUcs4())
            out += escaped(codePoint, true);
        // The length is counted in UTF-16 code units; a code point above 0xFFFF is one \U escape
        // but counts as 2.
        const uint at = table.wide.add(out, static_cast<uint>(text.size()));
        return QStringLiteral("WideText{%1u}").arg(at);
    }
    QByteArray bytes;
    if (kind == Kind::Gbk) {
        QTextCodec *gbk = QTextCodec::codecForName("GBK");
        if (!gbk)
            throw SourceError(line, QStringLiteral("this Qt has no GBK codec"));
        QTextCodec::ConverterState state;
        bytes = gbk->fromUnicode(text.constData(), text.size(), &state);
        // A text must come back from GBK unchanged. Characters the codec would replace, or a round
        // trip that differs, are refused.
        if (state.invalidChars != 0 || gbk->toUnicode(bytes) != text)
            throw SourceError(line, QStringLiteral("text cannot be written in GBK: ") + text);
    } else {
        bytes = text.toUtf8();
    }
    for (char b : bytes)
        out += escaped(static_cast<unsigned char>(b), false);
    // For narrow columns the length is in bytes, after GBK or UTF-8 encoding.
    const uint at = table.narrow.add(out, static_cast<uint>(bytes.size()));
    return QStringLiteral("NarrowText{%1u}").arg(at);
}

qlonglong integer_value(const QString &cell, const ColumnType &type, int line) {
    bool ok = false;
    // A cell starting with "0x" or "0X" is read as hexadecimal; anything else is read as decimal.
    const bool hex = cell.startsWith(QLatin1String("0x")) || cell.startsWith(QLatin1String("0X"));
    const qlonglong value = hex ? cell.mid(2).toLongLong(&ok, 16) : cell.toLongLong(&ok, 10);
    const bool hexDigitsOnly =
        !hex || (cell.size() > 2 && QRegExp(QStringLiteral("[0-9a-fA-F]+")).exactMatch(cell.mid(2)));
    // The value must parse and lie within the column type's low..high, so "-5" in a u8 column is
    // refused.
    if (!ok || !hexDigitsOnly || value < type.low || value > type.high)
        throw SourceError(line, QStringLiteral("not a %1 value: '%2'").arg(QLatin1String(type.name), cell));
    return value;
}

QString integer_initialiser(const QString &cell, const ColumnType &type, int line) {
    const qlonglong value = integer_value(cell, type, line);
    const bool hex = cell.startsWith(QLatin1String("0x")) || cell.startsWith(QLatin1String("0X"));
    // A typed value is never a null pointer constant, so a text member cannot take it.
    const QString digits = hex ? QStringLiteral("0x") + cell.mid(2).toUpper() : QString::number(value);
    return QLatin1String(type.cType) + QLatin1Char('{') + digits + (type.low < 0 ? "" : "u") +
           QLatin1Char('}');
}

// 40 hexadecimal digits, or an empty cell for a row without a digest.
QString sha1_initialiser(const QString &cell, int line) {
    if (cell.isEmpty())
        return QStringLiteral("Sha1Digest{false, {}}");
    if (!QRegExp(QStringLiteral("[0-9a-fA-F]{40}")).exactMatch(cell))
        throw SourceError(line, QStringLiteral("not a SHA-1 (40 hexadecimal digits): '%1'").arg(cell));
    QStringList bytes;
    // Each pair of hex digits becomes one byte, in cell order, so "a94a..." gives 0xA9, 0x4A, ….
    for (int i = 0; i < 40; i += 2)
        bytes << QStringLiteral("0x") + cell.mid(i, 2).toUpper();
    return QStringLiteral("Sha1Digest{true, {") + bytes.join(QStringLiteral(", ")) + QStringLiteral("}}");
}

// The new array goes last, and parse appends each row to the last array, so rows belong to the
// latest @record or @table line.
void add_array(Table &table, const QString &name, int lineNo) {
    if (!is_identifier(name))
        throw SourceError(lineNo, QStringLiteral("not a table name: '%1'").arg(name));
    for (const Array &array : table.arrays)
        if (array.name == name)
            throw SourceError(lineNo, QStringLiteral("second table named ") + name);
    table.arrays.append(Array{name, {}, 0});
}

void directive(Table &table, const QString &line, int lineNo) {
    // The text after '@', with runs of whitespace collapsed, split into words. Splitting an empty
    // text still yields one empty word, so words[0] always exists.
    const QString simplified = line.mid(1).simplified();
    const QStringList words = simplified.split(QLatin1Char(' '));
    if (simplified.isEmpty())
        throw SourceError(lineNo, QStringLiteral("empty directive"));
    if (words[0] == QLatin1String("record")) {
        // @record may appear once, with an optional first array name.
        if (!table.record.isEmpty() || words.size() < 2 || words.size() > 3 || !is_identifier(words[1]))
            throw SourceError(lineNo, QStringLiteral("expected one line: @record RecordType [arrayName]"));
        table.record = words[1];
        if (words.size() == 3)
            add_array(table, words[2], lineNo);
    } else if (words[0] == QLatin1String("table")) {
        if (table.record.isEmpty() || words.size() != 2)
            throw SourceError(lineNo, QStringLiteral("expected, after @record: @table arrayName"));
        add_array(table, words[1], lineNo);
    } else if (words[0] == QLatin1String("sorted")) {
        // @sorted may appear once, after @fields, and must name an integer field.
        if (table.fields.isEmpty() || table.sortedBy >= 0 || words.size() != 2)
            throw SourceError(lineNo, QStringLiteral("expected one line, after @fields: @sorted field"));
        for (int i = 0; i < table.fields.size(); ++i)
            if (table.fields[i].name == words[1] && table.fields[i].type->kind == Kind::Integer)
                table.sortedBy = i;
        if (table.sortedBy < 0)
            throw SourceError(lineNo, QStringLiteral("@sorted names no integer field: ") + words[1]);
        table.sortedName = words[1];
    } else if (words[0] == QLatin1String("fields")) {
        // @fields may appear once; each word must be name:type, with a type from kColumnTypes.
        if (!table.fields.isEmpty())
            throw SourceError(lineNo, QStringLiteral("second @fields line"));
        for (int i = 1; i < words.size(); ++i) {
            const QStringList parts = words[i].split(QLatin1Char(':'));
            Field field;
            if (parts.size() == 2) {
                field.name = parts[0];
                for (const ColumnType &k : kColumnTypes)
                    if (parts[1] == QLatin1String(k.name))
                        field.type = &k;
            }
            if (!field.type || !is_identifier(field.name))
                throw SourceError(lineNo, QStringLiteral("expected name:type, got '%1'").arg(words[i]));
            table.fields.append(field);
        }
        if (table.fields.isEmpty())
            throw SourceError(lineNo, QStringLiteral("@fields names no field"));
    } else {
        throw SourceError(lineNo, QStringLiteral("unknown directive @") + words[0]);
    }
}

Table parse(const QByteArray &source) {
    Table table;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // Editors on Windows may start the file with a byte order mark.
    const QList<QByteArray> lines = (source.startsWith("\xEF\xBB\xBF") ? source.mid(3) : source).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        QTextCodec::ConverterState state;
        const QString line = utf8->toUnicode(raw.constData(), raw.size(), &state);
        if (state.invalidChars != 0)
            throw SourceError(lineNo, QStringLiteral("not UTF-8"));
        // Lines that are blank or all whitespace are skipped, and so are lines starting with '#'.
        // A '#' after leading space is not a comment.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('@'))) {
            directive(table, line, lineNo);
            continue;
        }
        if (table.arrays.isEmpty() || table.fields.isEmpty())
            throw SourceError(lineNo,
                              QStringLiteral("a row before the @record (or @table) and @fields lines"));
        // Cells are split on tabs only. Integer and SHA-1 cells are trimmed; text cells keep their
        // spaces.
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() != table.fields.size())
            throw SourceError(lineNo,
                              QStringLiteral("%1 fields, the table has %2 (fields are separated by tabs)")
                                  .arg(cells.size())
                                  .arg(table.fields.size()));
        Array &array = table.arrays.last();
        QStringList values;
        for (int f = 0; f < cells.size(); ++f) {
            const ColumnType &type = *table.fields[f].type;
            switch (type.kind) {
            case Kind::Integer:
                values.append(integer_initialiser(cells[f].trimmed(), type, lineNo));
                break;
            case Kind::Sha1:
                values.append(sha1_initialiser(cells[f].trimmed(), lineNo));
                break;
            default:
                values.append(text_initialiser(table, cells[f], type.kind, lineNo));
            }
        }
        if (table.sortedBy >= 0) {
            const int f = table.sortedBy;
            const qlonglong key = integer_value(cells[f].trimmed(), *table.fields[f].type, lineNo);
            // Equal keys are allowed and only a decrease is refused, so rows that share a key keep
            // their source order. The check runs per array, because lastKey belongs to each array.
            if (!array.rows.isEmpty() && key < array.lastKey)
                throw SourceError(lineNo, QStringLiteral("rows are not sorted by ") + table.sortedName);
            array.lastKey = key;
        }
        array.rows.append(QStringLiteral("    {") + values.join(QStringLiteral(", ")) + QLatin1Char('}'));
    }
    if (table.arrays.isEmpty() || table.fields.isEmpty())
        throw SourceError(lines.size(), QStringLiteral("the source needs an @record and an @fields line"));
    return table;
}

// The record struct gets one member per field, in @fields order, commented with its source type
// name, then one extern DataTable per array.
QByteArray header(const Table &table, const QString &sourceName) {
    QString out =
        QStringLiteral("// Generated from data/%1 by pantograb-tablegen; edit the source, not this file.\n"
                       "#pragma once\n\n#include \"data_table.h\"\n\n#include <cstdint>\n\n"
                       "namespace pantograb {\n\nstruct %2 {\n")
            .arg(sourceName, table.record);
    for (const Field &f : table.fields) {
        const QString cType = QString::fromLatin1(f.type->cType);
        out += QStringLiteral("    %1%2%3; // %4\n")
                   .arg(cType, cType.endsWith(QLatin1Char('*')) ? QString() : QStringLiteral(" "), f.name,
                        QString::fromLatin1(f.type->name));
    }
    out += QStringLiteral("};\n\n");
    if (table.sortedBy >= 0)
        out += QStringLiteral("// Every table ascends by %1.\n").arg(table.sortedName);
    for (const Array &array : table.arrays)
        out += QStringLiteral("extern const DataTable<%1> %2;\n").arg(table.record, array.name);
    out += QStringLiteral("\n} // namespace pantograb\n");
    return out.toUtf8();
}

// Each pool is written as adjacent string literals, which the compiler joins into one array. The
// offsets stay correct because every piece carries its own \000.
QByteArray body(const Table &table, const QString &sourceName, const QString &headerName) {
    QString out =
        QStringLiteral(
            "// Generated from data/%1 by pantograb-tablegen; edit the source, not this file.\n"
            "#include \"%2\"\n\nnamespace pantograb {\n\n"
            "namespace {\n\n"
            "// The texts of every table below, each ended by a NUL; rows hold where theirs start.\n"
            "const char narrowTexts[] =\n    %3;\n"
            "const char16_t wideTexts[] =\n    %4;\n\n"
            "} // namespace\n")
            .arg(sourceName, headerName, table.narrow.pieces.join(QStringLiteral("\n    ")),
                 table.wide.pieces.join(QStringLiteral("\n    ")));
    for (const Array &array : table.arrays) {
        // Each array's rows go in their own unnamed namespace, so "rows" and "count" do not clash
        // between arrays.
        out += QStringLiteral("\nnamespace {\nnamespace %1_rows {\n\n").arg(array.name);
        if (array.rows.isEmpty()) {
            // An array with no rows gets a null pointer and a count of 0, since C++ allows no
            // zero-length array.
            out += QStringLiteral("const %1 *const rows = nullptr;\nconstexpr std::size_t count = 0;\n")
                       .arg(table.record);
        } else {
            out += QStringLiteral("const %1 rows[] = {\n").arg(table.record);
            out += array.rows.join(QStringLiteral(",\n"));
            out += QStringLiteral(",\n};\nconstexpr std::size_t count = sizeof rows / sizeof rows[0];\n");
        }
        out +=
            QStringLiteral("\n} // namespace %1_rows\n} // namespace\n\n"
                           "const DataTable<%2> %1{%1_rows::rows, %1_rows::count, narrowTexts, wideTexts};\n")
                .arg(array.name, table.record);
    }
    out += QStringLiteral("\n} // namespace pantograb\n");
    return out.toUtf8();
}

// An output is rewritten only when its content would change.
bool write_file(const QString &path, const QByteArray &content) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true; // unchanged: keep the time stamp, nothing needs recompiling
    file.close();
    // Success needs every byte written and the flush to succeed.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size() &&
           file.flush();
}

} // namespace

int main(int argc, char **argv) {
    // Exit status 2 means wrong usage; 1 means an unreadable source, a source error or an output
    // that could not be written.
    if (argc != 4) {
        std::fprintf(stderr, "usage: pantograb-tablegen SOURCE.tsv OUTPUT.h OUTPUT.cpp\n");
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString headerPath = QString::fromLocal8Bit(argv[2]);
    const QString bodyPath = QString::fromLocal8Bit(argv[3]);
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    try {
        const Table table = parse(source.readAll());
        const QString sourceName = QFileInfo(sourcePath).fileName();
        // The header is written before the body, so a failed body write can leave the new header
        // in place. The body includes the header by its file name alone.
        if (!write_file(headerPath, header(table, sourceName)) ||
            !write_file(bodyPath, body(table, sourceName, QFileInfo(headerPath).fileName()))) {
            std::fprintf(stderr, "%s: cannot write the generated table\n", argv[1]);
            return 1;
        }
    } catch (const SourceError &e) {
        // Reported as source:line: text, a form editors and build tools can jump to.
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.text.toUtf8().constData());
        return 1;
    }
    return 0;
}
