// Turns one title-table source (data/*.tsv) into a C++ header and source holding the
// table as a constant array. Needs Qt Core only, so every build platform can run it.
//
//   pantograb-tablegen SOURCE.tsv OUTPUT.h OUTPUT.cpp
//
// The source format is described in data/README.md. Errors name the source line and
// end the build.
#include "table_source.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

using namespace tablegen;

bool write_file(const QString &path, const QByteArray &content) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return true; // unchanged: keep the time stamp, nothing needs recompiling
    file.close();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size() &&
           file.flush();
}

} // namespace

int main(int argc, char **argv) {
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
        if (!write_file(headerPath, header(table, sourceName)) ||
            !write_file(bodyPath, body(table, sourceName, QFileInfo(headerPath).fileName()))) {
            std::fprintf(stderr, "%s: cannot write the generated table\n", argv[1]);
            return 1;
        }
    } catch (const SourceError &e) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.text.toUtf8().constData());
        return 1;
    }
    return 0;
}
