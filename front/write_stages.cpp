#include "write_stages.h"

#include <QtGlobal>

namespace pantograb {

const char *write_stage_name(int stage) {
    static const char *const kNames[] = {
        QT_TRANSLATE_NOOP("WriteStage", "Backup"),
        QT_TRANSLATE_NOOP("WriteStage", "Write test"),
        QT_TRANSLATE_NOOP("WriteStage", "Writing"),
        QT_TRANSLATE_NOOP("WriteStage", "Read-back"),
        QT_TRANSLATE_NOOP("WriteStage", "Putting the backup back"),
    };
    const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
    return stage >= 1 && stage <= count ? kNames[stage - 1] : nullptr;
}

} // namespace pantograb
