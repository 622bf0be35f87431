#pragma once
// One cell of the result table: a right-aligned display text. To a screen
// reader it is a table cell named by its row and column ("KANAL ÇAPI (mm),
// TEORİK DEĞER") whose value is the text it shows.
//
// A value wider than the cell is never cut at its edge, where the digits that
// stay would read as another number: it is narrowed to fit, as the printed
// report does, down to a width that still reads; beyond that the end of its
// mantissa gives way to an ellipsis, its sign and exponent staying
// (SayiKisalt). Either way the tool tip and the screen reader give the whole
// value.
//
// Its context menu copies the value, or the whole table as the window gives it.

#include <QLabel>

#include <functional>

namespace hesap {

class SonucHucresi : public QLabel {
    Q_OBJECT
public:
    SonucHucresi(const QString& metin, const QString& konum, QWidget* ebeveyn);
    // The row and column, as the screen reader names the cell.
    QString konum() const { return konum_; }

    // The narrowest a value is drawn, as a share of its natural width.
    static constexpr double kEnDar = 0.7;

    // What the cell draws: the text (the value itself, or its start and an
    // ellipsis) and the horizontal scale it is drawn at (1: as is).
    struct Gorunum {
        QString yazi;
        double daralt = 1.0;
    };
    Gorunum gorunumu() const;

    // The whole table as text, for the menu's second entry.
    void setTumSonuclar(std::function<QString()> tumu) { tumSonuclar_ = std::move(tumu); }

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void contextMenuEvent(QContextMenuEvent* olay) override;

private:
    QString konum_;
    std::function<QString()> tumSonuclar_;
};

} // namespace hesap
