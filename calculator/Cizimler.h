#pragma once
// The calculator's design pictures, drawn with QPainter rather than shipped as
// binaries: the background with the brand logo, the command button faces, the
// product buttons and the fitting pictograms. The same arguments always give
// the same picture. What the start-up draws ahead on a worker thread is an
// image (any thread may draw one), made a pixmap where the window shows it;
// the pictograms, drawn only where they are shown, are pixmaps.

#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;
class QString;

namespace hesap {

namespace cizim {

// The background, 842 x 650, painted on `p` at its origin: fill
// RGB(33, 44, 53), the logo given (drawn once by MarkaLogosu) at (15, 38),
// inside x 15..138, y 38..99 (the rows above it stay plain for the title bar),
// and the darker field RGB(14, 18, 21) covering x 24..816 and y 392..621,
// that is from (24, 392) up to but not including (817, 622); opaque.
// Painted at each paint, so the window keeps no 842 x 650 picture in memory.
void ArkaplanCiz(QPainter& p, const QPixmap& logo);
// The brand logo alone, 124 x 62, light marks on a transparent ground, as
// drawn at (15, 38) on the background.
QImage MarkaLogosu();

// Command button faces: a picture with the word painted on it.
enum class Komut { Hesapla, Yeni, Yazdir, Katalog };
// HESAPLA 48 x 23, YENİ 31 x 23, YAZDIR 424 x 23 (with a small printer
// pictogram), KATALOG 210 x 22. basili: the pressed look, darker, the word
// one pixel down and right.
QImage KomutYuzu(Komut komut, bool basili = false);
// The face drawn for a button of `boyut` (which may differ from the sizes
// above) at pikselOrani pixels per unit: drawn, not scaled, so that the word
// stays sharp on a scaled screen.
QImage KomutYuzu(Komut komut, bool basili, QSize boyut, double pikselOrani);

// A product button, 206 x 21: the name (trailing blanks ignored) in light
// letters on a dark bar; uzerinde: the darker mouse-over (and pressed)
// variant. pikselOrani: the screen's device pixel ratio; the picture is drawn
// with that many pixels per unit, so that it stays sharp on a scaled screen
// (at 1 it is the plain 206 x 21 picture).
QImage UrunDugmesi(const QString& ad, bool uzerinde, double pikselOrani = 1.0);

// Fitting pictograms for rows 6..9 of the result table, black line drawings
// on white, each 17 x 13.
enum class Parca { Dirsek90, Dirsek45, SParcasi, UParcasi };
QPixmap Piktogram(Parca parca);

} // namespace cizim

} // namespace hesap
