// SHA-1 of a byte string fed in pieces. On x86-64 processors with the SHA extensions the
// blocks go through those instructions, two to three times faster than Qt's portable code,
// which every other processor runs; both give the same digest.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include <cstddef>
#include <cstdint>

namespace pantograb {

class Sha1 {
public:
    enum class Engine {
        Fastest, // the SHA instructions where the processor has them
        Qt,      // QCryptographicHash everywhere
    };

    explicit Sha1(Engine engine = Engine::Fastest);

    void add(const std::uint8_t *data, std::size_t length);
    // The 20 bytes of the digest of everything added; the object is spent afterwards.
    QByteArray result();

private:
    bool useInstructions_ = false;
    QCryptographicHash fallback_;
    std::uint32_t state_[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::uint8_t pending_[64] = {};
    std::size_t pendingLength_ = 0;
    std::uint64_t length_ = 0;
};

} // namespace pantograb
