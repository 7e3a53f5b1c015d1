// The Super Famicom header decoders over any header block, the single bytes the save-RAM rule
// reads taken from the input too, and the title line as the log shows it.
#include "fuzz_check.h"
#include "log_text.h"
#include "sfc/sfc_cartridge.h"

#include <algorithm>
#include <vector>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<std::uint8_t> block(sfc::kHeaderBlockSize, 0);
    std::copy_n(data, std::min(size, block.size()), block.begin());
    const auto at = [&block](std::uint32_t address) { return block[address % block.size()]; };
    sfc::map_class(at(sfc::kMapModeAddress));
    sfc::rom_layout(block.data());
    sfc::ram_bytes(at(sfc::kRamExponentAddress));
    sfc::is_super_fx(at(sfc::kTypeAddress));
    std::uint32_t ramBytes = 0;
    sfc::save_ram_bytes(
        block.data(),
        [&at](std::uint32_t address, std::uint8_t &value) {
            value = at(address);
            return true;
        },
        ramBytes);
    fuzz_check_one_line(shown_line(QStringLiteral("Title: ") + sfc::header_title(block.data())));
    return 0;
}
