#include "flaky.h"

#include <cstdio>

namespace devsim {

namespace {

// Decimal, or hex after 0x; nothing else, no sign, no overflow.
std::optional<std::uint64_t> parseNumber(const std::string &text) {
    unsigned base = 10;
    std::size_t i = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    if (i == text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = unsigned(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = unsigned(c - 'A' + 10);
        else
            return std::nullopt;
        if (value > (UINT64_MAX - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

bool flipped(const std::vector<FlipRecord> &flips, std::uint64_t window, int bit) {
    for (const FlipRecord &f : flips) {
        if (f.window == window && f.bit == bit)
            return true;
    }
    return false;
}

} // namespace

std::optional<FlakyRange> parseFlakyRange(const std::string &text) {
    const std::size_t dash = text.find('-');
    const std::size_t colon = text.find(':');
    if (dash == std::string::npos || colon == std::string::npos || colon < dash)
        return std::nullopt;
    const auto first = parseNumber(text.substr(0, dash));
    const auto last = parseNumber(text.substr(dash + 1, colon - dash - 1));
    const std::string kind = text.substr(colon + 1);
    if (!first || !last || *first > *last || (kind != "once" && kind != "always"))
        return std::nullopt;
    return FlakyRange{*first, *last, kind == "always"};
}

std::string describe(const FlipRecord &record) {
    char text[64];
    std::snprintf(text, sizeof text, "flaky: ROM 0x%llX bit %d flipped", (unsigned long long)record.rom,
                  record.bit);
    return text;
}

std::string toJson(const FlipRecord &record) {
    return "{\"type\":\"flaky\",\"seq\":" + std::to_string(record.sequence) +
           ",\"window\":" + std::to_string(record.window) + ",\"rom\":" + std::to_string(record.rom) +
           ",\"bit\":" + std::to_string(record.bit) + ",\"text\":\"" + describe(record) + "\"}";
}

void FlakyContacts::add(const FlakyRange &range) {
    ranges_.push_back(Range{range, 0, {}});
}

void FlakyContacts::clear() {
    ranges_.clear();
}

void FlakyContacts::begin() {
    for (Range &r : ranges_)
        r.hits.clear();
    position_ = 0;
    reading_ = true;
}

void FlakyContacts::served(std::uint64_t offset) {
    if (!reading_)
        return;
    for (Range &r : ranges_) {
        if (offset >= r.range.first && offset <= r.range.last)
            r.hits.push_back(Hit{position_, offset});
    }
}

std::vector<FlipRecord> FlakyContacts::finish(std::uint8_t *bytes, std::size_t length, std::uint64_t window) {
    reading_ = false;
    std::vector<FlipRecord> flips;
    for (Range &r : ranges_) {
        if (r.hits.empty())
            continue;
        const std::uint64_t n = r.reads++;
        if (!r.range.always && n != 0)
            continue;
        const Hit &hit = r.hits[(n / 8) % r.hits.size()];
        if (hit.position >= length)
            continue;
        // Where ranges overlap, a second flip of the same bit would undo the first.
        int bit = int(n % 8);
        for (int tries = 0; tries < 8 && flipped(flips, window + hit.position, bit); ++tries)
            bit = (bit + 1) % 8;
        bytes[hit.position] ^= std::uint8_t(1u << bit);
        flips.push_back(FlipRecord{0, window + hit.position, hit.rom, bit});
    }
    return flips;
}

} // namespace devsim
