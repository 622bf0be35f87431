#pragma once
// What the two programs' drawn pictures have in common: the fonts they are
// lettered in, a label fitted to its width, the canvas at the screen's pixel
// ratio, and light letters with a shadow. Each program draws its own pictures
// (calculator/Cizimler, catalogue/Cizimler); drawing them with the same pieces
// keeps the buttons of both alike.

#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;
class QRectF;
class QString;

namespace bilesen {

namespace cizim {

// Fonts are named explicitly so the pictures look the same wherever they are
// drawn; the lists fall back to fonts that Windows has.
QFont Sans(double px, bool kalin = true);
// Narrower letters, for faces where the word has to fit tightly.
QFont DarSans(double px, bool kalin = true);

// The largest size from enBuyuk down to 7 px at which the text, in the font
// that yazi gives for a size (Sans, DarSans), fits in genislik.
QFont Sigdir(QFont (*yazi)(double px, bool kalin), const QString& metin, int enBuyuk, double genislik);

// A w x h picture filled with dolgu.
QImage Tuval(int w, int h, const QColor& dolgu);
// A canvas of w x h units at the given pixels per unit; painted in units.
QImage OlcekliTuval(int w, int h, double pikselOrani, const QColor& dolgu);

// Text with a one-pixel shadow below it, so that light letters stay legible
// on a light part of a gradient.
void GolgeliYaz(QPainter& p, const QRectF& kutu, int hiza, const QString& metin, const QColor& renk,
                const QColor& golge);

} // namespace cizim

} // namespace bilesen
