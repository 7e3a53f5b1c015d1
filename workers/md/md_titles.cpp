#include "md_titles.h"

#include <QTextCodec>

namespace pantograb::md {

const MdTitleRecord *find_title(std::uint32_t key) {
    return first_with_key(mdTitles, key);
}

QString title_text(NarrowText gbk) {
    static QTextCodec *const codec = QTextCodec::codecForName("GBK");
    const char *bytes = mdTitles.text(gbk);
    return codec ? codec->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace pantograb::md
