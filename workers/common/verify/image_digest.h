// The CRC-32, MD5, SHA-1 and SHA-256 of an image, with the CRC-32 of some of its first bytes,
// taken in one pass over bytes fed in order in pieces of any size. MD5, SHA-1 and SHA-256 come
// from libcrypto, whose EVP interface picks the processor's SHA instructions where it has them;
// the CRC-32 from zlib.
#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct evp_md_ctx_st;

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

// Sums the bytes fed to it, in order. One thread at a time.
class Digester {
public:
    // `prefixes` ascending: the lengths whose CRC-32 the result holds too, those below the
    // length of everything fed.
    explicit Digester(std::vector<std::size_t> prefixes = {});
    ~Digester();
    Digester(const Digester &) = delete;
    Digester &operator=(const Digester &) = delete;

    void add(const std::uint8_t *data, std::size_t length);
    // The sums of everything fed; the object is spent afterwards. A hash that libcrypto could
    // not take (no memory, or a system that forbids MD5) is empty, and so matches nothing.
    ImageDigest result();

private:
    void sum(const std::uint8_t *data, std::size_t length);
    void passPrefixes();

    std::array<evp_md_ctx_st *, 3> hashes_{}; // MD5, SHA-1, SHA-256; null once one failed
    std::uint32_t crc_ = 0;
    std::size_t done_ = 0;
    std::vector<std::size_t> prefixes_;
    std::size_t nextPrefix_ = 0;
    ImageDigest digest_;
};

// `prefixes` ascending.
ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes);

QByteArray sha1_of(const std::uint8_t *data, std::size_t length);

} // namespace pantograb
