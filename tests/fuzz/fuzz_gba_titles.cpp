// The GBA game code of any header and the title rows it finds: only a four-character code
// of A-Z and 0-9 finds any.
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
    fuzz_check(rows.empty() || gba::is_game_code(code), "rows for a text that is no game code");
    for (const GbaTitleRecord *row : rows) {
        gba::save_memory(gbaTitles.text(row->saveType));
        gba::title_text(row->title);
    }
    return 0;
}
