#include "image_digest.h"

#include "crc32.h"

#include <openssl/evp.h>

#include <algorithm>

namespace pantograb {

namespace {

const EVP_MD *hash_kind(std::size_t index) {
    switch (index) {
    case 0:
        return EVP_md5();
    case 1:
        return EVP_sha1();
    default:
        return EVP_sha256();
    }
}

// Each piece goes through every sum while it is still in the processor's cache.
constexpr std::size_t kPiece = 64 * 1024;

} // namespace

Digester::Digester(std::vector<std::size_t> prefixes)
    : prefixes_(std::move(prefixes)) {
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        hashes_[i] = EVP_MD_CTX_new();
        if (hashes_[i] && EVP_DigestInit_ex(hashes_[i], hash_kind(i), nullptr) != 1) {
            EVP_MD_CTX_free(hashes_[i]);
            hashes_[i] = nullptr;
        }
    }
    passPrefixes();
}

Digester::~Digester() {
    for (evp_md_ctx_st *hash : hashes_)
        EVP_MD_CTX_free(hash);
}

void Digester::sum(const std::uint8_t *data, std::size_t length) {
    crc_ = crc32_continue(crc_, data, length);
    for (evp_md_ctx_st *&hash : hashes_) {
        if (hash && EVP_DigestUpdate(hash, data, length) != 1) {
            EVP_MD_CTX_free(hash);
            hash = nullptr;
        }
    }
}

// Records the CRC-32 of every prefix that ends where the bytes fed end, and steps past those
// that end before.
void Digester::passPrefixes() {
    for (; nextPrefix_ < prefixes_.size() && prefixes_[nextPrefix_] <= done_; ++nextPrefix_) {
        const bool repeated = !digest_.prefixCrcs.empty() && digest_.prefixCrcs.back().first == done_;
        if (prefixes_[nextPrefix_] == done_ && done_ > 0 && !repeated)
            digest_.prefixCrcs.emplace_back(done_, crc_);
    }
}

void Digester::add(const std::uint8_t *data, std::size_t length) {
    while (length > 0) {
        std::size_t piece = std::min(length, kPiece);
        // A piece stops where a prefix ends, so that its CRC-32 can be taken there.
        if (nextPrefix_ < prefixes_.size())
            piece = std::min(piece, prefixes_[nextPrefix_] - done_);
        sum(data, piece);
        data += piece;
        length -= piece;
        done_ += piece;
        passPrefixes();
    }
}

ImageDigest Digester::result() {
    // A prefix as long as the image is the image.
    if (!digest_.prefixCrcs.empty() && digest_.prefixCrcs.back().first >= done_)
        digest_.prefixCrcs.pop_back();
    digest_.crc = crc_;
    QByteArray *const sums[] = {&digest_.md5, &digest_.sha1, &digest_.sha256};
    for (std::size_t i = 0; i < hashes_.size(); ++i) {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (hashes_[i] && EVP_DigestFinal_ex(hashes_[i], bytes, &length) == 1)
            *sums[i] = QByteArray(reinterpret_cast<const char *>(bytes), static_cast<int>(length));
    }
    return std::move(digest_);
}

ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes) {
    Digester digester(prefixes);
    digester.add(image, size);
    return digester.result();
}

QByteArray sha1_of(const std::uint8_t *data, std::size_t length) {
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(data, length, bytes, &digestLength, EVP_sha1(), nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(bytes), static_cast<int>(digestLength));
}

} // namespace pantograb
