// SHA-1 through the processor's SHA instructions against Qt's own, for lengths around the
// 64-byte block and its padding, fed whole and in uneven pieces. On a processor without the
// instructions both sides are Qt's code.
#include "sha1.h"

#include <QCryptographicHash>
#include <QtTest>

#include <cstring>
#include <random>
#include <vector>

using namespace pantograb;

namespace {

std::vector<std::uint8_t> random_bytes(std::size_t length) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(length));
    std::vector<std::uint8_t> bytes(length);
    for (std::uint8_t &b : bytes)
        b = static_cast<std::uint8_t>(generator());
    return bytes;
}

// Pieces of 1, 4, 13, 40, ... bytes, so that every piece ends somewhere else in a block.
QByteArray in_pieces(const std::vector<std::uint8_t> &bytes) {
    Sha1 hash;
    std::size_t done = 0;
    for (std::size_t piece = 1; done < bytes.size(); piece = piece * 3 + 1) {
        const std::size_t length = std::min(piece, bytes.size() - done);
        hash.add(bytes.data() + done, length);
        done += length;
    }
    return hash.result();
}

} // namespace

class Sha1Test : public QObject {
    Q_OBJECT

private slots:
    void knownDigests() {
        const auto hex = [](const char *text) {
            Sha1 hash;
            hash.add(reinterpret_cast<const std::uint8_t *>(text), std::strlen(text));
            return hash.result().toHex();
        };
        QCOMPARE(hex(""), QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        QCOMPARE(hex("abc"), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
        QCOMPARE(hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
                 QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1"));
    }

    void sameAsQt_data() {
        QTest::addColumn<int>("length");
        for (int length : {1, 55, 56, 63, 64, 65, 119, 120, 128, 1000, 1 << 20, (1 << 20) + 37})
            QTest::addRow("%d", length) << length;
    }

    void sameAsQt() {
        QFETCH(int, length);
        const std::vector<std::uint8_t> bytes = random_bytes(static_cast<std::size_t>(length));
        const QByteArray expected = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(bytes.data()), length), QCryptographicHash::Sha1);
        Sha1 whole;
        whole.add(bytes.data(), bytes.size());
        QCOMPARE(whole.result(), expected);
        QCOMPARE(in_pieces(bytes), expected);
        Sha1 qt(Sha1::Engine::Qt);
        qt.add(bytes.data(), bytes.size());
        QCOMPARE(qt.result(), expected);
    }
};

QTEST_APPLESS_MAIN(Sha1Test)
#include "test_sha1.moc"
