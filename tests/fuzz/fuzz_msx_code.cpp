// The MSX probe reads a cartridge's own bytes as Z80 code, counting the writes that land on
// bank registers, and reads the slot's four pages for a ROM without a mapper. Whatever the
// bytes, the reading names a mapper of a family that writes the registers it counted, and a
// plain size is one a slot can show.
#include "fuzz_check.h"
#include "msx/msx_probe.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace pantograb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool pageOneOnly = data[0] & 1;
    const std::vector<std::uint8_t> code(data + 1, data + size);
    const msx::CodeReading reading =
        msx::read_code(code.data(), static_cast<std::uint32_t>(code.size()), pageOneOnly);
    for (std::size_t i = 0; i < reading.written.size(); ++i) {
        fuzz_check(reading.written[i].count > 0);
        if (i > 0)
            fuzz_check(reading.written[i - 1].address < reading.written[i].address);
    }
    if (reading.mapper >= 0) {
        // A family wins only on writes it explains.
        fuzz_check(std::any_of(reading.written.begin(), reading.written.end(), [&](const auto &written) {
            const std::vector<int> writers = msx::mappers_writing(written.address);
            return std::find(writers.begin(), writers.end(), reading.mapper) != writers.end();
        }));
    }

    // The same bytes as the slot (repeated to fill it).
    std::vector<std::uint8_t> slot(msx::kSlot);
    for (std::size_t at = 0; at < slot.size(); ++at)
        slot[at] = code.empty() ? 0xFF : code[at % code.size()];
    const std::uint32_t plain = msx::plain_size(slot.data());
    fuzz_check(plain == 0 || plain == 0x2000 || plain == 0x4000 || plain == 0x8000 || plain == 0xC000 ||
               plain == 0x10000);
    return 0;
}
