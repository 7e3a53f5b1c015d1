// The names the window's progress bar and the command line's progress line give the stages of
// a save restore (WriteStage, numbered from 1), in English; translated in the context
// "WriteStage".
#pragma once

namespace pantograb {

constexpr const char *kWriteStageContext = "WriteStage";

// The English name of stage `stage`, or nullptr for a number that names none.
const char *write_stage_name(int stage);

} // namespace pantograb
