/*
 * Forwards the key to first_with_key on the generated table.
 */
#include "sms_titles.h"

namespace pantograb::sms {

const SmsTitleRecord *find_title(std::uint32_t key) {
    return first_with_key(smsTitles, key);
}

} // namespace pantograb::sms
