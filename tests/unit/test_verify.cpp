// Verification of saved images: known-dump lookup and verdicts on a small table, every
// console's header checksums on good and broken images, the warnings, and the compiled-in
// known-dump tables.
#include "crc32.h"
#include "gb/gb_checksum.h"
#include "gba/gba_checksum.h"
#include "md/md_checksum.h"
#include "sfc/sfc_checksum.h"
#include "sms/sms_checksum.h"
#include "verify.h"

#include "devsim/mkrom/builder.h"
#include "tests/support/known_dump_table.h"

#include <QtTest>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace pantograb;
using devsim::Console;
using pantograb::test::crc_of;
using pantograb::test::TestTable;
namespace mkrom = devsim::mkrom;

namespace {

using Image = std::vector<std::uint8_t>;

// A GB image from the image builder, 32 KiB unless a size is given; the tests rely on equal seeds
// and sizes giving equal images, since a table entry built from gb_image(1) must match a second
// gb_image(1).
Image gb_image(std::uint32_t seed, std::uint64_t size = 0x8000) {
    mkrom::ImageSpec wanted;
    wanted.console = Console::GB;
    wanted.size = size;
    wanted.seed = seed;
    return mkrom::buildImage(wanted);
}

QStringList lines_for(const Image &image, const VerifyRules &rules) {
    return verification_lines(verify_image(image.data(), image.size(), rules));
}

QStringList warning_lines(const QStringList &lines) {
    return lines.filter(QRegularExpression("^Warning: "));
}

// Flips the low bit of the stored header checksum at 0x14D, so the image is whole but its header
// check fails.
Image wrong_header_image() {
    Image image = gb_image(6);
    image[0x14D] ^= 1;
    return image;
}

Image concatenated(const Image &a, const Image &b) {
    Image joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

} // namespace

// These metatypes let images, checksum rules and table pointers be QTest data columns; the alias
// gives the pointer type one name for the macro, addColumn and QFETCH.
Q_DECLARE_METATYPE(Image)
Q_DECLARE_METATYPE(ChecksumRule)
using KnownDumps = const DataTable<KnownDumpRecord> *;
Q_DECLARE_METATYPE(KnownDumps)

class VerifyTest : public QObject {
    Q_OBJECT

private slots:
    void sha1LineHoldsTheImageDigest() {
        const Image abc{'a', 'b', 'c'};
        QCOMPARE(lines_for(abc, {}).value(0), QString("SHA-1: a9993e364706816aba3e25717850c26c9cd0d89d"));
    }

