#include "gba_save.h"

namespace pantograb::gba {

SavePlan save_plan(const SaveBoard &) {
    SavePlan plan;
    plan.refusal = QT_TR_NOOP("The reader has no path to the save memory of Game Boy Advance "
                              "cartridges: it is on a chip select the reader never drives.");
    return plan;
}

} // namespace pantograb::gba
