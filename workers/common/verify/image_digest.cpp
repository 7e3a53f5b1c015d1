#include "image_digest.h"

#include "crc32.h"
#include "sha1.h"

#include <QCryptographicHash>

#include <algorithm>

namespace pantograb {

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
    // Each piece goes through every sum while it is still in the processor's cache.
    constexpr std::size_t kPiece = 64 * 1024;
    const auto hash_to = [&](std::size_t end) {
        while (done < end) {
            const std::size_t length = std::min(kPiece, end - done);
            crc = crc32_continue(crc, image + done, length);
            sha1.add(image + done, length);
            md5.addData(reinterpret_cast<const char *>(image + done), static_cast<int>(length));
            sha256.addData(reinterpret_cast<const char *>(image + done), static_cast<int>(length));
            done += length;
        }
    };
    // The pass stops at each prefix length below the size and takes its CRC-32 there.
    for (const std::size_t length : prefixes) {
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
