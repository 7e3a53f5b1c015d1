// The CRC-32, MD5, SHA-1 and SHA-256 of an image, with the CRC-32 of some of its first bytes,
// computed in one pass.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pantograb {

struct ImageDigest {
    std::uint32_t crc = 0;
    QByteArray md5;    // 16 bytes
    QByteArray sha1;   // 20 bytes
    QByteArray sha256; // 32 bytes
    // (length, CRC-32 of the image's first `length` bytes), for every length asked for that
    // is below the image's size, ascending.
    std::vector<std::pair<std::size_t, std::uint32_t>> prefixCrcs;
};

// `prefixes` ascending.
ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes);

QByteArray sha1_of(const std::uint8_t *data, std::size_t length);

} // namespace pantograb
