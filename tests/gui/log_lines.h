// Reads a log view back as the lines a user sees.
#pragma once

#include "console.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

// One entry per paragraph; a horizontal rule reads "<hr>" and a line break "<br>". The
// separator "<hr><br>" therefore reads as "", "<hr>", "<br>".
inline QStringList log_lines(const QTextEdit *view) {
    QStringList lines;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            lines << QStringLiteral("<hr>");
        else
            lines << block.text().replace(QChar::LineSeparator, QStringLiteral("<br>"));
    }
    return lines;
}

inline const QStringList kSeparatorLines = {QString(), QStringLiteral("<hr>"), QStringLiteral("<br>")};

// What a run logs when it finds no reader.
inline const QStringList kNoReaderLines = {
    QStringLiteral("Can not open dump device."),
    QStringLiteral("No reader was found: connect it and wait until its drive appears, or name the drive "
                   "with --device (PANTOGRAB_DEVICE in the window).")};
