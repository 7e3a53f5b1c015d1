#include "md_title_lookup.h"

#include <QTextCodec>

#include <algorithm>

namespace pantograb {

const MdTitleRecord *find_md_title(std::uint32_t key) {
    const auto row = std::find_if(mdTitles.begin(), mdTitles.end(),
                                  [key](const MdTitleRecord &record) { return record.key == key; });
    return row == mdTitles.end() ? nullptr : row;
}

QString md_title_text(const char *gbk) {
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(gbk) : QString::fromLocal8Bit(gbk);
}

} // namespace pantograb
