// The CRC-32 and SHA-1 of an image, with the CRC-32 of some of its first bytes, computed
// in one pass: at once, or on a thread of its own while a dump is still reading the image.
#pragma once

#include <QByteArray>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace pantograb {

struct ImageDigest {
    std::uint32_t crc = 0;
    QByteArray sha1; // 20 bytes
    // (length, CRC-32 of the image's first `length` bytes), for every length asked for that
    // is below the image's size, ascending.
    std::vector<std::pair<std::size_t, std::uint32_t>> prefixCrcs;
};

// `prefixes` ascending.
ImageDigest digest_image(const std::uint8_t *image, std::size_t size,
                         const std::vector<std::size_t> &prefixes);

QByteArray sha1_of(const std::uint8_t *data, std::size_t length);

// Digests an image on a thread of its own, so that the hashing overlaps other work: the
// image may still be filling from the start (advance() says how far it is final), or be
// complete while it is saved. The owning thread calls advance() and result(); the
// destructor stops the digest when the result is never asked for.
class RunningDigest {
public:
    RunningDigest(const std::uint8_t *image, std::size_t size, std::vector<std::size_t> prefixes);
    ~RunningDigest();
    RunningDigest(const RunningDigest &) = delete;
    RunningDigest &operator=(const RunningDigest &) = delete;

    // Bytes [0, complete) of the image are final.
    void advance(std::size_t complete);
    // Waits for the digest of the whole image; every byte must have been advanced over, or
    // the digest is empty.
    ImageDigest result();

private:
    void run();

    const std::uint8_t *image_;
    std::size_t size_;
    std::vector<std::size_t> prefixes_;
    ImageDigest digest_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t complete_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace pantograb
