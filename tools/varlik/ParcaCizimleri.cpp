/*
 * Draws small pictograms of installation fittings, each into a box k, with every size a fraction
 * of the box's width or height so that one drawing scales to any box. Two helpers are shared:
 * GumusDolgu sets a silver, top-to-bottom gradient brush for a given rectangle, and Boru draws a
 * horizontal duct piece on top of it. Pen widths are given in M, the same factor SayfaKiti's Yazi
 * multiplies millimetres by. The functions leave their last pen and brush on the painter, and only
 * YBaglanti saves and restores state, around its rotation.
 */
#include "tools/varlik/ParcaCizimleri.h"

#include "tools/varlik/SayfaKiti.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace varlik::sayfa {

namespace {

// This only sets the brush, and the gradient spans r's own top and bottom, so r must be the shape
// about to be drawn; for any other rectangle the light band at 0.35 lands off the shape.
void GumusDolgu(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(214, 220, 226));
    g.setColorAt(0.35, QColor(250, 251, 252));
    g.setColorAt(1.0, QColor(150, 160, 170));
    p.setBrush(g);
}

// A short piece of round duct seen from the side, its axis horizontal.
void Boru(QPainter& p, const QRectF& r, bool sagUcAcik = true)
{
    GumusDolgu(p, r);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(r);
    // The open end's ellipse is 18% of the height wide and centred on the right edge, so half of
    // it sticks out; for a height of 10 it is 1.8 wide, starting at right - 0.9.
    const double e = r.height() * 0.18;
    p.setBrush(QColor(120, 130, 140));
    if (sagUcAcik)
        p.drawEllipse(QRectF(r.right() - e / 2, r.top(), e, r.height()));
}
} // namespace

void Kelepce(QPainter& p, const QRectF& k)
{
    // The centre sits 6% of the height below the middle, which leaves room for the screw housing
    // drawn above it at m.y - 1.32 r.
    const QPointF m = k.center() + QPointF(0, 0.06 * k.height());
    const double r = std::min(k.width(), k.height()) * 0.34;
    p.setBrush(Qt::NoBrush);
    // The same circle is stroked twice, a wide dark pen and then a narrower light one on top,
    // which leaves a light band with a dark edge; swapping the two hides the band.
    p.setPen(QPen(QColor(60, 68, 76), r * 0.2));
    p.drawEllipse(m, r, r);
    p.setPen(QPen(QColor(206, 212, 218), r * 0.13));
    p.drawEllipse(m, r, r);
    // The screw housing on top and the screw through it.
    const QRectF kutu(m.x() - r * 0.45, m.y() - r * 1.32, r * 0.9, r * 0.5);
    GumusDolgu(p, kutu);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRoundedRect(kutu, r * 0.06, r * 0.06);
    p.setPen(QPen(QColor(60, 68, 76), r * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kutu.left() - r * 0.35, kutu.center().y()),
               QPointF(kutu.right() + r * 0.2, kutu.center().y()));
    p.setBrush(QColor(60, 68, 76));
    // A dark block at the housing's left, past the screw line's start, as the screw's head.
    p.drawRect(QRectF(kutu.left() - r * 0.5, kutu.top() + r * 0.08, r * 0.16, kutu.height() - r * 0.16));
}

void Manson(QPainter& p, const QRectF& k)
{
    // The tube takes the middle 76% of the width and 44% of the height.
    const QRectF r(k.left() + k.width() * 0.12, k.center().y() - k.height() * 0.22, k.width() * 0.76,
                   k.height() * 0.44);
    Boru(p, r);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QColor(190, 198, 206));
    // The collar covers the middle 8% of the tube and stands 8% of its height out above and below;
    // the lines at 16% and 84% mark how far each duct end goes in.
    p.drawRect(QRectF(r.center().x() - r.width() * 0.04, r.top() - r.height() * 0.08, r.width() * 0.08,
                      r.height() * 1.16));
    for (double t : {0.16, 0.84})
        p.drawLine(QPointF(r.left() + r.width() * t, r.top()), QPointF(r.left() + r.width() * t, r.bottom()));
}

void Bant(QPainter& p, const QRectF& k)
{
    const QPointF m = k.center() + QPointF(-k.width() * 0.08, 0);
    const double r = std::min(k.width(), k.height()) * 0.36;
    QRadialGradient g(m, r);
    g.setColorAt(0.4, QColor(250, 251, 252));
    g.setColorAt(1.0, QColor(160, 170, 180));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    // The tape running off the roll.
    QPainterPath uc;
    // The tape is drawn before the roll, so the roll covers where it begins.
    uc.moveTo(m + QPointF(0, r));
    uc.lineTo(m + QPointF(r * 1.7, r));
    uc.lineTo(m + QPointF(r * 1.55, r * 0.62));
    uc.lineTo(m + QPointF(r * 0.2, r * 0.62));
    p.drawPath(uc);
    p.drawEllipse(m, r, r);
    p.setBrush(Qt::white);
    // The white core's radius, 0.45 r, is close to the gradient's first stop at 0.4, so the bright
    // ring starts at the core.
    p.drawEllipse(m, r * 0.45, r * 0.45);
}

