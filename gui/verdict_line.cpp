#include "verdict_line.h"

#include <QLayout>
#include <QResizeEvent>

#include <algorithm>

namespace {

struct Look {
    int standing;
    const char *style;
};

// Green for a verified image, amber for one no list knows, red when something is wrong.
const Look kLooks[] = {
    {1, "background-color: rgb(46, 125, 50); color: white;"},
    {2, "background-color: rgb(255, 193, 7); color: black;"},
    {3, "background-color: rgb(198, 40, 40); color: white;"},
};

} // namespace

VerdictLine::VerdictLine(QWidget *parent)
    : QLabel(parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    hide();
}

void VerdictLine::showVerdict(int standing, const QString &summary) {
    for (const Look &look : kLooks) {
        if (look.standing != standing)
            continue;
        standing_ = standing;
        setStyleSheet(
            QStringLiteral("QLabel { %1 font-weight: bold; padding: 4px; }").arg(QLatin1String(look.style)));
        setText(summary);
        show();
        return;
    }
    clearVerdict();
}

void VerdictLine::clearVerdict() {
    standing_ = 0;
    clear();
    hide();
}

QSize VerdictLine::minimumSizeHint() const {
    QSize least = QLabel::minimumSizeHint();
    const QLayout *around = parentWidget() ? parentWidget()->layout() : nullptr;
    const int width = around ? around->contentsRect().width() : 0;
    if (width > 0)
        least.setHeight(std::max(least.height(), heightForWidth(width)));
    return least;
}

// Another width wraps the text into another number of lines.
void VerdictLine::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    if (event->oldSize().width() != width())
        updateGeometry();
}
