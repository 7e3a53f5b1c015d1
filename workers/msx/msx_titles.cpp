/*
 * Looks up MSX title rows by key, in the main table or in the table keyed at 0x6000, and converts
 * a shared database text into a QString for display.
 */
#include "msx_titles.h"

namespace pantograb::msx {

const MsxTitleRecord *find_title(std::uint32_t key) {
    return first_with_key(msxTitles, key);
}

const MsxTitleRecord *find_title_keyed_at_6000(std::uint32_t key) {
    return first_with_key(msxTitlesKeyedAt6000, key);
}

QString title_text(WideText text) {
    return QString::fromUtf16(msxTitles.text(text));
}

} // namespace pantograb::msx