void Aski(QPainter& p, const QRectF& k)
{
    const double tavan = k.top() + k.height() * 0.14;
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QBrush(QColor(150, 158, 166), Qt::BDiagPattern));
    p.drawRect(
        QRectF(k.left() + k.width() * 0.08, k.top() + k.height() * 0.04, k.width() * 0.84, k.height() * 0.1));
    const QPointF m(k.center().x(), k.top() + k.height() * 0.62);
    const double r = k.height() * 0.25;
    // The duct's section hanging in a strap.
    GumusDolgu(p, QRectF(m.x() - r, m.y() - r, 2 * r, 2 * r));
    p.drawEllipse(m, r, r);
    QPen serit(QColor(120, 128, 136), r * 0.16, Qt::SolidLine, Qt::FlatCap);
    p.setPen(serit);
    p.setBrush(Qt::NoBrush);
    QPainterPath yol;
    yol.moveTo(m.x() - r * 1.08, tavan);
    yol.lineTo(m.x() - r * 1.08, m.y());
    // Starting at 180 degrees and sweeping 180 runs through the bottom of a circle 1.08 r in
    // radius, so the strap passes under the duct's section.
    yol.arcTo(QRectF(m.x() - r * 1.08, m.y() - r * 1.08, 2.16 * r, 2.16 * r), 180, 180);
    yol.lineTo(m.x() + r * 1.08, tavan);
    p.drawPath(yol);
}

void TBaglanti(QPainter& p, const QRectF& k)
{
    const QRectF ana(k.left() + k.width() * 0.1, k.center().y(), k.width() * 0.8, k.height() * 0.34);
    // The branch's height is 0.1 more than the distance down to the centre, so it reaches into the
    // main tube, which is drawn afterwards over the joint.
    const QRectF kol(k.center().x() - k.height() * 0.15, k.top() + k.height() * 0.12, k.height() * 0.3,
                     k.center().y() - k.top() - k.height() * 0.12 + 0.1);
    GumusDolgu(p, kol);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(kol);
    Boru(p, ana);
}

void Reduksiyon(QPainter& p, const QRectF& k)
{
    const double cy = k.center().y();
    const double H = k.height() * 0.5;
    const double h = k.height() * 0.28;
    QPainterPath yol;
    // The outline is the wide end (half the box height) up to 42% of the width, a cone to 60%,
    // then the narrow end (28%) up to 92%.
    yol.moveTo(k.left() + k.width() * 0.08, cy - H / 2);
    yol.lineTo(k.left() + k.width() * 0.42, cy - H / 2);
    yol.lineTo(k.left() + k.width() * 0.6, cy - h / 2);
    yol.lineTo(k.left() + k.width() * 0.92, cy - h / 2);
    yol.lineTo(k.left() + k.width() * 0.92, cy + h / 2);
    yol.lineTo(k.left() + k.width() * 0.6, cy + h / 2);
    yol.lineTo(k.left() + k.width() * 0.42, cy + H / 2);
    yol.lineTo(k.left() + k.width() * 0.08, cy + H / 2);
    yol.closeSubpath();
    // The gradient covers the bounding rectangle, that is the wide end's height, so the narrow end
    // shows only its middle part.
    GumusDolgu(p, yol.boundingRect());
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawPath(yol);
}

void YBaglanti(QPainter& p, const QRectF& k)
{
    const QRectF ana(k.left() + k.width() * 0.08, k.top() + k.height() * 0.55, k.width() * 0.84,
                     k.height() * 0.3);
    p.save();
    // The origin is on the main tube's top edge, 0.2 lower; after the -40 degree turn the branch
    // rises to the right from y = -0.3 h up to 0, and the tube drawn afterwards covers its foot.
    p.translate(k.left() + k.width() * 0.38, ana.top() + 0.2);
    p.rotate(-40);
    const QRectF kol(0, -k.height() * 0.3, k.width() * 0.45, k.height() * 0.3);
    GumusDolgu(p, kol);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(kol);
    p.restore();
    Boru(p, ana);
}

void Tapa(QPainter& p, const QRectF& k)
{
    const QRectF r(k.left() + k.width() * 0.22, k.center().y() - k.height() * 0.24, k.width() * 0.42,
                   k.height() * 0.48);
    // A closed end: without the open ellipse, and with the cap overlapping the right edge by 0.2.
    Boru(p, r, false);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.setBrush(QColor(120, 130, 140));
    p.drawRoundedRect(
        QRectF(r.right() - 0.2, r.top() - r.height() * 0.06, r.width() * 0.14, r.height() * 1.12), 1.5, 1.5);
}

void Plenum(QPainter& p, const QRectF& k)
{
    const QRectF kutu(k.left() + k.width() * 0.16, k.top() + k.height() * 0.42, k.width() * 0.68,
                      k.height() * 0.42);
    // The mouth is made 0.1 taller so that it overlaps the box drawn over it.
    const QRectF agiz(k.center().x() - k.height() * 0.16, k.top() + k.height() * 0.12, k.height() * 0.32,
                      k.height() * 0.3 + 0.1);
    GumusDolgu(p, agiz);
    p.setPen(QPen(QColor(60, 68, 76), 0.3 * M));
    p.drawRect(agiz);
    GumusDolgu(p, kutu);
    p.drawRect(kutu);
    // The grille on its face.
    p.setPen(QPen(QColor(90, 98, 106), 0.2 * M));
    for (int i = 1; i < 6; ++i) {
        const double y = kutu.top() + kutu.height() * i / 6;
        p.drawLine(QPointF(kutu.left() + kutu.width() * 0.1, y),
                   QPointF(kutu.right() - kutu.width() * 0.1, y));
    }
}

} // namespace varlik::sayfa
