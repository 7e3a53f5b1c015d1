#include "console_table.h"

namespace pantograb {

const ConsoleEntry *console_by_code(int code) {
    return row_with_code(kConsoles, code);
}

} // namespace pantograb
