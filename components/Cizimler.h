#pragma once
// The windows' design pictures, drawn with QPainter rather than shipped as
// binaries: the calculator's background with the brand logo, its command
// button faces, the product buttons, the fitting pictograms, and the
// catalogue's buttons and product-family logo. Every function returns a new
// pixmap of the stated size; the same arguments always give the same picture.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPainter;
#include <QString>

namespace bilesen {

namespace cizim {

// The calculator's background, 842 x 650, painted on `p` at its origin:
// fill RGB(33, 44, 53), the logo given (drawn once by MarkaLogosu) at
// (15, 38), inside x 15..138, y 38..99 (the rows above it stay plain for the
// title bar), and the darker field RGB(14, 18, 21) covering x 24..816 and
// y 392..621, that is from (24, 392) up to but not including (817, 622);
// opaque.
// Painted at each paint, so the window keeps no 842 x 650 picture in memory.
void ArkaplanCiz(QPainter& p, const QPixmap& logo);
// The brand logo alone, 124 x 62, light marks on a transparent ground, as
// drawn at (15, 38) on the background.
QPixmap MarkaLogosu();
// The same as an image, which any thread may draw.
QImage MarkaLogosuResmi();

// Command button faces: a picture with the word painted on it.
enum class Komut { Hesapla, Yeni, Yazdir, Katalog };
// HESAPLA 48 x 23, YENİ 31 x 23, YAZDIR 424 x 23 (with a small printer
// pictogram), KATALOG 210 x 22. basili: the pressed look, darker, the word
// one pixel down and right.
QPixmap KomutYuzu(Komut komut, bool basili = false);
QImage KomutYuzuResmi(Komut komut, bool basili = false); // the same, for any thread
// The face drawn for a button of `boyut` (which may differ from the sizes
// above) at pikselOrani pixels per unit: drawn, not scaled, so that the word
// stays sharp on a scaled screen.
QImage KomutYuzuResmi(Komut komut, bool basili, QSize boyut, double pikselOrani);

// A product button of the calculator, 206 x 21: the name (trailing blanks
// ignored) in light letters on a dark bar; uzerinde: the darker mouse-over
// (and pressed) variant. pikselOrani: as for KatalogDugmesi below.
QPixmap UrunDugmesi(const QString& ad, bool uzerinde, double pikselOrani = 1.0);
QImage UrunDugmesiResmi(const QString& ad, bool uzerinde,
                        double pikselOrani = 1.0); // the same, for any thread

// A catalogue button, 206 x 21: the label in white on a grey gradient
// (normal) or on a dark ground (vurgulu). pikselOrani: the screen's device
// pixel ratio; the picture is drawn with that many pixels per unit, so that
// it stays sharp on a scaled screen (at 1 it is the plain 206 x 21 picture).
QPixmap KatalogDugmesi(const QString& etiket, bool vurgulu, double pikselOrani = 1.0);
QImage KatalogDugmesiResmi(const QString& etiket, bool vurgulu,
                           double pikselOrani = 1.0); // the same, for any thread
// The catalogue's product-family logo, 163 x 71, opaque on the button
// panel's colour RGB(33, 44, 53); pikselOrani as above.
QPixmap AileLogosu(double pikselOrani = 1.0);
QImage AileLogosuResmi(double pikselOrani = 1.0); // the same, for any thread

// Fitting pictograms for rows 6..9 of the result table, black line drawings
// on white, each 17 x 13.
enum class Parca { Dirsek90, Dirsek45, SParcasi, UParcasi };
QPixmap Piktogram(Parca parca);

// The document viewer's toolbar glyphs: 16 x 16 line pictures in one colour
// (drawn at twice the size); as an icon, faded while its button cannot be used.
enum class Simge { Onceki, Sonraki, Uzaklastir, Yakinlastir, Genislik, TumSayfa, Yazdir };
QPixmap SimgeResmi(Simge simge, const QColor& renk);
QIcon SimgeCiz(Simge simge, const QColor& renk);

} // namespace cizim

} // namespace bilesen
