/*
 * Draws the catalogue's pictures with QPainter, with no image files: the product buttons and the
 * family logo as images, and the viewer's toolbar glyphs as icons. The buttons and the logo start
 * from OlcekliTuval at the given pixel ratio, so every coordinate below is in logical units. They
 * fit their text with Sigdir from bilesen::cizim. SimgeCiz calls SimgeResmi twice, once in full
 * colour and once faded. Each function makes its own painter and ends it before it hands the
 * picture back.
 */
#include "catalogue/Cizimler.h"

#include "components/Cizimler.h"
#include "components/Marka.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>

using namespace bilesen;

namespace katalog {

namespace cizim {

namespace {

// The lettering and the canvas, as the calculator's pictures have them.
using namespace bilesen::cizim;

// The toolbar glyphs, drawn as 16 x 16 line pictures in one colour.
QPixmap SimgeResmi(Simge simge, const QColor& renk)
{
    // With a ratio of 2, the painter's coordinates run from 0 to 16 over the 32 device pixels, so
    // every number below is on the 16 x 16 grid.
    QPixmap pm(32, 32); // drawn at twice the size, shown at 16 x 16
    pm.setDevicePixelRatio(2.0);
    // Only the strokes may show, and the printer's cut-out below clears back to this transparent
    // ground.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Kept so that the steps that change the pen can return to the plain 1.6 round stroke.
    QPen kalem(renk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);

    // A lens of radius 4.6 at (6.8, 6.8) with a thicker handle running out to the lower right, and
    // a minus bar. With arti a vertical bar is added, which makes it a plus. The pen goes back to
    // kalem so the bars are 1.6 wide.
    auto buyutec = [&](bool arti) {
        p.drawEllipse(QPointF(6.8, 6.8), 4.6, 4.6);
        p.setPen(QPen(renk, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.3, 10.3), QPointF(14.2, 14.2));
        p.setPen(kalem);
        p.drawLine(QPointF(4.6, 6.8), QPointF(9.0, 6.8));
        if (arti)
            p.drawLine(QPointF(6.8, 4.6), QPointF(6.8, 9.0));
    };

    // A chevron from its ends' height to its tip's.
    auto ok = [&](double uclar, double tepe) {
        // The ends sit at x 3.5 and 12.5 and the tip at x 8. Ends at 10.5 with the tip at 5.5
        // point up, as Onceki uses it; the swapped pair points down for Sonraki.
        QPainterPath yol;
        yol.moveTo(3.5, uclar);
        yol.lineTo(8, tepe);
        yol.lineTo(12.5, uclar);
        p.setPen(QPen(renk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(yol);
    };

    // No default case: a value not listed here leaves the pixmap blank and transparent.
    switch (simge) {
    case Simge::Onceki: ok(10.5, 5.5); break;
    case Simge::Sonraki: ok(5.5, 10.5); break;
    case Simge::Uzaklastir: buyutec(false); break;
    case Simge::Yakinlastir: buyutec(true); break;
    case Simge::Genislik:
        // Two walls and an arrow pointing at both.
        p.drawLine(QPointF(1.5, 3), QPointF(1.5, 13));
        p.drawLine(QPointF(14.5, 3), QPointF(14.5, 13));
        p.drawLine(QPointF(4, 8), QPointF(12, 8));
        p.drawPolyline(QPolygonF({QPointF(6.3, 5.7), QPointF(4, 8), QPointF(6.3, 10.3)}));
        p.drawPolyline(QPolygonF({QPointF(9.7, 5.7), QPointF(12, 8), QPointF(9.7, 10.3)}));
        break;
    case Simge::TumSayfa:
        // A page with a folded corner and lines of text.
        p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5),
                                 QPointF(12.5, 14.5), QPointF(3.5, 14.5)}));
        // The fold is drawn over the clipped corner as a small right angle.
        p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
        // The text lines are thinner, at y 7.0, 9.2 and 11.4.
        p.setPen(QPen(renk, 1.0));
        for (double y : {7.0, 9.2, 11.4})
            p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        break;
    case Simge::Yazdir:
        // Paper in, the body, the printed sheet out.
        p.drawRect(QRectF(4.5, 1.5, 7, 4));
        p.setBrush(renk);
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(renk, 1.2));
        // The sheet covers the body: cut its place out first.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(4, 9, 8, 6.5), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.drawLine(QPointF(6, 11.5), QPointF(10, 11.5));
        p.drawLine(QPointF(6, 13.2), QPointF(9, 13.2));
        break;
    }
    p.end();
    return pm;
}

} // namespace

