// The Game Boy header decoders over any bank-0 block, and the title line as the log shows it.
#include "fuzz_check.h"
#include "gb/gb_cartridge.h"
#include "log_text.h"

#include <algorithm>
#include <vector>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<std::uint8_t> block(gb::kInfoBlock, 0);
    std::copy_n(data, std::min(size, block.size()), block.begin());
    gb::has_logo(block.data());
    fuzz_check_one_line(shown_line(QStringLiteral("Title: ") + gb::title(block.data())));
    gb::mmc_type(block[gb::kCartridgeTypeAddress]);
    fuzz_check(gb::rom_size(block[gb::kRomSizeAddress]) >= 0);
    fuzz_check(gb::ram_size(block[gb::kRamSizeAddress]).bytes >= 0);
    return 0;
}
