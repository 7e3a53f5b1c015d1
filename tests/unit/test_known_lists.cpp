// The collector's own known-dump lists: reading DAT files (good and broken), the verdicts they
// give beside the built-in table, and the order of the lines when several know the image.
#include "crc32.h"
#include "known_lists.h"
#include "verify.h"

#include "devsim/mkrom/builder.h"

#include <QtTest>

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace pantograb;

namespace {

using Image = std::vector<std::uint8_t>;

// Builds a 32 KiB Game Boy image from the given seed; the tests use different seeds wherever they
// need images whose SHA-1 and MD5 differ, as seeds 3 and 4 do in the verdict rows.
Image gb_image(std::uint32_t seed) {
    devsim::mkrom::ImageSpec wanted;
    wanted.console = devsim::Console::GB;
    wanted.size = 0x8000;
    wanted.seed = seed;
    return devsim::mkrom::buildImage(wanted);
}

// Wraps the image's bytes with fromRawData, so the hash reads the vector in place; the size is
// narrowed to int, which the 32 KiB images here fit easily.
QByteArray hash(const Image &image, QCryptographicHash::Algorithm algorithm) {
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char *>(image.data()), int(image.size())), algorithm);
}

// The CRC-32 as eight lowercase hexadecimal digits, zero padded on the left, so a CRC of 0x1a3f
// becomes "00001a3f". This is the form the crc attribute of a rom element must take.
QString crc_text(const Image &image) {
    return QString("%1").arg(crc32(image.data(), image.size()), 8, 16, QChar('0'));
}

// A rom element for the image; `fields` says which checksums it carries ("sha1", "md5"),
// `other` gives those of another image instead.
QString rom(const Image &image, const QStringList &fields, const Image *other = nullptr,
            std::size_t size = 0) {
    // Size and CRC always come from `image`, while SHA-1 and MD5 may come from `other`. That gives
    // an entry which matches by size and CRC-32 but differs in its stronger sums, the case the
    // "other sha1" and "other md5" rows need.
    const Image &sums = other ? *other : image;
    // A `size` of 0 means the image's own size; the "other size" row passes half of it, so no
    // entry has the image's size and CRC-32.
    QString xml = QString("<rom name=\"x.gb\" size=\"%1\" crc=\"%2\"")
                      .arg(size ? size : image.size())
                      .arg(crc_text(image));
    if (fields.contains("sha1"))
        xml += QString(" sha1=\"%1\"").arg(QString(hash(sums, QCryptographicHash::Sha1).toHex()));
    if (fields.contains("md5"))
        xml += QString(" md5=\"%1\"").arg(QString(hash(sums, QCryptographicHash::Md5).toHex().toUpper()));
    return xml + "/>";
}

QByteArray dat(const QString &name, const QString &version, const QString &body) {
    return QString("<?xml version=\"1.0\"?>\n"
                   "<!DOCTYPE datafile PUBLIC \"-//X//DTD ROM Management Datafile//EN\" \"datafile.dtd\">\n"
                   "<datafile>\n"
                   "<header><name>%1</name><description>d</description><version>%2</version></header>\n"
                   "%3\n"
                   "</datafile>\n")
        .arg(name, version, body)
        .toUtf8();
}

// `element` lets a row write "machine" in place of "game"; both kinds are expected to be read as
// games.
QString game(const QString &name, const QString &roms, const char *element = "game") {
    return QString("<%1 name=\"%2\"><description>d</description>%3</%1>").arg(element, name, roms);
}

// Reads from an in-memory buffer. A failure only prints a warning with the line and reason and
// returns what was filled, so the caller's comparisons are what make the test fail.
KnownList parsed(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    KnownList list;
    qint64 line = 0;
    QString reason;
    if (!read_known_list(buffer, list, line, reason))
        qWarning("not read at line %lld: %s", line, qPrintable(reason));
    return list;
}

