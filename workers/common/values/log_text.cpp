#include "log_text.h"

namespace pantograb {

const QString kLogSeparator = QStringLiteral("<hr><br>");
const QString kLogLineBreak = QStringLiteral("\r\n");

QString LogEvent::signalText() const {
    switch (kind) {
    case Kind::Separator:
        return kLogSeparator;
    case Kind::LineBreak:
        return kLogLineBreak;
    case Kind::Text:
        break;
    }
    return text;
}

namespace {

// Characters that are invisible but change the order in which the text around them is
// shown (U+061C, U+200E-U+200F, U+202A-U+202E, U+2066-U+2069), and the separators that
// start a new line in a text view (U+2028, U+2029).
bool is_layout_control(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString shown_line(const QString &line) {
    if (line == kLogLineBreak)
        return line;
    QString shown;
    shown.reserve(line.size());
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (c == u'\n')
            shown += QLatin1String("\\n");
        else if (c == u'\r')
            shown += QLatin1String("\\r");
        else if (c == u'\t')
            shown += QLatin1String("\\t");
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            shown += QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'));
        else if (is_layout_control(c))
            shown +=
                QStringLiteral("<U+%1>").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += ch;
    }
    return shown;
}

} // namespace pantograb
