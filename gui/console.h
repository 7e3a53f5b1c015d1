// The log view of the Dump and firmware-update tabs: a read-only text view with a
// fixed look that shows one paragraph per logged line.
#pragma once

#include <QString>
#include <QTextEdit>

class Console : public QTextEdit {
    Q_OBJECT
public:
    // Ends every dump; the only text the view renders as rich text (a horizontal rule).
    static const QString separator;

    explicit Console(QWidget *parent = nullptr);

    // Appends one logged line as a new paragraph and scrolls to it. Lines may carry
    // text read from the device or a cartridge, so everything but the separator is
    // inserted as plain text: a title such as "<b>X" shows as written.
    void appendLine(const QString &text);

    // The lines that end an operation: `success` for err 1, `failure` for err 0, no
    // outcome line for any other value; then the separator.
    void appendOutcome(int err, const QString &success, const QString &failure);
};

// Shows progress as (done, total) on a bar; (0, 1) is the empty bar.
class QProgressBar;
void show_progress(QProgressBar *bar, int ile, int max);
