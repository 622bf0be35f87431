#pragma once
// How the calculator's fields, drop-down list and memo look, in the skin's
// colours: the face (kutuZemin), the text (kutuYazi) and a 1-pixel frame
// (kutuCerceve); disabled, the text (kutuPasifYazi) on its own face
// (kutuPasifZemin) in a frame of the text's colour; the selection
// (secimZemin, secimYazi). The built-in skin: black on white in a black
// frame; disabled, grey on light grey in a grey frame.

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QAbstractScrollArea;
class QFrame;
class QPainter;
class QRect;

namespace bilesen {
struct Tema;
} // namespace bilesen

namespace hesap {

namespace alan {

// The box model every field shares: a 1-pixel frame, then a pixel of space
// left and right of the text.
constexpr int kCerceve = 1;
constexpr int kIcBosluk = 1;

// p with the skin's colours of a text area in every group: the face (Base),
// the text (Text), the frame (WindowText) and the selection. Its scroll bars
// keep theirs.
QPalette YaziPaleti(QPalette p, const bilesen::Tema& tema);

// As YaziPaleti, and the button and background colours too (Button, Window,
// ButtonText): the drop-down list's button and list window are field-coloured.
QPalette Palet(QPalette p, const bilesen::Tema& tema);

// A 1-pixel frame just inside r in colour c, drawn as four filled strips in
// the window's own coordinates, as a style sheet draws a solid border: at a
// screen scale of 1.5 or 2 it covers the device pixels the sheet covered.
void CerceveCiz(QPainter& p, const QRect& r, const QColor& c);

// For a box with a 1-pixel plain frame (the memo, the picture frame): the box
// filled with its face colour and framed by CerceveCiz in its text colour,
// as a style sheet's background and border; everything else as the
// application's style draws it.
class KutuStili : public QProxyStyle {
public:
    explicit KutuStili(const QColor& zemin) : zemin_(zemin) {}
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                     const QWidget* w) const override;

private:
    QColor zemin_;
};

// Makes kutu a box with a 1-pixel plain frame drawn by KutuStili, its face
// zemin.
void KutuYap(QFrame* kutu, const QColor& zemin);

// The memo: a box as KutuYap makes it, in the skin's colours (YaziPaleti);
// the arrows of its scroll bars in the text's colour, not the frame's.
void MemoYap(QAbstractScrollArea* memo, const bilesen::Tema& tema);

} // namespace alan

} // namespace hesap
