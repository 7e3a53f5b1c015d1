#include "sfc_checksum.h"

#include <QtGlobal>

namespace pantograb::sfc {

namespace {

std::size_t largest_power_of_two_in(std::size_t size) {
    std::size_t power = 1;
    while (power <= size / 2)
        power *= 2;
    return power;
}

std::size_t next_power_of_two(std::size_t size) {
    std::size_t power = 1;
    while (power < size)
        power *= 2;
    return power;
}

// How often the byte at `offset` is counted in the mirrored image.
std::uint32_t mirror_weight(std::size_t offset, std::size_t size) {
    const std::size_t whole = largest_power_of_two_in(size);
    if (whole == size || offset < whole)
        return 1;
    const std::size_t rest = size - whole;
    return static_cast<std::uint32_t>(whole / next_power_of_two(rest)) * mirror_weight(offset - whole, rest);
}

struct Place {
    std::size_t at;
    bool (*fits)(std::uint8_t map); // the low nibble of the map-mode byte at +0x15
};

const Place kPlaces[] = {
    {0x7FC0, [](std::uint8_t map) { return map == 0x0 || map == 0x2 || map == 0x3; }},
    {0xFFC0, [](std::uint8_t map) { return map == 0x1 || map == 0xA; }},
    {0x40FFC0, [](std::uint8_t map) { return map == 0x5; }},
};

std::uint32_t word_at(const std::uint8_t *image, std::size_t at) {
    return image[at] | (image[at + 1] << 8);
}

// The byte sum of an image mirrored up to the next power of two: the largest power of two
// that fits, then the rest, itself mirrored, repeated until it fills as much again.
std::uint32_t mirrored_sum(const std::uint8_t *image, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t whole = largest_power_of_two_in(size);
    if (whole == size)
        return byte_sum(image, size);
    const std::size_t rest = size - whole;
    return byte_sum(image, whole) +
           mirrored_sum(image + whole, rest) * static_cast<std::uint32_t>(whole / next_power_of_two(rest));
}

} // namespace

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    std::vector<HeaderCheck> best;
    int bestScore = -1;
    std::uint32_t sum = 0;
    bool summed = false;
    for (const Place &place : kPlaces) {
        const std::size_t words = place.at + 0x1C;
        if (place.at + 0x40 > size)
            continue;
        if (!summed) {
            sum = mirrored_sum(image, size);
            summed = true;
        }
        const std::uint32_t counted = image[words] + image[words + 1] + image[words + 2] + image[words + 3];
        const std::uint32_t checksum = (sum + mirror_weight(words, size) * (0xFF + 0xFF - counted)) & 0xFFFF;
        const std::uint32_t complement = word_at(image, words);
        const std::uint32_t stored = word_at(image, words + 2);
        std::vector<HeaderCheck> checks{
            {QT_TR_NOOP("Header checksum"), stored, checksum, 4},
            {QT_TR_NOOP("Checksum complement"), complement, checksum ^ 0xFFFF, 4}};
        if (checks[0].ok() && checks[1].ok())
            return checks;
        const std::uint8_t map = image[place.at + 0x15];
        const int score = ((map & 0xE0) == 0x20 && place.fits(map & 0x0F) ? 2 : 0) +
                          ((stored ^ complement) == 0xFFFF ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = checks;
        }
    }
    return best;
}

} // namespace pantograb::sfc
