#include "option_tables.h"

#include <QtGlobal>

namespace pantograb {

int option_count(const OptionEntry *table) {
    int n = 0;
    while (n < kMaxOptionRows && table[n].index != -1)
        ++n;
    return n;
}

int option_row(const OptionEntry *table, int value) {
    const int count = table ? option_count(table) : 0;
    for (int row = 0; row < count; ++row)
        if (table[row].value == value)
            return row;
    return -1;
}

int option_at_least(const OptionEntry *table, int value) {
    int best = 0;
    for (int n = 0; n < option_count(table); ++n)
        if (table[n].value >= value && (best == 0 || table[n].value < best))
            best = table[n].value;
    return best;
}

} // namespace pantograb
