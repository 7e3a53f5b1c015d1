#include "sfc_checksum.h"

#include "sfc_cartridge.h"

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

namespace {

// The header place header_checks describes, with its checks; `at` is 0 when the image is too
// small for any.
struct Chosen {
    std::size_t at = 0;
    std::vector<HeaderCheck> checks;
};

Chosen choose_header(const std::uint8_t *image, std::size_t size) {
    Chosen best;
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
            return {place.at, checks};
        const std::uint8_t map = image[place.at + 0x15];
        const int score = ((map & 0xE0) == 0x20 && place.fits(map & 0x0F) ? 2 : 0) +
                          ((stored ^ complement) == 0xFFFF ? 1 : 0);
        if (score > bestScore) {
            bestScore = score;
            best = {place.at, checks};
        }
    }
    return best;
}

struct Destination {
    std::uint8_t code;
    const char *name;
};
constexpr Destination kDestinations[] = {
    {0x00, "Japan"},   {0x01, "North America"}, {0x02, "Europe"},      {0x03, "Sweden"}, {0x04, "Finland"},
    {0x05, "Denmark"}, {0x06, "France"},        {0x07, "Netherlands"}, {0x08, "Spain"},  {0x09, "Germany"},
    {0x0A, "Italy"},   {0x0B, "China"},         {0x0C, "Indonesia"},   {0x0D, "Korea"},  {0x0F, "Canada"},
    {0x10, "Brazil"},  {0x11, "Australia"}};

} // namespace

std::vector<HeaderCheck> header_checks(const std::uint8_t *image, std::size_t size) {
    return choose_header(image, size).checks;
}

HeaderFields header_fields(const std::uint8_t *image, std::size_t size) {
    HeaderFields fields;
    const std::size_t at = choose_header(image, size).at;
    if (at == 0)
        return fields;
    // The cartridge's 8 KiB block of bank 0x00 from 0xE000 on, as Info reads it.
    const std::uint8_t *block = image + at - (kTitleAddress - kHeaderBlockAddress);
    fields.title = header_title(block).trimmed();
    // Developer code 0x33 announces the extended header, with the game code at 0xFFB2.
    if (image[at + 0x1A] == 0x33) {
        const char *code = reinterpret_cast<const char *>(image + at - 0x0E);
        fields.code = QString::fromLatin1(code, 4).trimmed();
    }
    const std::uint8_t destination = image[at + 0x19];
    for (const Destination &d : kDestinations)
        if (d.code == destination)
            fields.region = QString::fromLatin1(d.name);
    fields.version = QString::number(image[at + 0x1B]);
    fields.romSize = rom_layout(block).bytes;
    fields.sizeClaim = HeaderFields::SizeClaim::PowerOfTwo;
    return fields;
}

} // namespace pantograb::sfc