// With no built-in table, only the lists give lines; the other fields of the rules keep their
// defaults.
Verification verify_with(const Image &image, const KnownLists &lists,
                         const DataTable<KnownDumpRecord> *builtIn = nullptr) {
    VerifyRules rules;
    rules.knownDumps = builtIn;
    rules.lists = &lists;
    return verify_image(image.data(), image.size(), rules);
}

} // namespace

// `dir_` is one temporary folder shared by every slot of this object. Files written under the same
// name in different rows overwrite one another.
class KnownListsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Returns an empty path if the file cannot be opened or if fewer bytes are written than given.
    QString write(const QString &name, const QByteArray &bytes) {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

private slots:
    // Gamma holds only a nodump rom and a disk, so it is counted among the games but adds no
    // entry: three games, two entries. "&amp;" in the header name is decoded, and the version
    // follows the name after a space.
    void readsHeaderGamesAndRoms() {
        const Image a = gb_image(1), b = gb_image(2);
        const KnownList list = parsed(
            dat("Club &amp; Co", "2024-01-02",
                game("Alpha", rom(a, {"sha1", "md5"})) + game("Beta", rom(b, {}), "machine") +
                    game("Gamma", "<rom name=\"bad\" size=\"0\" status=\"nodump\"/><disk name=\"d\"/>")));
        QCOMPARE(list.title(), QString("Club & Co 2024-01-02"));
        QCOMPARE(list.games, QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(int(list.entries.size()), 2);
        // find gives the range of entries with that size and CRC-32; an entry's `game` indexes
        // `games`.
        const auto [first, last] = list.find(a.size(), crc32(a.data(), a.size()));
        QCOMPARE(last - first, 1);
        QCOMPARE(list.games[int(first->game)], QString("Alpha"));
        QVERIFY(first->hasSha1 && first->hasMd5);
        QVERIFY(std::memcmp(first->md5, hash(a, QCryptographicHash::Md5).constData(), 16) == 0);
        // Another size with the same CRC-32 is another entry.
        QCOMPARE(list.find(a.size() * 2, crc32(a.data(), a.size())).first,
                 list.find(a.size() * 2, crc32(a.data(), a.size())).second);
    }

    // One list, one entry for the image, the line it gives and how the window shows it.
    void verdictOfOneList_data() {
        QTest::addColumn<QString>("roms");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("standing");
        // The rows are built here, but the slot rebuilds the seed-3 image itself, so the roms
        // match the image it verifies.
        const Image image = gb_image(3), other = gb_image(4);
        const int passed = int(Verification::Standing::Passed),
                  suspect = int(Verification::Standing::Suspect),
                  unverified = int(Verification::Standing::Unverified);
        QTest::newRow("sha1") << rom(image, {"sha1", "md5"}) << "Verified: Title (List 1.0)" << passed;
        QTest::newRow("md5 only") << rom(image, {"md5"}) << "Verified: Title (List 1.0)" << passed;
        QTest::newRow("crc only")
            << rom(image, {})
            << "Verified: Title (List 1.0), by size and CRC-32 only: the list has no SHA-1 or MD5 for it."
            << passed;
        // The size and CRC-32 are the image's own, but the SHA-1 and MD5 belong to seed 4, so the
        // standing is Suspect and not Unverified.
        QTest::newRow("other sha1")
            << rom(image, {"sha1", "md5"}, &other)
            << "Not verified: the CRC-32 matches Title (List 1.0) but the SHA-1 differs." << suspect;
        QTest::newRow("other md5") << rom(image, {"md5"}, &other)
                                   << "Not verified: the CRC-32 matches Title (List 1.0) but the MD5 differs."
                                   << suspect;
        // The entry that verifies wins over one that differs, whatever their order.
        QTest::newRow("differs, then sha1")
            << rom(image, {"sha1"}, &other) + rom(image, {"sha1"}) << "Verified: Title (List 1.0)" << passed;
        // At half the size, the lookup by size and CRC-32 finds nothing.
        QTest::newRow("other size") << rom(image, {"sha1"}, nullptr, image.size() / 2)
                                    << "Not verified: no known dump has this size and CRC-32." << unverified;
    }

    // Each list of a single entry gives one line after the first, and the summary is that same
    // line.
    void verdictOfOneList() {
        QFETCH(QString, roms);
        QFETCH(QString, line);
        QFETCH(int, standing);
        const Image image = gb_image(3);
        KnownLists lists;
        lists.lists.push_back(parsed(dat("List", "1.0", game("Title", roms))));
        const Verification result = verify_with(image, lists);
        const QStringList lines = verification_lines(result);
        QCOMPARE(lines.mid(1), QStringList{line});
        QCOMPARE(int(result.standing()), standing);
        QCOMPARE(verification_summary(result), line);
    }

    // The built-in table's line first, then one per list in load order; a list that does not
    // know the image adds nothing.
    void severalListsKnowTheImage() {
        const Image image = gb_image(5);
        const QByteArray sha1 = hash(image, QCryptographicHash::Sha1);
        // Texts are stored one after another, each ending in a NUL, and a cell holds its offset.
        // The buffer starts with one NUL, so "Built In" sits at 1, "Maker" at 10 and "1999" at 16.
        std::string texts{'\0'};
        const auto text = [&texts](const char *value) {
            const NarrowText cell{std::uint32_t(texts.size())};
            texts.append(value).push_back('\0');
            return cell;
        };
        KnownDumpRecord row{std::uint32_t(image.size()),
                            crc32(image.data(), image.size()),
                            {true, {}},
                            text("Built In"),
                            text("Maker"),
                            text("1999")};
        std::memcpy(row.sha1.bytes, sha1.constData(), 20);
        const NarrowText unused = text("");
        Q_UNUSED(unused);
        // All texts are appended before c_str is taken: a later append could reallocate the string
        // and leave the table pointing at freed bytes.
        const DataTable<KnownDumpRecord> builtIn{&row, 1, texts.c_str()};

        KnownLists lists;
        // Three lists in load order. "Unrelated" holds only seed 6's image and adds no line.
        // "Second" has an empty version, so its line shows the name alone.
        lists.lists.push_back(parsed(dat("First", "1", game("One", rom(image, {"sha1"})))));
        lists.lists.push_back(parsed(dat("Unrelated", "1", game("Other", rom(gb_image(6), {"sha1"})))));
        lists.lists.push_back(parsed(dat("Second", "", game("Two", rom(image, {"md5"})))));
        const QStringList both = verification_lines(verify_with(image, lists, &builtIn)).mid(1);
        QCOMPARE(both, QStringList({"Verified: Built In (Maker, 1999)", "Verified: One (First 1)",
                                    "Verified: Two (Second)"}));
        QCOMPARE(verification_summary(verify_with(image, lists, &builtIn)),
                 QString("Verified: Built In (Maker, 1999)"));

        // Without the built-in table's row its "no known dump" line goes.
        const DataTable<KnownDumpRecord> empty{nullptr, 0, texts.c_str()};
        const Verification listsOnly = verify_with(image, lists, &empty);
        QVERIFY(listsOnly.passed());
        QCOMPARE(verification_lines(listsOnly).mid(1),
                 QStringList({"Verified: One (First 1)", "Verified: Two (Second)"}));
    }

    // Each broken file is skipped with a warning naming it and the line of its fault; the good
    // list beside it loads.
    void brokenFilesAreSkipped_data() {
        // A warning that ends in ": " leaves the reason to the reader; the slot then only checks
        // that some text follows.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        const Image image = gb_image(7);
        const QByteArray good = dat("Good", "1", game("G", rom(image, {"sha1"})));
        QTest::newRow("not xml") << QByteArray("CRC32 list\nabc 123\n") << "at line 1: ";
        QTest::newRow("empty") << QByteArray() << "at line 1: ";
        QTest::newRow("truncated") << good.left(good.indexOf("</game>")) << "at line 5: ";
        QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?>\n<softwarelist name=\"x\"/>\n")
                                    << "at line 2: the root element is not datafile";
        QTest::newRow("bad size") << dat("B", "1",
                                         "\n" + game("G", "<rom name=\"a\" size=\"12k\" crc=\"01234567\"/>"))
                                  << "at line 6: the size of a rom is not a number";
        QTest::newRow("bad crc") << dat("B", "1", game("G", "<rom name=\"a\" size=\"12\" crc=\"0123456\"/>"))
                                 << "at line 5: the crc of a rom is not 8 hexadecimal digits";
        QTest::newRow("bad sha1") << dat("B", "1",
                                         game("G",
                                              "<rom name=\"a\" size=\"1\" crc=\"01234567\" sha1=\"zz\"/>"))
                                  << "at line 5: the sha1 of a rom is not 40 hexadecimal digits";
        QTest::newRow("no crc") << dat("B", "1", game("G", "<rom name=\"a\" size=\"12\"/>"))
                                << "at line 5: a rom has no crc attribute";
        QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [\n<!ENTITY a0 \"aaaaaaaaaa\">\n";
        for (int level = 1; level <= 9; ++level)
            bomb += QString("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                        .arg(level)
                        .arg(level - 1)
                        .toUtf8();
        bomb += "]>\n<datafile><header><name>&a9;</name></header></datafile>\n";
        const QString ownEntities =
            "the list declares entities of its own, which lists of known dumps never need";
        QTest::newRow("entity bomb") << bomb << "at line 13: " + ownEntities;
        // One entity within any limit on a single expansion, referenced everywhere: 2 MiB of
        // references would be 700 MB of text.
        QByteArray wide = "<?xml version=\"1.0\"?>\n<!DOCTYPE datafile [<!ENTITY e \"" +
                          QByteArray(1000, 'x') + "\">]>\n<datafile><header><name>" +
                          QByteArray("&e;").repeated(700000) + "</name></header></datafile>\n";
        QTest::newRow("entity referenced everywhere") << wide << "at line 2: " + ownEntities;
    }

    // The good file's name sorts before the broken one's and is passed first, so the one list read
    // is "Good" and the one warning is about the broken file.
    void brokenFilesAreSkipped() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        const Image image = gb_image(7);
        const QString good = write("a-good.dat", dat("Good", "1", game("G", rom(image, {"sha1"}))));
        const QString broken = write("b-broken.dat", bytes);
        QStringList warnings;
        const KnownLists lists = read_known_lists({good, broken}, warnings);
        QCOMPARE(int(lists.lists.size()), 1);
        QCOMPARE(lists.lists[0].name, QString("Good"));
        QCOMPARE(warnings.size(), 1);
        const QString expected = "Warning: the known-dump list " + broken + " could not be read " + warning;
        QVERIFY2(warnings[0].startsWith(expected), qPrintable(warnings[0]));
        // Where the row gives no reason, the reader's own follows.
        if (warning.endsWith(": "))
            QVERIFY2(warnings[0].size() > expected.size(), qPrintable(warnings[0]));
        else
            QCOMPARE(warnings[0], expected);
    }

    // Only regular files are read, and none is waited on: a FIFO, a device or a link to one is
    // skipped with a warning, as is a file that cannot be read. The folder lists them all.
    void filesThatAreNoListsAreSkipped() {
        QTemporaryDir folder;
        const auto path = [&](const char *name) { return QFile::encodeName(folder.filePath(name)); };
        // write puts the file in `dir_`, so it is copied into this separate folder. Next to it go
        // a FIFO, a link to that FIFO, a link to a device and a folder whose name ends in .dat.
        QFile::copy(write("good", dat("Good", "1", "")), folder.filePath("a-good.dat"));
        QCOMPARE(::mkfifo(path("fifo.dat").constData(), 0644), 0);
        QCOMPARE(::symlink("fifo.dat", path("link-to-fifo.dat").constData()), 0);
        QCOMPARE(::symlink("/dev/zero", path("zero.dat").constData()), 0);
        QVERIFY(QDir(folder.path()).mkdir("folder.dat"));
        // Each file of the folder, in name order, and why it is skipped.
        const QString notRegular = "it is not a regular file (a FIFO or a device)";
        // The expected files follow name order. When not root, "locked.dat" goes at index 3, after
        // "link-to-fifo.dat" and before "zero.dat", since 'i' sorts before 'o' and 'l' before 'z'.
        QList<QPair<QString, QString>> expected{{"a-good.dat", ""},
                                                {"fifo.dat", notRegular},
                                                {"link-to-fifo.dat", notRegular},
                                                {"zero.dat", notRegular}};
        // Root reads any file whatever its mode.
        if (::geteuid() != 0) {
            QFile::copy(folder.filePath("a-good.dat"), folder.filePath("locked.dat"));
            QVERIFY(QFile::setPermissions(folder.filePath("locked.dat"), QFileDevice::Permissions()));
            expected.insert(3, qMakePair(QString("locked.dat"), QString("Permission denied")));
        }
        // The listing leaves out the folder named folder.dat but keeps the FIFO and both links.
        // The folder is appended afterwards to check the warning read_known_lists gives for it.
        QStringList files = known_list_files(folder.path());
        QCOMPARE(files.size(), expected.size());
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(files[i], folder.filePath(expected[i].first));
        files << folder.filePath("folder.dat");
        expected.append(qMakePair(QString("folder.dat"), QString("it is a folder")));

        QStringList warnings;
        const KnownLists lists = read_known_lists(files, warnings);
        QCOMPARE(int(lists.lists.size()), 1);
        // Every file gives one warning except the good first one, so warnings[i] belongs to
        // files[i + 1].
        QCOMPARE(warnings.size(), expected.size() - 1);
        for (int i = 0; i < warnings.size(); ++i) {
            QCOMPARE(warnings[i], "Warning: the known-dump list " + files[i + 1] +
                                      " could not be opened: " + expected[i + 1].second);
        }
    }

    // The reason after "could not be opened: " comes from the system, so only the prefix is
    // compared.
    void missingFileIsAWarning() {
        QStringList warnings;
        const KnownLists lists = read_known_lists({dir_.filePath("none.dat")}, warnings);
        QVERIFY(lists.lists.empty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith("Warning: the known-dump list " + dir_.filePath("none.dat") +
                                        " could not be opened: "),
                 qPrintable(warnings[0]));
    }

    // The folder's files load in name order, then the extra files; other files are left alone.
    void loadsTheFolderThenTheExtraFiles() {
        const Image image = gb_image(8);
        // Pointing XDG_DATA_HOME into `dir_` moves the lists' folder there. Nothing in the test
        // creates it, so it is known_lists_folder that leaves it existing as a directory.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        const QString folder = known_lists_folder();
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(folder.endsWith("/dats"));
        // An upper-case .DAT and a .xml file both load, and notes.txt is ignored. Alpha from a.xml
        // comes before Zeta from z.DAT by file name, and the extra file comes last.
        QFile::copy(write("x", dat("Zeta", "2", game("Z", rom(image, {"sha1"})))), folder + "/z.DAT");
        QFile::copy(write("y", dat("Alpha", "1", "")), folder + "/a.xml");
        QFile::copy(write("n", "notes"), folder + "/notes.txt");
        const QString extra = write("extra.dat", dat("Extra", "", ""));
        // load_known_lists returns the warnings it gathered, none for these files.
        QCOMPARE(load_known_lists({extra}), QStringList());
        QCOMPARE(known_lists_description(loaded_known_lists(), folder),
                 QStringList({"Folder of the known-dump lists: " + folder, "Alpha 1, entries: 0, from a.xml",
                              "Zeta 2, entries: 1, from z.DAT", "Extra, entries: 0, from extra.dat"}));
        // Loading again without the extra file leaves only the folder's two lists, so extra files
        // do not carry over from one load to the next.
        QCOMPARE(load_known_lists(), QStringList());
        QCOMPARE(int(loaded_known_lists().lists.size()), 2);
    }
};

// Needs only QtCore, so no GUI application is created.
QTEST_GUILESS_MAIN(KnownListsTest)
#include "test_known_lists.moc"
