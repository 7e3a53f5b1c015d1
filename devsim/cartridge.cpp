#include "cartridge.h"

namespace devsim {

std::string Cartridge::loadSave(std::vector<std::uint8_t> bytes) {
    const std::size_t size = bytes.size();
    if (largestSave() == 0)
        return "this board has no save RAM";
    if (size == 0 || (size & (size - 1)) != 0 || size > largestSave())
        return "a save RAM of " + std::to_string(size) +
               " bytes does not fit this board: a power of two up to " + std::to_string(largestSave());
    save_ = std::move(bytes);
    return "";
}

} // namespace devsim
