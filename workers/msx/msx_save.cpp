#include "msx_save.h"

namespace pantograb::msx {

SavePlan save_plan(const DumpRequest &) {
    SavePlan plan;
    plan.refusal = QT_TR_NOOP("The save RAM of MSX cartridges cannot be read yet.");
    plan.writeRefusal = QT_TR_NOOP("The save RAM of MSX cartridges cannot be written yet.");
    return plan;
}

} // namespace pantograb::msx
