// The Master System title database (generated from data/sms_titles.tsv), keyed by the CRC-32
// of ROM bytes 0x0000-0x1FFF.
#pragma once

#include "tables/sms_titles.h"

#include <cstdint>

namespace pantograb::sms {

// The first row, in table order, whose key is `key` (a release and its revisions may share
// one); nullptr when no row has it.
const SmsTitleRecord *find_title(std::uint32_t key);

} // namespace pantograb::sms
