// A ROM image as the chips on a board hold it.
#pragma once

#include <cstdint>
#include <vector>

namespace devsim {

// Told the image offset of every byte a board reads out of a ROM it is attached to.
class RomTap {
public:
    virtual void served(std::uint64_t offset) = 0;

protected:
    ~RomTap() = default;
};

// Offsets past the end fold back the way unconnected address lines make them: a ROM whose
// size is a power of two repeats. Any other size is a larger chip (the largest power of two
// not above the size) at 0 followed by the rest, which repeats up to the next power of two,
// as on boards built from two chips; a 12 Mbit image therefore shows 8 Mbit, then the last
// 4 Mbit twice.
class Rom {
public:
    Rom() = default;
    explicit Rom(std::vector<std::uint8_t> bytes);

    std::uint64_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t> &bytes() const { return bytes_; }

    // The byte at `offset` after folding; 0xFF for an empty image.
    std::uint8_t at(std::uint64_t offset) const;

    // nullptr detaches.
    void setTap(RomTap *tap) { tap_ = tap; }

    // Byte `offset` of bank `number` of `bankSize` bytes; bank numbers past the ROM wrap.
    std::uint8_t bank(std::uint32_t number, std::uint32_t bankSize, std::uint32_t offset) const {
        return at(std::uint64_t(number) * bankSize + offset);
    }

    // Where `offset` lands inside the image.
    std::uint64_t fold(std::uint64_t offset) const;

private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t mask_ = 0; // size - 1 when the size is a power of two, else 0
    RomTap *tap_ = nullptr;
};

std::uint64_t nextPowerOfTwo(std::uint64_t value);

} // namespace devsim
