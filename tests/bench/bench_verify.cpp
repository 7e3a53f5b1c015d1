// Times the sums and the verification of one image, the work a dump does beside its reads:
//
//   pantograb-bench-verify gba SIZE
//
// Builds a Game Boy Advance image of SIZE bytes (no known dump, so the search for a known
// dump at its start runs too) and prints the processor time, each the median of five runs, of
// the digest (CRC-32, MD5, SHA-1, SHA-256 and the prefix CRC-32s in one pass), of the
// verification that follows it, and of each sum taken alone.
#include "gba/gba_checksum.h"
#include "verify.h"

#include "devsim/mkrom/builder.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

double processor_ms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The median processor time of five runs of `work`, in milliseconds.
double median_ms(const std::function<void()> &work) {
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const double start = processor_ms();
        work();
        times.push_back(processor_ms() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double hash_alone_ms(const std::vector<std::uint8_t> &image, const EVP_MD *kind) {
    return median_ms([&] {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_Digest(image.data(), image.size(), digest, &length, kind, nullptr) != 1)
            std::exit(1);
    });
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3 || std::string(argv[1]) != "gba") {
        std::fprintf(stderr, "usage: pantograb-bench-verify gba SIZE\n");
        return 2;
    }
    const std::uint64_t size = std::strtoull(argv[2], nullptr, 0);
    const std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::GBA, size);
    const pantograb::VerifyRules rules{&pantograb::gbaKnownDumps, &pantograb::gba::header_checks};
    const std::vector<std::size_t> prefixes = pantograb::prefix_sizes(rules, image.size());

    pantograb::ImageDigest digest;
    const double digestMs =
        median_ms([&] { digest = pantograb::digest_image(image.data(), image.size(), prefixes); });
    std::size_t lines = 0;
    const double verifyMs = median_ms([&] {
        lines = std::size_t(
            pantograb::verification_lines(pantograb::verify_image(image.data(), image.size(), digest, rules))
                .size());
    });
    const double crcMs = median_ms([&] {
        if (crc32_z(0, image.data(), image.size()) == 0)
            std::exit(1);
    });
    std::printf(
        "%llu bytes, processor time, median of five: digest %.0f ms (%zu prefix CRC-32s), verification "
        "after it %.0f ms (%zu lines); alone: CRC-32 %.0f ms, MD5 %.0f ms, SHA-1 %.0f ms, SHA-256 %.0f "
        "ms\n",
        static_cast<unsigned long long>(size), digestMs, prefixes.size(), verifyMs, lines, crcMs,
        hash_alone_ms(image, EVP_md5()), hash_alone_ms(image, EVP_sha1()),
        hash_alone_ms(image, EVP_sha256()));
    return 0;
}
