// Contacts that read unstably: ROM bytes that come back with a bit flipped.
//
// A range of ROM offsets (the image's own, whatever window or bank shows them) is either
// `once`, where the first window read that takes any byte of it gets one byte of it with one
// bit flipped and later reads are right, or `always`, where every such read gets a different
// flip: read n of the range flips bit n % 8 of its (n / 8)-th byte of the range (counting the
// range's bytes the read takes, in the order it takes them, and wrapping), so that repeated
// reads of the same bytes never agree with each other nor with the image.
#pragma once

#include "rom.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace devsim {

struct FlakyRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0; // inclusive
    bool always = false;
};

// "START-END:once" or "START-END:always"; the numbers in decimal or 0x hex, START <= END.
std::optional<FlakyRange> parseFlakyRange(const std::string &text);

// One flipped bit in what a window read returned.
struct FlipRecord {
    std::uint64_t sequence = 0; // shared with the reader's other logs
    std::uint64_t window = 0;   // the data window's offset of the byte
    std::uint64_t rom = 0;      // the image offset it came from
    int bit = 0;
};

// "flaky: ROM 0x1234 bit 3 flipped"
std::string describe(const FlipRecord &record);
// {"type":"flaky", ...} with the description in "text".
std::string toJson(const FlipRecord &record);

// The reader's flaky ranges. A window read calls begin(), then at(i) before producing byte i of
// its result while the ROM's tap reports to served(), then finish() to flip bits in the result.
class FlakyContacts final : public RomTap {
public:
    void add(const FlakyRange &range);
    void clear();
    bool empty() const { return ranges_.empty(); }

    void begin();
    void at(std::size_t position) { position_ = position; }
    void served(std::uint64_t offset) override;
    // Flips bits in the `length` bytes at `bytes`, read from window offset `window`; the flips
    // made, with no sequence numbers yet.
    std::vector<FlipRecord> finish(std::uint8_t *bytes, std::size_t length, std::uint64_t window);

private:
    struct Hit {
        std::size_t position;
        std::uint64_t rom;
    };
    struct Range {
        FlakyRange range;
        std::uint64_t reads = 0; // reads that took a byte of it
        std::vector<Hit> hits;   // of the current read
    };

    std::vector<Range> ranges_;
    std::size_t position_ = 0;
    bool reading_ = false;
};

} // namespace devsim
