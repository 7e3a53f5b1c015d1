// The GBA game code of any header and the title rows it finds.
#include "fuzz_check.h"
#include "gba/gba_cartridge.h"
#include "gba/gba_titles.h"

#include <algorithm>
#include <vector>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<std::uint8_t> header(gba::kInfoBlock, 0);
    std::copy_n(data, std::min(size, header.size()), header.begin());
    const QString code = gba::game_code(header.data());
    fuzz_check(code.size() <= 4);
    const std::vector<const GbaTitleRecord *> rows = gba::titles_with_code(code);
    for (const GbaTitleRecord *row : rows) {
        gba::save_memory(row->saveType);
        gba::title_text(row->title);
    }
    return 0;
}
