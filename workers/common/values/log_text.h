// How the front ends show a logged line. Lines carry text read from the device and from
// cartridges (labels, firmware texts, titles), which may hold anything: a line must stay
// one line, and must not steer a terminal or reorder the text around it.
#pragma once

#include <QString>

namespace pantograb {

// Ends every dump; the window shows it as a horizontal rule.
extern const QString kLogSeparator;
// Logged as a line of its own for an empty row.
extern const QString kLogLineBreak;

// One thing a run logs: a line of text, the rule that ends a block of lines, or an empty row.
// Inside the program events keep their kind; the worker's log(QString) signal carries the text
// of one (kLogSeparator and kLogLineBreak for the two marks).
struct LogEvent {
    enum class Kind { Text, Separator, LineBreak };
    Kind kind = Kind::Text;
    QString text; // a Text event's line

    // The text the log(QString) signal carries for it.
    QString signalText() const;
};

// The line with control characters written as escapes ("\x1b", "\n", "\r", "\t") and
// bidirectional controls and line or paragraph separators as "<U+202E>" and the like.
// Everything else stays as it is, and so does the line kLogLineBreak.
QString shown_line(const QString &line);

} // namespace pantograb
