// A save file's checks before it is written to a cartridge: its size against every RAM size a
// console's boards carry, the board's own header it may start with (the FM-PAC's), the clock
// footer (48 or 44 bytes) or the board's key it may end in, and a footer's clock run on to now
// and held against what its registers can read back.
#include "console_table.h"
#include "fuzz_check.h"
#include "gb/gb_save.h"
#include "msx/msx_save.h"
#include "save_restore.h"
#include "sms/sms_save.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace pantograb;

namespace {

std::vector<SavePlan> plans() {
    std::vector<SavePlan> made;
    for (const int type : {gb::kMbc1, gb::kMbc2, gb::kMbc3, gb::kMbc5}) {
        SaveBoard request;
        request.type = type;
        made.push_back(gb::save_plan(request));
    }
    made.push_back(sms::save_plan(SaveBoard()));
    SaveBoard fmPac;
    fmPac.type = msx::kFmPac;
    made.push_back(msx::save_plan(fmPac));
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const std::vector<SavePlan> all = plans();
    if (size < 2)
        return 0;
    const SavePlan &plan = all[data[0] % all.size()];
    std::vector<std::uint32_t> sizes = plan.ramSizes;
    for (const std::uint32_t stated : {plan.stated, plan.busExtent})
        if (stated > 0)
            sizes.push_back(stated);
    if (sizes.empty())
        return 0;
    const std::uint32_t ramSize = sizes[data[1] % sizes.size()];
    const std::uint8_t *file = data + 2;
    const std::size_t length = size - 2;
    const SaveFileFit fit = fit_save_file(plan, ramSize, file, length);
    fuzz_check(!fit.sizes.isEmpty());
    if (fit.ramBytes == 0) {
        fuzz_check(!fit.clock);
        return 0;
    }
    fuzz_check(ramSize % fit.ramBytes == 0);
    // The file is the header (where it starts with it), the RAM's bytes, and then a footer or
    // the board's own bytes, or nothing.
    if (fit.offset != 0)
        fuzz_check(fit.offset == std::size_t(plan.fileHeader.size()) &&
                   std::memcmp(file, plan.fileHeader.constData(), fit.offset) == 0);
    const std::size_t body = std::size_t(fit.offset) + fit.ramBytes;
    fuzz_check(length >= body);
    const std::size_t rest = length - body;
    if (fit.clock)
        fuzz_check(std::find(plan.footerSizes.begin(), plan.footerSizes.end(), rest) !=
                   plan.footerSizes.end());
    else if (fit.tailLeftOut)
        fuzz_check(rest == std::size_t(plan.boardTail.size()) &&
                   std::memcmp(file + body, plan.boardTail.constData(), rest) == 0);
    else
        fuzz_check(rest == 0);
    if (fit.clock) {
        const SaveClock now = gb::advanced_clock(*fit.clock, 1'800'000'000);
        fuzz_check(gb::clock_reads_back(now, now));
        fuzz_check(gb::footer_clock(gb::clock_footer(now).data(), gb::kClockFooter, 0).has_value());
    }
    return 0;
}
