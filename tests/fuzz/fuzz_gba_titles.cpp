// The GBA game code of any header and the title rows it finds, reported as the Info
// worker reports them.
#include "fuzz_check.h"
#include "gba/gba_cartridge.h"
#include "gba/gba_title_lookup.h"

#include <algorithm>
#include <array>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::array<std::uint8_t, gba::kHeaderSize> header{};
    std::copy_n(data, std::min(size, header.size()), header.begin());
    const QString code = gba::game_code(header.data());
    fuzz_check(code.size() <= 4);
    int lines = 0;
    WorkerIo io;
    io.log = [&lines](const QString &) { ++lines; };
    gba::report_titles(io, code, nullptr);
    fuzz_check(lines > 0);
    for (const GbaTitleRecord *row : gba::titles_with_code(code))
        gba::save_memory(row->saveType);
    return 0;
}
