// The one table of the command line's verbs.
#include "dump.h"
#include "find.h"
#include "info.h"
#include "lists.h"
#include "read_save.h"
#include "verify.h"
#include "write_save.h"

namespace pantograb::cli {

const std::vector<VerbRow> &verb_rows() {
    static const std::vector<VerbRow> rows{find_verb(),       info_verb(),   dump_verb(), read_save_verb(),
                                           write_save_verb(), verify_verb(), lists_verb()};
    return rows;
}

} // namespace pantograb::cli
