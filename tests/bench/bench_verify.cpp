// Times the verification of one image, the work a dump does on a thread beside its save:
//
//   pantograb-bench-verify gba SIZE
//
// Builds a Game Boy Advance image of SIZE bytes (no known dump, so the search for a known
// dump at its start runs too) and prints the milliseconds, each the best of three runs, of
// the digest and of the verification that follows it.
#include "gba/gba_checksum.h"
#include "verify.h"

#include "devsim/mkrom/builder.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    if (argc != 3 || std::string(argv[1]) != "gba") {
        std::fprintf(stderr, "usage: pantograb-bench-verify gba SIZE\n");
        return 2;
    }
    const std::uint64_t size = std::strtoull(argv[2], nullptr, 0);
    const std::vector<std::uint8_t> image = devsim::mkrom::buildImage(devsim::Console::GBA, size);
    const pantograb::VerifyRules rules{&pantograb::gbaKnownDumps, &pantograb::gba::header_checks};

    const std::vector<std::size_t> prefixes = pantograb::prefix_sizes(rules, image.size());
    qint64 digestMs = -1, verifyMs = -1;
    std::size_t lines = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const pantograb::ImageDigest digest = pantograb::digest_image(image.data(), image.size(), prefixes);
        const qint64 afterDigest = timer.elapsed();
        const pantograb::Verification result =
            pantograb::verify_image(image.data(), image.size(), digest, rules);
        const qint64 total = timer.elapsed();
        lines = std::size_t(pantograb::verification_lines(result).size());
        digestMs = digestMs < 0 ? afterDigest : std::min(digestMs, afterDigest);
        verifyMs = verifyMs < 0 ? total - afterDigest : std::min(verifyMs, total - afterDigest);
    }
    std::printf("%llu bytes: digest (CRC-32, MD5, SHA-1, SHA-256, %zu prefix CRC-32s) %lld ms, verification "
                "after it %lld ms "
                "(%zu lines)\n",
                static_cast<unsigned long long>(size), prefixes.size(), static_cast<long long>(digestMs),
                static_cast<long long>(verifyMs), lines);
    return 0;
}
