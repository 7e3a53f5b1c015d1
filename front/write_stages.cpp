#include "write_stages.h"

#include <QtGlobal>

namespace pantograb {

const char *write_stage_name(WriteStage stage) {
    switch (stage) {
    case WriteStage::Backup:
        return QT_TRANSLATE_NOOP("WriteStage", "Backup");
    case WriteStage::Probe:
        return QT_TRANSLATE_NOOP("WriteStage", "Write test");
    case WriteStage::Write:
        return QT_TRANSLATE_NOOP("WriteStage", "Writing");
    case WriteStage::ReadBack:
        return QT_TRANSLATE_NOOP("WriteStage", "Read-back");
    case WriteStage::Restore:
        break;
    }
    return QT_TRANSLATE_NOOP("WriteStage", "Putting the backup back");
}

} // namespace pantograb
