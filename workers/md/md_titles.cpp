#include "md_titles.h"

#include <QTextCodec>

#include <algorithm>

namespace pantograb::md {

const MdTitleRecord *find_title(std::uint32_t key) {
    const auto row = std::find_if(mdTitles.begin(), mdTitles.end(),
                                  [key](const MdTitleRecord &record) { return record.key == key; });
    return row == mdTitles.end() ? nullptr : row;
}

QString title_text(const char *gbk) {
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(gbk) : QString::fromLocal8Bit(gbk);
}

} // namespace pantograb::md
