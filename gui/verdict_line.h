// The coloured status line under the log: the verdict on the last saved image, so that it
// cannot be missed among the log lines. Hidden until a dump has been verified, and again
// when the console changes or the next Info or Dump run starts.
//
// Thread use: GUI thread only.
#pragma once

#include <QLabel>

class VerdictLine : public QLabel {
    Q_OBJECT
public:
    explicit VerdictLine(QWidget *parent = nullptr);

    // `standing` as Verification::Standing gives it: 1 passed, 2 not verified, 3 suspect.
    void showVerdict(int standing, const QString &summary);
    void clearVerdict();
    // What the line shows: 0 while hidden.
    int standing() const { return standing_; }

    // At least the height of the text wrapped at the width the surrounding layout gives the
    // line: a window's minimum size leaves out wrapped lines, and the rows around the line
    // would be squashed to make room for them.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int standing_ = 0;
};
