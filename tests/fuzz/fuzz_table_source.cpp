// The title-table generator's reading of a source, and the table it writes from it.
#include "table_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    try {
        const tablegen::Table table =
            tablegen::parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
        tablegen::header(table, QStringLiteral("fuzz.tsv"));
        tablegen::body(table, QStringLiteral("fuzz.tsv"), QStringLiteral("fuzz.h"));
    } catch (const tablegen::SourceError &) {
    }
    return 0;
}
