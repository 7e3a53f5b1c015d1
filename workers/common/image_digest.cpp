#include "image_digest.h"

#include "crc32.h"
#include "sha1.h"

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
    std::uint32_t crc = 0;
    std::size_t done = 0;
    const auto hash_to = [&](std::size_t end) {
        crc = crc32_continue(crc, image + done, end - done);
        sha1.add(image + done, end - done);
        done = end;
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
    return digest;
}

} // namespace pantograb
