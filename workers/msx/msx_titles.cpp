#include "msx_titles.h"

#include <algorithm>

namespace pantograb::msx {

const MsxTitleRecord *find_title(std::uint32_t key) {
    const auto row = std::find_if(msxTitles.begin(), msxTitles.end(),
                                  [key](const MsxTitleRecord &record) { return record.key == key; });
    return row == msxTitles.end() ? nullptr : row;
}

const MsxTitleRecord &built_in_title() {
    static const MsxTitleRecord eagleFighter{0x8000, 0xE2738B0A, u"Eagle Fighter", u"Casio", u"1985", 0};
    return eagleFighter;
}

QString title_text(const char16_t *text) {
    return QString::fromUtf16(text);
}

} // namespace pantograb::msx
