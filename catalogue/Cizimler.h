#pragma once
// The catalogue's design pictures, drawn with QPainter rather than shipped as
// binaries: the product buttons, the product-family logo and the document
// viewer's toolbar glyphs. The same arguments always give the same picture.
// The buttons and the logo are images, since the start-up draws them ahead
// on a worker thread; the window makes them pixmaps where it shows them.

#include <QColor>
#include <QIcon>
#include <QImage>

class QString;

namespace katalog {

namespace cizim {

// A catalogue button, 206 x 21: the label in white on a grey gradient
// (normal) or on a dark ground (vurgulu). pikselOrani: the screen's device
// pixel ratio; the picture is drawn with that many pixels per unit, so that
// it stays sharp on a scaled screen (at 1 it is the plain 206 x 21 picture).
QImage KatalogDugmesi(const QString& etiket, bool vurgulu, double pikselOrani = 1.0);
// The product-family logo, 163 x 71, opaque on the button panel's colour
// RGB(33, 44, 53); pikselOrani as above.
QImage AileLogosu(double pikselOrani = 1.0);

// The document viewer's toolbar glyphs: 16 x 16 line pictures in one colour
// (drawn at twice the size), as an icon, faded while its button cannot be used.
enum class Simge { Onceki, Sonraki, Uzaklastir, Yakinlastir, Genislik, TumSayfa, Yazdir };
QIcon SimgeCiz(Simge simge, const QColor& renk);

} // namespace cizim

} // namespace katalog
