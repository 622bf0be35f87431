#pragma once
// The assessment memo: a plain text box that shows whole lines only. Its box
// holds ten and a half lines of its font; the half line at the foot is left
// blank rather than showing the top of a line's words (a cut word reads as
// another one), and comes into view whole when the memo scrolls.

#include <QPlainTextEdit>

namespace hesap {

class DegerlendirmeKutusu : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DegerlendirmeKutusu(QWidget* ebeveyn = nullptr) : QPlainTextEdit(ebeveyn) {}

protected:
    void paintEvent(QPaintEvent* olay) override;
    // The box is drawn anew, not moved: the blank foot stays at the foot.
    void scrollContentsBy(int dx, int dy) override;
};

} // namespace hesap
