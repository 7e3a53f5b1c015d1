#include "msx_titles.h"

namespace pantograb::msx {

const MsxTitleRecord *find_title(std::uint32_t key) {
    return first_with_key(msxTitles, key);
}

const MsxTitleRecord &built_in_title() {
    static const MsxTitleRecord eagleFighter{0x8000, 0xE2738B0A, u"Eagle Fighter", u"Casio", u"1985", 0};
    return eagleFighter;
}

QString title_text(const char16_t *text) {
    return QString::fromUtf16(text);
}

} // namespace pantograb::msx
