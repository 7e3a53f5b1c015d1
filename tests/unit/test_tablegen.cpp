// The table generator on small sources: several tables of one record, digests, and the
// order that code searching by halving relies on.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Results of one generator run; exitCode stays -1 when the source could not be written, the tool
// did not finish within the wait, or it crashed, and the texts stay empty when an output file
// could not be read.
struct Generated {
    int exitCode = -1;
    QString header, body, err;
};

// Writes the source to t.tsv in a fresh temporary directory, runs the generator with that file
// plus the header and body paths it must write, and reads all three outputs back before the
// directory is removed on return.
Generated generate(const QByteArray &source) {
    QTemporaryDir dir;
    const QString tsv = dir.filePath("t.tsv");
    QFile file(tsv);
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        return {};
    file.close();
    QProcess process;
    process.start(QStringLiteral(PANTOGRAB_TABLEGEN), {tsv, dir.filePath("t.h"), dir.filePath("t.cpp")});
    // Thirty seconds at most; a hung generator then yields the default result, whose exitCode of
    // -1 fails every test that expects 0 or 1.
    if (!process.waitForFinished(30000))
        return {};
    Generated out;
    out.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    out.err = QString::fromUtf8(process.readAllStandardError());
    QFile header(dir.filePath("t.h")), body(dir.filePath("t.cpp"));
    if (header.open(QIODevice::ReadOnly))
        out.header = QString::fromUtf8(header.readAll());
    if (body.open(QIODevice::ReadOnly))
        out.body = QString::fromUtf8(body.readAll());
    return out;
}

// Rows give tab-separated columns in this field order, and an empty sha1 column is allowed;
// @sorted makes the generator reject a crc lower than the row before it within a table.
const QByteArray kFields = "@fields crc:u32 sha1:sha1 name:utf8\n@sorted crc\n";
// The digest that the SHA-1 test expects for "abc", as 40 hexadecimal digits.
const QByteArray kDigest = "a9993e364706816aba3e25717850c26c9cd0d89d";

} // namespace

class TablegenTest : public QObject {
    Q_OBJECT

private slots:
    // Two tables share one record, so its struct must appear once; two rows with key 0x10 are
    // accepted, and table second may start at 0x05, below first's last 0x20, because order is
    // checked per table.
    void severalTablesOfOneRecord() {
        const Generated out =
            generate("@record Row\n" + kFields + "@table first\n0x10\t" + kDigest +
                     "\tabc\n0x10\t\tsame key\n0x20\t\tlater\n@table second\n0x05\t\tlow\n");
        QCOMPARE(out.err, QString());
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.header.count("struct Row {"), 1);
        QVERIFY(out.header.contains("    Sha1Digest sha1; // sha1\n"));
        QVERIFY(
            out.header.contains("extern const DataTable<Row> first;\nextern const DataTable<Row> second;\n"));
        // The digest becomes its 20 bytes in upper-case hexadecimal, flagged present; the empty
        // sha1 columns of the other rows become the absent digest.
        QVERIFY(out.body.contains("Sha1Digest{true, {0xA9, 0x99, 0x3E,"));
        QVERIFY(out.body.contains("0xD0, 0xD8, 0x9D}}"));
        QVERIFY(out.body.contains("Sha1Digest{false, {}}"));
        QVERIFY(out.body.contains(
            "const DataTable<Row> second{second_rows::rows, second_rows::count, narrowTexts, wideTexts};"));
    }

    // Rows hold offsets into one pool of texts per width; a text repeated is stored once, and
    // offset 0 is the empty text.
    void textsAreStoredOnce() {
        const Generated out = generate("@record R r\n@fields n:utf8 w:utf16\nSega\tSega\nSega\t\n");
        QCOMPARE(out.err, QString());
        QVERIFY(out.header.contains("    NarrowText n; // utf8\n    WideText w; // utf16\n"));
        QVERIFY(out.body.contains("const char narrowTexts[] =\n    \"\\000\"\n    \"Sega\\000\";\n"));
        QVERIFY(out.body.contains("const char16_t wideTexts[] =\n    u\"\\000\"\n    u\"Sega\\000\";\n"));
        QVERIFY(
            out.body.contains("    {NarrowText{1u}, WideText{1u}},\n    {NarrowText{1u}, WideText{0u}},\n"));
    }

    void sourceErrors_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");

        QTest::newRow("rows out of order") << "@record Row\n" + kFields + "@table a\n0x20\t\tx\n0x10\t\ty\n"
                                           << "t.tsv:6: rows are not sorted by crc";
        QTest::newRow("order counts within each table")
            << "@record Row\n" + kFields + "@table a\n0x20\t\tx\n@table b\n0x10\t\ty\n0x01\t\tz\n"
            << "t.tsv:8: rows are not sorted by crc";
        QTest::newRow("short digest")
            << "@record Row\n" + kFields + "@table a\n0x20\t" + kDigest.left(39) + "\tx\n"
            << QString("t.tsv:5: not a SHA-1 (40 hexadecimal digits): '%1'").arg(kDigest.left(39).data());
        QTest::newRow("row before any table")
            << "@record Row\n" + kFields + "0x20\t\tx\n"
            << "t.tsv:4: a row before the @record (or @table) and @fields lines";
        QTest::newRow("table named twice") << "@record Row\n" + kFields + "@table a\n@table a\n"
                                           << "t.tsv:5: second table named a";
        QTest::newRow("sorted by a text")
            << QByteArray("@record Row\n@fields crc:u32 name:utf8\n@sorted name\n")
            << "t.tsv:3: @sorted names no integer field: name";
    }

    void sourceErrors() {
        QFETCH(QByteArray, source);
        QFETCH(QString, error);
        const Generated out = generate(source);
        // Failures exit with 1; only the end of stderr is compared, so anything printed before the
        // message does not matter.
        QCOMPARE(out.exitCode, 1);
        QVERIFY2(out.err.endsWith(error + "\n"), qPrintable(out.err));
    }
};

QTEST_GUILESS_MAIN(TablegenTest)
#include "test_tablegen.moc"
