// The Game Boy header decoders over any bank-0 block, and the title line as the log shows it.
#include "fuzz_check.h"
#include "gb/gb_header.h"
#include "log_text.h"

#include <algorithm>
#include <vector>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<std::uint8_t> block(kGbHeaderBlockSize, 0);
    std::copy_n(data, std::min(size, block.size()), block.begin());
    gb_logo_matches(block.data());
    fuzz_check_one_line(shown_line(QStringLiteral("Title: ") + gb_title(block.data())));
    const int mmc = gb_mmc_type(block[0x147]);
    fuzz_check(mmc >= kGbRomOnly && mmc <= kGbMbc5);
    fuzz_check(gb_rom_size(block[0x148]) >= 0);
    fuzz_check(gb_ram_size(block[0x149]).bytes >= 0);
    return 0;
}
