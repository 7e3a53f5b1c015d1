#include "rom.h"

namespace devsim {

std::uint64_t nextPowerOfTwo(std::uint64_t value) {
    std::uint64_t power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

Rom::Rom(std::vector<std::uint8_t> bytes)
    : bytes_(std::move(bytes)) {
    const std::uint64_t size = bytes_.size();
    if (size != 0 && (size & (size - 1)) == 0)
        mask_ = size - 1;
}

std::uint64_t Rom::fold(std::uint64_t offset) const {
    if (mask_ != 0 || bytes_.size() == 1)
        return offset & mask_;
    std::uint64_t base = 0;
    std::uint64_t size = bytes_.size();
    for (;;) {
        const std::uint64_t upper = nextPowerOfTwo(size);
        offset &= upper - 1;
        const std::uint64_t lower = upper == size ? size : upper >> 1;
        if (offset < lower)
            return base + offset;
        base += lower;
        offset -= lower;
        size -= lower;
    }
}

std::uint8_t Rom::at(std::uint64_t offset) const {
    if (bytes_.empty())
        return 0xFF;
    const std::uint64_t at = fold(offset);
    if (tap_)
        tap_->served(at);
    return bytes_[at];
}

} // namespace devsim
