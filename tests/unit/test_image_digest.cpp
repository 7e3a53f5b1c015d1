// The sums of an image: the published test vectors of CRC-32, MD5, SHA-1 and SHA-256 fed whole
// and in pieces that end everywhere in a hash block and across the prefixes whose CRC-32 is
// asked for; and the checks' thread, which sums units as they arrive.
#include "crc32.h"
#include "image_checks.h"
#include "image_digest.h"

#include "tests/support/known_dump_table.h"

#include <QtTest>

#include <cstring>
#include <vector>

using namespace pantograb;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(const char *text, int repeat = 1) {
    Bytes bytes;
    for (int i = 0; i < repeat; ++i)
        bytes.insert(bytes.end(), text, text + std::strlen(text));
    return bytes;
}

// Pieces of 1, 4, 13, 40, 121, ... bytes, the last one what is left.
ImageDigest in_pieces(const Bytes &bytes, const std::vector<std::size_t> &prefixes) {
    Digester digester(prefixes);
    std::size_t done = 0;
    for (std::size_t piece = 1; done < bytes.size(); piece = piece * 3 + 1) {
        const std::size_t length = std::min(piece, bytes.size() - done);
        digester.add(bytes.data() + done, length);
        done += length;
    }
    return digester.result();
}

QByteArray hex(const QByteArray &digest) {
    return digest.toHex();
}

// A GBA-sized image whose bytes differ from unit to unit.
Bytes patterned(std::size_t size) {
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class ImageDigestTest : public QObject {
    Q_OBJECT

private slots:
    void knownVectors_data() {
        QTest::addColumn<Bytes>("input");
        QTest::addColumn<QString>("crc");
        QTest::addColumn<QByteArray>("md5");
        QTest::addColumn<QByteArray>("sha1");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("empty") << Bytes{} << "00000000" << QByteArray("d41d8cd98f00b204e9800998ecf8427e")
                               << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709")
                               << QByteArray(
                                      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << bytes_of("abc") << "352441c2"
                             << QByteArray("900150983cd24fb0d6963f7d28e17f72")
                             << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d")
                             << QByteArray(
                                    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("check") << bytes_of("123456789") << "cbf43926"
                               << QByteArray("25f9e794323b453885f5181f1b624d0b")
                               << QByteArray("f7c3bc1d808e04732adf679965ccc34ca7ae3441")
                               << QByteArray(
                                      "15e2b0d3c33891ebb0f1ef609ec419420c20e320ce94c65fbc8c3312448eb225");
        // 56 bytes: the length in bits no longer fits the first block's padding.
        QTest::newRow("448 bits") << bytes_of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                  << "171a3f5f" << QByteArray("8215ef0796a20bcaaae116d3876c664a")
                                  << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1")
                                  << QByteArray(
                                         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::newRow("896 bits") << bytes_of(
                                         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                                         "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")
                                  << "191f3349" << QByteArray("03dd8807a93175fb062dfb55dc7d359c")
                                  << QByteArray("a49b2446a02c645bf419f995b67091253a04a259")
                                  << QByteArray(
                                         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
        // Longer than the 64 KiB pieces the digest takes at a time.
        QTest::newRow("a million a")
            << bytes_of("a", 1000000) << "dc25bfbc" << QByteArray("7707d6ae4e027c70eea2a935c2296f21")
            << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f")
            << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }

    // Each vector fed whole and in pieces, with the CRC-32 of the prefixes shorter than it.
    void knownVectors() {
        QFETCH(Bytes, input);
        QFETCH(QString, crc);
        QFETCH(QByteArray, md5);
        QFETCH(QByteArray, sha1);
        QFETCH(QByteArray, sha256);
        const std::vector<std::size_t> prefixes{1, 3, 56, 64, 65536, 65537, 999999, 1000000, 2000000};
        std::vector<std::pair<std::size_t, std::uint32_t>> prefixCrcs;
        for (const std::size_t length : prefixes) {
            if (length < input.size())
                prefixCrcs.emplace_back(length, crc32(input.data(), length));
        }
        for (const ImageDigest &digest :
             {digest_image(input.data(), input.size(), prefixes), in_pieces(input, prefixes)}) {
            QCOMPARE(QString("%1").arg(digest.crc, 8, 16, QChar('0')), crc);
            QCOMPARE(hex(digest.md5), md5);
            QCOMPARE(hex(digest.sha1), sha1);
            QCOMPARE(hex(digest.sha256), sha256);
            QCOMPARE(digest.prefixCrcs, prefixCrcs);
        }
        QCOMPARE(hex(sha1_of(input.data(), input.size())), sha1);
    }

    // Units handed over one by one, the last reaching past the size as a console's whole-block
    // reads do, give the sums and verdict of the whole image. Bytes that have not arrived yet
    // may still change.
    void checksAsUnitsArrive() {
        const std::size_t size = 0x50000 + 17, unit = 0x8000;
        const Bytes image = patterned(size);
        test::TestTable table;
        table.add(image, "Arrived");
        const VerifyRules rules{&table.table, nullptr, nullptr, nullptr};

        Bytes buffer(size + unit, 0xA5);
        ImageChecks checks(buffer.data(), size, rules);
        std::future<Checked> checked = checks.checked();
        for (std::size_t offset = 0; offset < size; offset += unit) {
            const std::size_t length = std::min(unit, size - offset);
            std::memcpy(buffer.data() + offset, image.data() + offset, length);
            checks.arrived(offset + unit);
        }
        const Checked found = checked.get();
        const ImageDigest whole = digest_image(image.data(), size, {});
        QCOMPARE(found.sums.crc, whole.crc);
        QCOMPARE(found.sums.md5, whole.md5);
        QCOMPARE(found.sums.sha1, whole.sha1);
        QCOMPARE(found.sums.sha256, whole.sha256);
        QCOMPARE(found.verification.verdict, Verification::Verdict::Verified);
    }

    // A run that ends before its last unit does not wait for the sums: the checks stop with it.
    void stopBeforeTheLastUnit() {
        const Bytes image = patterned(0x400000);
        for (const std::size_t arrived : {std::size_t(0), std::size_t(0x200000)}) {
            ImageChecks checks(image.data(), image.size(), VerifyRules{});
            std::future<Checked> checked = checks.checked();
            checks.arrived(arrived);
        }
    }
};

QTEST_APPLESS_MAIN(ImageDigestTest)
#include "test_image_digest.moc"