QImage KatalogDugmesi(const QString& etiket, bool vurgulu, double pikselOrani)
{
    // The canvas is 206 x 21 units at pikselOrani, on the panel colour.
    QImage im = OlcekliTuval(206, 21, pikselOrani, marka::kKoyu);
    QPainter p(&im);
    const QRect alan(0, 0, 206, 21);
    if (!vurgulu) {
        // Normal: a three-stop grey gradient with a light top row and a dark bottom row (row 20)
        // as a bevel.
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0.0, QColor(178, 184, 189));
        g.setColorAt(0.5, QColor(138, 145, 151));
        g.setColorAt(1.0, QColor(104, 111, 118));
        p.fillRect(alan, g);
        p.fillRect(QRect(0, 0, 206, 1), QColor(212, 216, 219));
        p.fillRect(QRect(0, 20, 206, 1), QColor(64, 70, 76));
    } else {
        // Highlighted: a dark ground with matching top and bottom lines and a 4-unit yellow bar at
        // the left edge.
        p.fillRect(alan, QColor(16, 21, 25));
        p.fillRect(QRect(0, 0, 206, 1), QColor(54, 66, 76));
        p.fillRect(QRect(0, 20, 206, 1), QColor(54, 66, 76));
        p.fillRect(QRect(0, 0, 4, 21), marka::kSari);
    }
    const QString metin = etiket.trimmed();
    p.setRenderHint(QPainter::TextAntialiasing);
    // The text starts at x 12 and keeps 6 units free at the right, so it is fitted to 206 - 12 - 6
    // = 188 units at size 10 at most.
    p.setFont(Sigdir(Sans, metin, 10, 206 - 12 - 6));
    GolgeliYaz(p, QRectF(12, 0, 206 - 12, 21), Qt::AlignLeft | Qt::AlignVCenter, metin, QColor(255, 255, 255),
               vurgulu ? QColor(0, 0, 0, 160) : QColor(40, 45, 50, 200));
    p.end();
    return im;
}

QImage AileLogosu(double pikselOrani)
{
    QImage im = OlcekliTuval(163, 71, pikselOrani, marka::kKoyu);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The duct motif: a short corrugated tube running into the word.
    const QRectF boru(6, 14, 40, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(marka::GumusBoru(QPointF(0, boru.top()), QPointF(0, boru.bottom())));
    // The body starts 6 units to the right of the mouth's left edge, so the 13-wide mouth ellipse
    // covers its rounded left end.
    p.drawRoundedRect(boru.adjusted(6, 0, 0, 0), 3, 3);
    // Its ridges.
    p.setPen(QPen(marka::kBoruSirti, 1.0));
    // The tube runs from 6 to 46, so the ridges start at 16 and step by 4.5 while x < 45: that
    // gives 16, 20.5, … 43, seven in all. Each one bows 2.6 to the right at mid-height.
    for (double x = boru.left() + 10; x < boru.right() - 1; x += 4.5) {
        QPainterPath sirt;
        sirt.moveTo(x, boru.top() + 0.5);
        sirt.quadTo(x + 2.6, boru.center().y(), x, boru.bottom() - 0.5);
        p.drawPath(sirt);
    }
    // The open end facing us, with the dark inside.
    const QRectF agiz(boru.left(), boru.top(), 13, boru.height());
    p.setPen(QPen(marka::kBoruAgzi, 1.6));
    // The radius is half of 26, which is 13. The centre sits 1.5 to the right, so the inside looks
    // deeper on the left.
    QRadialGradient ic(agiz.center() + QPointF(1.5, 0), agiz.height() / 2);
    ic.setColorAt(0.0, marka::kBoruIciKoyu);
    ic.setColorAt(1.0, marka::kBoruIciAcik);
    p.setBrush(ic);
    p.drawEllipse(agiz);

    // The family's word.
    const QString kelime = QStringLiteral("ORVA");
    QFont f = Sans(31, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(f);
    // The gradient runs from y 10 to 44 in the canvas's units and fills the glyphs through the
    // pen's brush.
    QLinearGradient parlak(0, 10, 0, 44);
    parlak.setColorAt(0.0, QColor(255, 255, 255));
    parlak.setColorAt(0.55, QColor(218, 227, 233));
    parlak.setColorAt(1.0, QColor(160, 176, 188));
    p.setPen(QPen(QBrush(parlak), 1));
    p.drawText(QRectF(52, 6, 111, 42), Qt::AlignLeft | Qt::AlignVCenter, kelime);

    // Yellow rule and the trade.
    p.fillRect(QRectF(6, 48, 151, 1.5), marka::kSari);
    const QString alt = QStringLiteral("FLEXIBLE HAVA KANALLARI");
    p.setFont(Sigdir(DarSans, alt, 10, 151));
    p.setPen(QColor(224, 231, 236));
    p.drawText(QRectF(6, 51, 151, 15), Qt::AlignCenter, alt);
    p.end();
    return im;
}

// The glyph, faded while its button cannot be used.
QIcon SimgeCiz(Simge simge, const QColor& renk)
{
    QIcon simgesi(SimgeResmi(simge, renk));
    QColor soluk = renk;
    soluk.setAlpha(80);
    // setAlpha replaces the colour's alpha with 80 of 255; it does not scale it.
    simgesi.addPixmap(SimgeResmi(simge, soluk), QIcon::Disabled);
    return simgesi;
}

} // namespace cizim

} // namespace katalog
