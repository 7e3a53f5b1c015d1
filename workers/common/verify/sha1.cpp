#include "sha1.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define PANTOGRAB_SHA_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace pantograb {

namespace {

#ifdef PANTOGRAB_SHA_INSTRUCTIONS

constexpr std::size_t kBlock = 64;

#define PANTOGRAB_SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

// Five groups of four rounds, all with the round function `Function`. The instructions keep
// A..D in one register (A in the top lane) and the next four message words, with E added to
// the first, in another; `e` holds the A from before the previous group, which sha1nexte
// turns into that E. `words[g % 4]` holds message words 4g..4g+3.
template <int Function>
PANTOGRAB_SHA_TARGET inline void five_groups(__m128i &abcd, __m128i &e, __m128i words[4], int first,
                                             const std::uint8_t *block, __m128i byteSwap) {
#pragma GCC unroll 5
    for (int g = first; g < first + 5; ++g) {
        __m128i &word = words[g % 4];
        if (g < 4) {
            word = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + 16 * g)),
                                    byteSwap);
        } else {
            // W[t] = rol1(W[t-3] ^ W[t-8] ^ W[t-14] ^ W[t-16]); `word` still holds words 4g-16.. .
            const __m128i partial = _mm_sha1msg1_epu32(word, words[(g + 1) % 4]);
            word = _mm_sha1msg2_epu32(_mm_xor_si128(partial, words[(g + 2) % 4]), words[(g + 3) % 4]);
        }
        const __m128i withE = g == 0 ? _mm_add_epi32(e, word) : _mm_sha1nexte_epu32(e, word);
        e = abcd;
        abcd = _mm_sha1rnds4_epu32(abcd, withE, Function);
    }
}

PANTOGRAB_SHA_TARGET void compress_instructions(std::uint32_t state[5], const std::uint8_t *blocks,
                                                std::size_t count) {
    const __m128i byteSwap = _mm_set_epi64x(0x0001020304050607LL, 0x08090A0B0C0D0E0FLL);
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state)), 0x1B);
    __m128i e = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
    for (; count > 0; --count, blocks += kBlock) {
        const __m128i abcdBefore = abcd;
        const __m128i eBefore = e;
        __m128i words[4];
        five_groups<0>(abcd, e, words, 0, blocks, byteSwap);
        five_groups<1>(abcd, e, words, 5, blocks, byteSwap);
        five_groups<2>(abcd, e, words, 10, blocks, byteSwap);
        five_groups<3>(abcd, e, words, 15, blocks, byteSwap);
        e = _mm_sha1nexte_epu32(e, eBefore);
        abcd = _mm_add_epi32(abcd, abcdBefore);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_shuffle_epi32(abcd, 0x1B));
    state[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e, 3));
}

bool processor_has_sha() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d))
        return false;
    const bool ssse3 = c & (1u << 9), sse41 = c & (1u << 19);
    if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
        return false;
    return ssse3 && sse41 && (b & (1u << 29));
}

#endif

// Whether Engine::Fastest runs the SHA instructions on this processor; asked once.
bool has_sha_instructions() {
#ifdef PANTOGRAB_SHA_INSTRUCTIONS
    static const bool has = processor_has_sha();
    return has;
#else
    return false;
#endif
}

} // namespace

Sha1::Sha1(Engine engine)
    : fallback_(QCryptographicHash::Sha1) {
    useInstructions_ = engine == Engine::Fastest && has_sha_instructions();
}

void Sha1::add(const std::uint8_t *data, std::size_t length) {
    if (length == 0)
        return;
#ifdef PANTOGRAB_SHA_INSTRUCTIONS
    if (useInstructions_) {
        length_ += length;
        if (pendingLength_ > 0) {
            const std::size_t taken = std::min(length, kBlock - pendingLength_);
            std::memcpy(pending_ + pendingLength_, data, taken);
            pendingLength_ += taken;
            data += taken;
            length -= taken;
            if (pendingLength_ < kBlock)
                return;
            compress_instructions(state_, pending_, 1);
            pendingLength_ = 0;
        }
        compress_instructions(state_, data, length / kBlock);
        data += length / kBlock * kBlock;
        pendingLength_ = length % kBlock;
        if (pendingLength_ > 0)
            std::memcpy(pending_, data, pendingLength_);
        return;
    }
#endif
    // QCryptographicHash takes at most an int per call.
    while (length > 0) {
        const std::size_t piece = std::min<std::size_t>(length, 1u << 30);
        fallback_.addData(reinterpret_cast<const char *>(data), static_cast<int>(piece));
        data += piece;
        length -= piece;
    }
}

QByteArray Sha1::result() {
#ifdef PANTOGRAB_SHA_INSTRUCTIONS
    if (useInstructions_) {
        const std::uint64_t bits = length_ * 8;
        std::uint8_t tail[2 * kBlock] = {};
        std::memcpy(tail, pending_, pendingLength_);
        tail[pendingLength_] = 0x80;
        // The length in bits ends the last block; it takes a block of its own when the
        // pending bytes and the 0x80 leave less than eight bytes.
        const std::size_t tailLength = pendingLength_ + 1 + 8 <= kBlock ? kBlock : 2 * kBlock;
        for (int i = 0; i < 8; ++i)
            tail[tailLength - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
        compress_instructions(state_, tail, tailLength / kBlock);
        QByteArray digest(20, Qt::Uninitialized);
        for (int i = 0; i < 20; ++i)
            digest[i] = static_cast<char>(state_[i / 4] >> (24 - 8 * (i % 4)));
        return digest;
    }
#endif
    return fallback_.result();
}

} // namespace pantograb
