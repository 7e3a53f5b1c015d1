#include "image_digest.h"

#include "crc32.h"
#include "sha1.h"

#include <algorithm>

namespace pantograb {

namespace {

// Hashes the image piece by piece; a piece never crosses a prefix length, so the CRC-32 of
// each prefix is taken when the pass reaches it.
class Digester {
public:
    Digester(const std::uint8_t *image, std::size_t size, const std::vector<std::size_t> &prefixes)
        : image_(image)
        , size_(size)
        , prefixes_(prefixes) {}

    void add_until(std::size_t end) {
        while (done_ < end) {
            while (next_ < prefixes_.size() && prefixes_[next_] <= done_)
                ++next_;
            std::size_t stop = std::min(end, done_ + kPiece);
            if (next_ < prefixes_.size() && prefixes_[next_] < size_)
                stop = std::min(stop, prefixes_[next_]);
            crc_ = crc32_continue(crc_, image_ + done_, stop - done_);
            sha1_.add(image_ + done_, stop - done_);
            done_ = stop;
            if (next_ < prefixes_.size() && prefixes_[next_] == done_ && done_ < size_)
                digest_.prefixCrcs.emplace_back(done_, crc_);
        }
    }

    ImageDigest finish() {
        digest_.crc = crc_;
        digest_.sha1 = sha1_.result();
        return std::move(digest_);
    }

private:
    static constexpr std::size_t kPiece = 1u << 20;
    const std::uint8_t *image_;
    std::size_t size_;
    const std::vector<std::size_t> &prefixes_;
    std::size_t done_ = 0;
    std::size_t next_ = 0;
    std::uint32_t crc_ = 0;
    Sha1 sha1_;
    ImageDigest digest_;
};

} // namespace

QByteArray sha1_of(const std::uint8_t *data, std::size_t length) {
    return digest_image(data, length, {}).sha1;
}

ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes) {
    Digester digester(image, size, prefixes);
    digester.add_until(size);
    return digester.finish();
}

} // namespace pantograb
