#include "md_titles.h"

#include <QTextCodec>

namespace pantograb::md {

const MdTitleRecord *find_title(std::uint32_t key) {
    return first_with_key(mdTitles, key);
}

QString title_text(const char *gbk) {
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    return codec ? codec->toUnicode(gbk) : QString::fromLocal8Bit(gbk);
}

} // namespace pantograb::md