    // One pass gives the whole image's sums and the CRC-32 of each prefix shorter than the image.
    void digestTakesThePrefixCrcs() {
        // A 0x30000-byte image: 0x4000 and 0x8000 are shorter and get entries, while 0x30000
        // equals the size and 0x40000 exceeds it, so neither appears among the prefix CRCs.
        Image image = gb_image(9, 0x30000);
        const std::vector<std::size_t> prefixes{0x4000, 0x8000, 0x30000, 0x40000};
        const ImageDigest once = digest_image(image.data(), image.size(), prefixes);
        QCOMPARE(once.crc, crc_of(image));
        QCOMPARE(once.sha1, QCryptographicHash::hash(
                                QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size())),
                                QCryptographicHash::Sha1));
        const std::vector<std::pair<std::size_t, std::uint32_t>> expected{
            {0x4000, crc32(image.data(), 0x4000)}, {0x8000, crc32(image.data(), 0x8000)}};
        QCOMPARE(once.prefixCrcs, expected);
    }

    void verdicts_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("standing");

        // Standings travel as int, a type that QTest columns already take.
        const int passed = int(Verification::Standing::Passed);
        const int unverified = int(Verification::Standing::Unverified);
        const int suspect = int(Verification::Standing::Suspect);
        const Image alpha = gb_image(1);
        Image forged = gb_image(3);
        // The forged image keeps Alpha's size and, after the change made from 0x4000, Alpha's
        // CRC-32, while its bytes and so its SHA-1 differ.
        mkrom::forgeCrc32(forged.data(), forged.size(), 0x4000, crc_of(alpha));

        QTest::newRow("size, CRC-32 and SHA-1 match")
            << alpha << "Verified: Alpha (Pantograb, 1998)" << passed;
        // Beta is entered without a SHA-1 in verdicts(), so size and CRC-32 alone give Passed.
        QTest::newRow("entry without SHA-1")
            << gb_image(2)
            << "Verified: Beta (Pantograb, 1998), by size and CRC-32 only: the known dump has no SHA-1."
            << passed;
        QTest::newRow("CRC-32 forged to a known one")
            << forged << "Not verified: the CRC-32 matches Alpha but the SHA-1 differs." << suspect;
        QTest::newRow("unknown image")
            << gb_image(4) << "Not verified: no known dump has this size and CRC-32." << unverified;
        // Gamma's entry holds this 16 KiB image's CRC-32 but a size of 0x8000, so the lookup,
        // which needs both, finds nothing.
        QTest::newRow("known CRC-32 of another size")
            << gb_image(5, 0x4000) << "Not verified: no known dump has this size and CRC-32." << unverified;
        // Delta is a known dump whose header checksum fails: the verdict stays Verified, but the
        // standing drops to Suspect.
        QTest::newRow("known dump, header checksum wrong")
            << wrong_header_image() << "Verified: Delta (Pantograb, 1998)" << suspect;
        // Raising byte 0x4000 breaks only the global checksum, which makes even an unknown image
        // Suspect rather than Unverified.
        Image globalOnly = gb_image(7);
        ++globalOnly[0x4000];
        QTest::newRow("unknown image, global checksum wrong")
            << globalOnly << "Not verified: no known dump has this size and CRC-32." << suspect;
    }

    // The table is built fresh for each row: Alpha with SHA-1, Beta without, Gamma under a wrong
    // size, Delta with a broken header.
    void verdicts() {
        QFETCH(Image, image);
        QFETCH(QString, verdict);
        QFETCH(int, standing);
        TestTable known;
        known.add(gb_image(1), "Alpha");
        known.add(gb_image(2), "Beta", false);
        known.add(gb_image(5, 0x4000), "Gamma", true, 0x8000);
        known.add(wrong_header_image(), "Delta");
        const Verification result =
            verify_image(image.data(), image.size(), {&known.table, &gb::header_checks});
        QCOMPARE(verification_lines(result).value(1), verdict);
        QCOMPARE(int(result.standing()), standing);
        // passed() holds only for the Passed standing, not for Suspect or Unverified.
        QCOMPARE(result.passed(), standing == int(Verification::Standing::Passed));
        // The status line names each failing check as its log line does, and no other.
        const QString summary = verification_summary(result);
        QVERIFY(summary.startsWith(verdict));
        // A failing check must appear in the summary as its full log line followed by a period; a
        // passing check's name with ": mismatch" must not appear at all.
        for (const HeaderCheck &check : result.checks) {
            const QString name = QString::fromLatin1(check.name) + ": mismatch";
            QCOMPARE(summary.contains(name), !check.ok());
            if (!check.ok())
                QVERIFY(summary.contains(verification_lines(result).filter(name).value(0) + "."));
        }
    }

    // Each rule on a good image (mkrom writes every header checksum), then with one byte
    // raised by one: the checks that must fail, and how much the computed sum moves.
    void headerChecksums_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<ChecksumRule>("rule");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<int>("weight"); // change of the first failing check's computed value

        const QStringList gb{"Header checksum", "Global checksum"};
        const QStringList one{"Header checksum"};
        const QStringList sfc{"Header checksum", "Checksum complement"};
        // Builds with the default seed; only SFC images use the map.
        const auto image = [](Console console, std::uint64_t size, mkrom::SfcMap map = mkrom::SfcMap::LoRom) {
            mkrom::ImageSpec wanted;
            wanted.console = console;
            wanted.size = size;
            wanted.sfcMap = map;
            return mkrom::buildImage(wanted);
        };
        // Returns the row by reference so the data can be streamed onto it in one expression.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

        // The title byte counts in both GB sums; the header checksum subtracts each byte, so
        // raising it by one lowers the computed value by one, and -1 masked to two hex digits is
        // 0xFF.
        row("gb title byte") << gb_image(1) << ChecksumRule(&gb::header_checks) << gb << 0x134 << gb << -1;
        // 0x4000 lies outside the header, so only the global sum moves, by one.
        row("gb code byte") << gb_image(1) << ChecksumRule(&gb::header_checks) << gb << 0x4000
                            << QStringList{"Global checksum"} << 1;
        // The global sum skips its own stored word, so the computed value does not move, but the
        // stored one no longer matches it.
        row("gb global word") << gb_image(1) << ChecksumRule(&gb::header_checks) << gb << 0x14F
                              << QStringList{"Global checksum"} << 0;
        row("gba title byte") << image(Console::GBA, 0x40000) << ChecksumRule(&gba::header_checks) << one
                              << 0xA0 << one << -1;
        // The logo lies outside the complement's range, so nothing fails and the weight goes
        // unused.
        row("gba logo byte") << image(Console::GBA, 0x40000) << ChecksumRule(&gba::header_checks) << one
                             << 0x10 << QStringList{} << 0;
        // MD sums big-endian words from 0x200: an even offset is a high byte, worth 0x100; the odd
        // 0x7FFFF below is a low byte, worth 1.
        row("md first counted byte") << image(Console::MD, 0x80000) << ChecksumRule(&md::header_checks) << one
                                     << 0x200 << one << 0x100;
        row("md odd byte") << image(Console::MD, 0x80000) << ChecksumRule(&md::header_checks) << one
                           << 0x7FFFF << one << 1;
        row("md before 0x200") << image(Console::MD, 0x80000) << ChecksumRule(&md::header_checks) << one
                               << 0x1FF << QStringList{} << 0;
        row("sms 32 KiB") << image(Console::SMS, 0x8000) << ChecksumRule(&sms::header_checks) << one << 0x10
                          << one << 1;
        // The header bytes from 0x7FF0 are left out of the SMS sum, so raising 0x7FF8 changes
        // nothing.
        row("sms header bytes are not counted")
            << image(Console::SMS, 0x8000) << ChecksumRule(&sms::header_checks) << one << 0x7FF8
            << QStringList{} << 0;
        row("sms 128 KiB, last byte") << image(Console::SMS, 0x20000) << ChecksumRule(&sms::header_checks)
                                      << one << 0x1FFFF << one << 1;
        // In a 16 KiB image the header sits at 0x3FF0, and byte 0x100 is counted.
        row("sms 16 KiB, header at 0x3FF0")
            << image(Console::SMS, 0x4000) << ChecksumRule(&sms::header_checks) << one << 0x100 << one << 1;
        // Both SFC checks compare against the same sum, so both fail; the weight is read from the
        // first, Header checksum.
        row("sfc LoROM 1 MiB") << image(Console::SFC, 0x100000) << ChecksumRule(&sfc::header_checks) << sfc
                               << 0x10 << sfc << 1;
        row("sfc HiROM 2 MiB") << image(Console::SFC, 0x200000, mkrom::SfcMap::HiRom)
                               << ChecksumRule(&sfc::header_checks) << sfc << 0x1FFFFF << sfc << 1;
        // 10 Mbit: 8 Mbit, then the last 2 Mbit four times.
        row("sfc 1.25 MiB, first part") << image(Console::SFC, 0x140000) << ChecksumRule(&sfc::header_checks)
                                        << sfc << 0xFFFFF << sfc << 1;
        // 0x100000 lies in the last 2 Mbit, counted four times, so one step there moves the sum by
        // 4.
        row("sfc 1.25 MiB, mirrored part")
            << image(Console::SFC, 0x140000) << ChecksumRule(&sfc::header_checks) << sfc << 0x100000 << sfc
            << 4;
        // 12 Mbit is 8 Mbit and then 4 Mbit counted twice; 0x17FFFF is in the doubled part.
        row("sfc 1.5 MiB, mirrored part") << image(Console::SFC, 0x180000)
                                          << ChecksumRule(&sfc::header_checks) << sfc << 0x17FFFF << sfc << 2;
        // 6 MiB is 4 MiB and then 2 MiB counted twice; 0x500000 falls in the doubled part.
        row("sfc ExHiROM 6 MiB, mirrored part")
            << image(Console::SFC, 0x600000, mkrom::SfcMap::ExHiRom) << ChecksumRule(&sfc::header_checks)
            << sfc << 0x500000 << sfc << 2;
        // The stored words are counted as FF FF 00 00, so changing them moves nothing.
        row("sfc stored checksum") << image(Console::SFC, 0x100000) << ChecksumRule(&sfc::header_checks)
                                   << sfc << 0x7FDE << QStringList{"Header checksum"} << 0;
    }

    // Every check passes on the good image, in the order of names; after raising one byte the same
    // checks must exist and exactly the listed ones fail.
    void headerChecksums() {
        QFETCH(Image, image);
        QFETCH(ChecksumRule, rule);
        QFETCH(QStringList, names);
        QFETCH(int, offset);
        QFETCH(QStringList, failing);
        QFETCH(int, weight);

        const auto namesOf = [](const std::vector<HeaderCheck> &checks, bool failed) {
            QStringList out;
            for (const HeaderCheck &check : checks)
                if (check.ok() != failed)
                    out << check.name;
            return out;
        };
        const std::vector<HeaderCheck> good = rule(image.data(), image.size());
        QCOMPARE(namesOf(good, false), names);

        ++image[std::size_t(offset)];
        const std::vector<HeaderCheck> broken = rule(image.data(), image.size());
        QCOMPARE(broken.size(), good.size());
        QCOMPARE(namesOf(broken, true), failing);
        if (!failing.isEmpty()) {
            // good is all passing and in the order of names, so the position in names indexes into
            // good and broken.
            const int at = int(names.indexOf(failing[0]));
            // Compares modulo the check's width: digits 2 gives mask 0xFF, so a computed value
            // moving from 0x3A to 0x39 yields 0xFFFFFFFF & 0xFF = 0xFF, equal to -1 & 0xFF.
            const std::uint32_t mask = (1u << (4 * good[at].digits)) - 1;
            QCOMPARE((broken[at].computed - good[at].computed) & mask, std::uint32_t(weight) & mask);
        }
    }

    // The worked examples of the hardware notes, apart from the image builder.
    void headerChecksumsOfZeroHeaders() {
        // Over 25 zero bytes the header checksum takes one off 25 times: 0x100 - 25 = 0xE7.
        Image gb(0x8000, 0);
        gb[0x14D] = 0xE7; // 25 zero bytes
        // The global sum then meets only 0xE7 at 0x14D and stores 0x00E7 big-endian, its low byte
        // at 0x14F.
        gb[0x14F] = 0xE7;
        for (const HeaderCheck &check : gb::header_checks(gb.data(), gb.size()))
            QVERIFY2(check.ok(), check.name);

        Image gba(0x200, 0);
        // The complement is minus the sum from 0xA0 to 0xBC, less 0x19: 0x96 + 0x19 = 0xAF, and
        // 0x100 - 0xAF = 0x51.
        gba[0xB2] = 0x96;
        gba[0xBD] = 0x51;
        const std::vector<HeaderCheck> checks = gba::header_checks(gba.data(), gba.size());
        QCOMPARE(checks.size(), std::size_t(1));
        QVERIFY(checks[0].ok());
    }

    // The sum goes through words and folds: every length around a word and a fold, from any
    // start, gives what adding byte by byte gives, with bytes as large as they come.
    void byteSumsOfEveryShape() {
        // Every third byte is 0xFF; the largest start and length, 5 and 3 * 1024 + 59, reach the
        // buffer's end exactly, 3 * 1024 + 64.
        Image bytes(3 * 1024 + 64);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = i % 3 == 0 ? 0xFF : static_cast<std::uint8_t>(i * 131 + 7);
        for (const std::size_t start : {0, 1, 5}) {
            for (const std::size_t length : {0, 1, 7, 8, 9, 1023, 1024, 1025, 2048, 3 * 1024 + 59}) {
                std::uint32_t expected = 0;
                for (std::size_t i = 0; i < length; ++i)
                    expected += bytes[start + i];
                QCOMPARE(byte_sum(bytes.data() + start, length), expected);
            }
        }
        // 1 MiB of 0xFF sums to 0x0FF00000, still within 32 bits.
        const Image full(1 << 20, 0xFF);
        QCOMPARE(byte_sum(full.data(), full.size()), std::uint32_t(0xFF) << 20);
    }

    void imagesWithoutAHeaderHaveNoChecksumLine() {
        Image md = mkrom::buildImage(Console::MD, 0x20000);
        // Spaces over the 16 bytes from 0x100 leave md::header_checks no header to read, so it
        // returns no check.
        std::fill(md.begin() + 0x100, md.begin() + 0x110, ' ');
        QVERIFY(md::header_checks(md.data(), md.size()).empty());

        Image sms = mkrom::buildImage(Console::SMS, 0x8000);
        sms[0x7FF0] = 'X';
        QVERIFY(sms::header_checks(sms.data(), sms.size()).empty());

        // 256 bytes are too short to hold a GB or SFC header, so both rules return nothing.
        const Image tiny(0x100, 0);
        QVERIFY(gb::header_checks(tiny.data(), tiny.size()).empty());
        QVERIFY(sfc::header_checks(tiny.data(), tiny.size()).empty());
    }

    void checksumLines() {
        Image image = gb_image(1);
        const std::uint8_t stored = image[0x14D];
        image[0x14D] = std::uint8_t(stored + 1);
        // The global sum counts 0x14D, now one higher, and 0x4000, now one lower, so it stays
        // equal and only the header checksum fails.
        image[0x4000] = std::uint8_t(image[0x4000] - 1); // keeps the global sum
        const QStringList lines = lines_for(image, {nullptr, &gb::header_checks});
        // Stored and computed values are printed as two lower-case hex digits; & 0xFF wraps 0xFF +
        // 1 to 0x00.
        QCOMPARE(lines.mid(2, 2),
                 (QStringList{QString("Header checksum: mismatch (header 0x%1, computed 0x%2)")
                                  .arg((stored + 1) & 0xFF, 2, 16, QChar('0'))
                                  .arg(stored, 2, 16, QChar('0')),
                              "Global checksum: OK"}));
    }

    void warnings_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QStringList>("expected");

        const Image known = gb_image(1);
        const Image other = gb_image(7);
        QTest::newRow("verified image") << known << QStringList{};
        QTest::newRow("unknown image") << other << QStringList{};
        QTest::newRow("no cartridge")
            << Image(0x10000, 0xFF)
            << QStringList{
                   "Warning: every byte of the image is 0xff: no cartridge answered. Is it inserted, and is "
                   "the right console selected?"};
        // Four copies of a 32 KiB image repeat after 32768 bytes; the image is unknown, so only
        // the repeat warning appears.
        QTest::newRow("mirrored unknown cartridge")
            << concatenated(concatenated(other, other), concatenated(other, other))
            << QStringList{
                   "Warning: the image repeats after 32768 bytes: the cartridge is probably 32768 bytes. "
                   "Dump again with that size."};
        // A known image twice gives both warnings, repeat first, then the known prefix.
        QTest::newRow("mirrored known cartridge")
            << concatenated(known, known)
            << QStringList{
                   "Warning: the image repeats after 32768 bytes: the cartridge is probably 32768 bytes. "
                   "Dump again with that size.",
                   "Warning: the first 32768 bytes are the known dump Alpha (Pantograb, 1998), and the "
                   "image goes on: the ROM size is too large. Dump again with 32768 bytes."};
        // Open bus after a known dump does not repeat it, so only the prefix warning remains.
        QTest::newRow("known cartridge, then open bus")
            << concatenated(known, Image(0x8000, 0xFF))
            << QStringList{
                   "Warning: the first 32768 bytes are the known dump Alpha (Pantograb, 1998), and the "
                   "image goes on: the ROM size is too large. Dump again with 32768 bytes."};
        // The prefix is found by size and CRC-32 alone, since Beta is entered without a SHA-1.
        QTest::newRow("known cartridge without SHA-1 as prefix")
            << concatenated(gb_image(2, 0x4000), Image(0x4000, 0))
            << QStringList{
                   "Warning: the first 16384 bytes are the known dump Beta (Pantograb, 1998), and the "
                   "image goes on: the ROM size is too large. Dump again with 16384 bytes."};
    }

    void warnings() {
        QFETCH(Image, image);
        QFETCH(QStringList, expected);
        TestTable known;
        known.add(gb_image(1), "Alpha");
        known.add(gb_image(2, 0x4000), "Beta", false);
        QCOMPARE(warning_lines(lines_for(image, {&known.table, &gb::header_checks})), expected);
    }

    // What each console's header says of an image, and the warning when its size disagrees.
    void headerFields_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QStringList>("fields"); // title, code, region, version
        QTest::addColumn<uint>("romSize");
        QTest::addColumn<QString>("sizeWarning"); // empty: the size agrees

        // The lambda changes the shared spec in place, so fields set between rows (serial, ROM
        // end, size code) hold for every later row, and the row order matters.
        mkrom::ImageSpec wanted;
        wanted.title = "FIELD TEST";
        const auto image = [&wanted](Console console, std::uint64_t size) {
            wanted.console = console;
            wanted.size = size;
            return mkrom::buildImage(wanted);
        };
        const QString warning(
            "Warning: the header says the ROM is %1 bytes; this image is %2 bytes: dump again "
            "with ROM SIZE set to %1.");

        QTest::newRow("gb") << image(Console::GB, 0x40000) << QStringList{"FIELD TEST", "", "Overseas", "0"}
                            << 0x40000u << "";
        // Cutting the image to 128 KiB keeps its header's 256 KiB, which brings the warning.
        Image gbHalf = image(Console::GB, 0x40000);
        gbHalf.resize(0x20000);
        QTest::newRow("gb cut to half") << gbHalf << QStringList{"FIELD TEST", "", "Overseas", "0"}
                                        << 0x40000u << warning.arg(0x40000).arg(0x20000);
        // A romSize of 0 comes with no size warning.
        QTest::newRow("gba") << image(Console::GBA, 0x400000) << QStringList{"FIELD TEST", "APGE", "USA", "0"}
                             << 0u << "";
        wanted.mdSerial = "GM 00001009-01";
        QTest::newRow("md") << image(Console::MD, 0x80000)
                            << QStringList{"FIELD TEST", "GM 00001009-01", "JUE", "01"} << 0x80000u << "";
        // The stated end 0xFFFFF gives a ROM size of 0x100000, past the 512 KiB image.
        wanted.mdRomEnd = 0xFFFFF;
        QTest::newRow("md end past the image")
            << image(Console::MD, 0x80000) << QStringList{"FIELD TEST", "GM 00001009-01", "JUE", "01"}
            << 0x100000u << warning.arg(0x100000).arg(0x80000);
        QTest::newRow("sms") << image(Console::SMS, 0x40000) << QStringList{"", "7026", "SMS Export", "0"}
                             << 0x40000u << "";
        wanted.smsSizeCode = 0x1; // 512 KiB
        QTest::newRow("sms code past the image")
            << image(Console::SMS, 0x40000) << QStringList{"", "7026", "SMS Export", "0"} << 0x80000u
            << warning.arg(0x80000).arg(0x40000);
        QTest::newRow("sfc lorom") << image(Console::SFC, 0x100000)
                                   << QStringList{"FIELD TEST", "", "North America", "0"} << 0x100000u << "";
        // 12 Mbit boards state 16 Mbit.
        QTest::newRow("sfc rounded up")
            << image(Console::SFC, 0x180000) << QStringList{"FIELD TEST", "", "North America", "0"}
            << 0x200000u << "";
        // Appending the image to itself doubles it to 2 MiB while the header still says 1 MiB.
        Image sfcDouble = image(Console::SFC, 0x100000);
        sfcDouble.insert(sfcDouble.end(), sfcDouble.begin(), sfcDouble.end());
        QTest::newRow("sfc twice its size")
            << sfcDouble << QStringList{"FIELD TEST", "", "North America", "0"} << 0x100000u
            << warning.arg(0x100000).arg(0x200000);
        // No rule matches the msx tag, so the rule is null and every field stays empty, with size
        // 0.
        QTest::newRow("msx has no header")
            << image(Console::MSX, 0x8000) << QStringList{"", "", "", ""} << 0u << "";
    }

    void headerFields() {
        QFETCH(Image, image);
        QFETCH(QStringList, fields);
        QFETCH(uint, romSize);
        QFETCH(QString, sizeWarning);
        const QString tag = QTest::currentDataTag();
        // gba is tested before gb, since every gba tag also starts with gb.
        const HeaderRule rule = tag.startsWith("gba")   ? &gba::header_fields
                                : tag.startsWith("gb")  ? &gb::header_fields
                                : tag.startsWith("md")  ? &md::header_fields
                                : tag.startsWith("sms") ? &sms::header_fields
                                : tag.startsWith("sfc") ? &sfc::header_fields
                                                        : nullptr;
        // Only the header rule is given: no table and no checksum rule.
        const Verification verification = verify_image(image.data(), image.size(), {nullptr, nullptr, rule});
        const HeaderFields &h = verification.header;
        QCOMPARE((QStringList{h.title, h.code, h.region, h.version}), fields);
        QCOMPARE(uint(h.romSize), romSize);
        // Only the size warning contains "header says".
        const QStringList warnings = warning_lines(verification_lines(verification)).filter("header says");
        QCOMPARE(warnings, sizeWarning.isEmpty() ? QStringList{} : QStringList{sizeWarning});
    }

    // The standard mapper's 16 KiB ROM in a 128 KiB image, or a 64 KiB ROM in one of 256 KiB.
    void blankTail_data() {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QString>("expected"); // empty: no warning
        // 128 KiB of 0xFF with a 32 KiB image copied to 0x4000 leaves 0xFF from 0xC000, that is
        // 49152 bytes of content.
        Image msx(0x20000, 0xFF);
        const Image rom = gb_image(3, 0x8000);
        std::copy(rom.begin(), rom.end(), msx.begin() + 0x4000);
        QTest::newRow("0xff after 0xc000")
            << msx
            << "Warning: the image is 0xff from 0xc000 to its end: the cartridge is "
               "probably 49152 bytes, or needs a mapper.";
        Image zeros = gb_image(4, 0x40000);
        std::fill(zeros.begin() + 0x10000, zeros.end(), 0);
        QTest::newRow("0x00 after 0x10000")
            << zeros
            << "Warning: the image is 0x00 from 0x10000 to its end: the cartridge "
               "is probably 65536 bytes, or needs a mapper.";
        // Only the last 0x8000 of 0x40000 bytes, an eighth, is 0xFF, and no warning is expected.
        Image short_tail = gb_image(5, 0x40000);
        std::fill(short_tail.end() - 0x8000, short_tail.end(), 0xFF);
        QTest::newRow("an eighth is padding") << short_tail << QString();
    }

    void blankTail() {
        QFETCH(Image, image);
        QFETCH(QString, expected);
        // No table and no checks; only the blank-tail warning contains "to its end".
        const QStringList warnings = warning_lines(lines_for(image, {nullptr, nullptr})).filter("to its end");
        QCOMPARE(warnings, expected.isEmpty() ? QStringList{} : QStringList{expected});
    }

    // One entry of each console's list, found by its CRC-32 in the compiled-in table.
    void realTablesAreCompiledIn_data() {
        QTest::addColumn<KnownDumps>("table");
        QTest::addColumn<uint>("crc");
        QTest::addColumn<uint>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("sha1");

        QTest::newRow("md") << &mdKnownDumps << 0x00F225ACu << 1048576u << "Boxing Legends of the Ring (USA)"
                            << true;
        QTest::newRow("sms") << &smsKnownDumps << 0x00E9809Fu << 262144u
                             << "The Best Game Collection (Korea, 8 in 1 Ver. C)" << true;
        QTest::newRow("msx") << &msxKnownDumps << 0x00C5D5B5u << 524288u
                             << "Hydlide 3 - The Space Memories (Japan)" << true;
        QTest::newRow("sfc") << &sfcKnownDumps << 0x008463A0u << 1048576u
                             << "Super Pinball - Behind the Mask (USA, Rev. A)" << true;
        // This entry carries no SHA-1, so present must be false.
        QTest::newRow("sfc, combined from two files")
            << &sfcKnownDumps << 0x00DC2D51u << 3145728u << "Mortal Kombat II (Europe, Rev. A)" << false;
        QTest::newRow("gb") << &gbKnownDumps << 0x004443E6u << 65536u << "Ganso!! Yancha Maru (China, Japan)"
                            << true;
        QTest::newRow("gba") << &gbaKnownDumps << 0x006F9150u << 8388608u
                             << "Groove Adventure Rave - Hikari to Yami no Daikessen 2 (Japan)" << true;
    }

    void realTablesAreCompiledIn() {
        QFETCH(KnownDumps, table);
        QFETCH(uint, crc);
        QFETCH(uint, size);
        QFETCH(QString, title);
        QFETCH(bool, sha1);
        // Exactly one entry carries each CRC-32; the title comes from the table's own text pool.
        const auto [first, last] = known_dumps_with_crc(*table, crc);
        QCOMPARE(int(last - first), 1);
        QCOMPARE(first->size, size);
        QCOMPARE(QString::fromUtf8(table->text(first->title)), title);
        QCOMPARE(first->sha1.present, sha1);
    }
};

QTEST_APPLESS_MAIN(VerifyTest)
#include "test_verify.moc"
