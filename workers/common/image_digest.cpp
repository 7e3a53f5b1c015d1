/*
 * Digests an image: sha1_of hashes one run of bytes, and digest_image feeds the CRC-32 and each
 * hash the image once, front to back. On its way it stops at each prefix length asked for and
 * keeps the CRC-32 reached there, so the prefix sums cost no second pass.
 */
#include "image_digest.h"

#include "crc32.h"
#include "sha1.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pantograb {

namespace {

// QCryptographicHash takes an int length: larger runs go in pieces.
void add_to(QCryptographicHash &hash, const std::uint8_t *data, std::size_t length) {
    // Pieces of 1 GiB stay below the int limit, so the cast below never overflows, however long
    // the image.
    constexpr std::size_t kPiece = std::size_t(1) << 30;
    while (length > 0) {
        const std::size_t piece = std::min(length, kPiece);
        hash.addData(reinterpret_cast<const char *>(data), static_cast<int>(piece));
        data += piece;
        length -= piece;
    }
}

} // namespace

QByteArray sha1_of(const std::uint8_t *data, std::size_t length) {
    Sha1 sha1;
    sha1.add(data, length);
    return sha1.result();
}

ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes) {
    ImageDigest digest;
    Sha1 sha1;
    QCryptographicHash md5(QCryptographicHash::Md5);
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    std::uint32_t crc = 0;
    std::size_t done = 0;
    // Feeds bytes [done, end) to every sum and moves `done` to `end`, so each byte is added
    // exactly once.
    const auto hash_to = [&](std::size_t end) {
        crc = crc32_continue(crc, image + done, end - done);
        sha1.add(image + done, end - done);
        add_to(md5, image + done, end - done);
        add_to(sha256, image + done, end - done);
        done = end;
    };
    // The pass stops at each prefix length below the size and takes its CRC-32 there.
    for (const std::size_t length : prefixes) {
        // A length at or below what is already hashed, or not below the size, is skipped: for a
        // 0x200000-byte image, prefixes {0x8000, 0x8000, 0x200000} give the one pair (0x8000,
        // crc).
        if (length <= done || length >= size)
            continue;
        hash_to(length);
        digest.prefixCrcs.emplace_back(length, crc);
    }
    hash_to(size);
    digest.crc = crc;
    digest.sha1 = sha1.result();
    digest.md5 = md5.result();
    digest.sha256 = sha256.result();
    return digest;
}

} // namespace pantograb
