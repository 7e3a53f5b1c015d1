// The names the window's progress bar and the command line's progress line give the stages of
// a save restore, in English; translated in the context "WriteStage".
#pragma once

#include "worker_io.h"

namespace pantograb {

constexpr const char *kWriteStageContext = "WriteStage";

// The English name of `stage`.
const char *write_stage_name(WriteStage stage);

} // namespace pantograb
