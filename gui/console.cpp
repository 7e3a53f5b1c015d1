#include "console.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QProgressBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

const QString Console::separator = QStringLiteral("<hr><br>");

Console::Console(QWidget *parent)
    : QTextEdit(parent) {
    setMinimumWidth(400);
    setReadOnly(true);
    QPalette look = palette();
    const QColor base(112, 146, 190);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setColor(group, QPalette::Base, base);
    setPalette(look);
    setFont(QFont(QStringLiteral("Courier"), 9));
}

void Console::appendLine(const QString &text) {
    if (text == separator) {
        QTextEdit::append(text);
    } else {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        // Fresh formats, so that the rule of a separator above never carries over.
        if (!document()->isEmpty())
            end.insertBlock(QTextBlockFormat(), QTextCharFormat());
        end.insertText(text);
    }
    moveCursor(QTextCursor::End);
}

void Console::appendOutcome(int err, const QString &success, const QString &failure) {
    if (err == 1)
        appendLine(success);
    else if (err == 0)
        appendLine(failure);
    appendLine(separator);
}

void show_progress(QProgressBar *bar, int ile, int max) {
    bar->setMinimum(0);
    bar->setMaximum(max);
    bar->setValue(ile);
}
