#include "calculator/Cizimler.h"

#include "components/Cizimler.h"
#include "components/Marka.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cmath>
#include <utility>

namespace hesap {

namespace cizim {

namespace {

// The lettering and the canvas, as the catalogue's pictures have them.
using namespace bilesen::cizim;

// Colours of the window: the blue-grey ground, the darker input field, and
// the golden yellow of the table headers, used here as the accent.
const QColor kZemin = bilesen::marka::kKoyu;
const QColor kKoyuAlan(14, 18, 21);
const QColor kSari = bilesen::marka::kSari;

constexpr double kPi = 3.14159265358979323846;

QColor Karistir(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The spiral mark of the brand: the open end of a spiral-wound duct seen
// head-on, its helix turning inward to the centre.
void DuktIsareti(QPainter& p, const QPointF& m, double r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient gumus(m.x() - r, m.y() - r, m.x() + r, m.y() + r);
    gumus.setColorAt(0.0, QColor(250, 252, 253));
    gumus.setColorAt(0.45, QColor(196, 206, 214));
    gumus.setColorAt(0.55, QColor(236, 241, 244));
    gumus.setColorAt(1.0, QColor(128, 142, 153));

    // The outer wall.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(gumus), r * 0.16, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(m, r * 0.9, r * 0.9);

    // The helix: a spiral of two and a half turns from the wall inward.
    QPainterPath sarmal;
    const double donus = 2.4;
    const int adim = 240;
    for (int i = 0; i <= adim; ++i) {
        const double t = double(i) / adim;
        const double aci = -kPi / 2 + t * donus * 2 * kPi;
        const double yc = r * (0.7 - 0.52 * t);
        const QPointF q(m.x() + yc * std::cos(aci), m.y() + yc * std::sin(aci));
        if (i == 0)
            sarmal.moveTo(q);
        else
            sarmal.lineTo(q);
    }
    p.setPen(QPen(QBrush(gumus), r * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sarmal);

    // The air leaving the duct: a yellow swoosh across the lower right.
    QPainterPath hava;
    hava.moveTo(m.x() - r * 0.15, m.y() + r * 1.02);
    hava.cubicTo(m.x() + r * 0.65, m.y() + r * 1.0, m.x() + r * 1.05, m.y() + r * 0.45, m.x() + r * 1.02,
                 m.y() - r * 0.2);
    p.setPen(QPen(kSari, r * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hava);
    p.setBrush(kSari);
    p.setPen(Qt::NoPen);
    p.drawEllipse(m, r * 0.11, r * 0.11);
    p.restore();
}

} // namespace

QImage MarkaLogosu()
{
    QImage im = Tuval(124, 62, Qt::transparent);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    DuktIsareti(p, QPointF(25, 30), 24);

    // The word, in light silver, with a yellow rule and the trade below it.
    const QString marka = QStringLiteral("VELDRA");
    const QRectF kelime(55, 8, 69, 30);
    QFont f = Sigdir(DarSans, marka, 24, kelime.width());
    p.setFont(f);
    QLinearGradient parlak(0, kelime.top() + 6, 0, kelime.bottom() - 6);
    parlak.setColorAt(0.0, QColor(255, 255, 255));
    parlak.setColorAt(0.6, QColor(214, 223, 230));
    parlak.setColorAt(1.0, QColor(170, 184, 194));
    p.setPen(QPen(QBrush(parlak), 1));
    p.drawText(kelime, Qt::AlignLeft | Qt::AlignVCenter, marka);

    p.fillRect(QRectF(56, 39, 67, 1.5), kSari);

    const QString alt = QStringLiteral("HAVA KANALLARI");
    QFont fa = Sigdir(DarSans, alt, 9, 67);
    p.setFont(fa);
    p.setPen(QColor(200, 210, 218));
    p.drawText(QRectF(56, 42, 68, 12), Qt::AlignLeft | Qt::AlignVCenter, alt);
    p.end();
    return im;
}

void ArkaplanCiz(QPainter& p, const QPixmap& logo)
{
    p.fillRect(QRect(0, 0, 842, 650), kZemin);
    // The field behind the input and result blocks: x 24..816, y 392..621.
    p.fillRect(QRect(QPoint(24, 392), QPoint(816, 621)), kKoyuAlan);
    p.drawPixmap(15, 38, logo);
}

namespace {

// A small printer in light strokes, 14 x 12, its top left at (x, y).
void Yazici(QPainter& p, double x, double y, const QColor& renk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(x, y);
    // The paper tray at the back.
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    p.drawRect(QRectF(3.5, 0.5, 7, 3.5));
    // The body.
    p.setBrush(Karistir(renk, Qt::black, 0.25));
    p.drawRoundedRect(QRectF(0.5, 3.5, 13, 5.5), 1.2, 1.2);
    p.setBrush(kSari);
    p.drawRect(QRectF(10.5, 4.8, 1.5, 1.2));
    // The printed sheet coming out, with two lines of text on it.
    p.setBrush(renk);
    p.drawRect(QRectF(3.5, 7, 7, 5));
    p.setPen(QPen(Karistir(renk, Qt::black, 0.55), 0.8));
    p.drawLine(QPointF(4.8, 9), QPointF(9.2, 9));
    p.drawLine(QPointF(4.8, 10.8), QPointF(8.2, 10.8));
    p.restore();
}

// A button face: a blue-grey cushion with a bevel; pressed, it is darker with
// the light from below.
void DugmeZemini(QPainter& p, const QRect& r, bool basili)
{
    QLinearGradient g(0, r.top(), 0, r.bottom());
    if (!basili) {
        g.setColorAt(0.0, QColor(112, 134, 151));
        g.setColorAt(0.48, QColor(72, 91, 107));
        g.setColorAt(0.52, QColor(58, 75, 89));
        g.setColorAt(1.0, QColor(44, 58, 70));
    } else {
        g.setColorAt(0.0, QColor(30, 40, 48));
        g.setColorAt(0.5, QColor(42, 55, 66));
        g.setColorAt(1.0, QColor(58, 75, 89));
    }
    p.fillRect(r, g);
    // Bevel: light top and left edge, dark bottom and right, inside a black rim.
    const QColor acik = basili ? QColor(24, 31, 37) : QColor(150, 170, 186);
    const QColor koyu = basili ? QColor(78, 98, 114) : QColor(28, 37, 45);
    p.setPen(acik);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(koyu);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.setPen(QColor(8, 11, 13));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

QImage KomutYuzu(Komut komut, bool basili) { return KomutYuzu(komut, basili, QSize(), 1.0); }

QImage KomutYuzu(Komut komut, bool basili, QSize hedef, double pikselOrani)
{
    QString kelime;
    QSize boyut;
    switch (komut) {
    case Komut::Hesapla:
        kelime = QStringLiteral("HESAPLA");
        boyut = QSize(48, 23);
        break;
    case Komut::Yeni:
        kelime = QStringLiteral("YEN\u0130");
        boyut = QSize(31, 23);
        break;
    case Komut::Yazdir:
        kelime = QStringLiteral("YAZDIR");
        boyut = QSize(424, 23);
        break;
    case Komut::Katalog:
        kelime = QStringLiteral("KATALOG");
        boyut = QSize(210, 22);
        break;
    }

    if (hedef.isValid())
        boyut = hedef;
    QImage im = OlcekliTuval(boyut.width(), boyut.height(), pikselOrani, kZemin);
    QPainter p(&im);
    DugmeZemini(p, QRect(QPoint(0, 0), boyut), basili);
    p.setRenderHint(QPainter::TextAntialiasing);

    const int kayma = basili ? 1 : 0;
    const QFont f = Sigdir(DarSans, kelime, 10, boyut.width() - 5);
    p.setFont(f);
    const QColor yazi = basili ? QColor(226, 232, 236) : QColor(255, 255, 255);
    const QColor golge(10, 14, 17, 200);

    if (komut == Komut::Yazdir) {
        // The printer stands before the word; the two are centred together.
        const double yaziGenisligi = QFontMetricsF(f).horizontalAdvance(kelime);
        const double toplam = 14 + 6 + yaziGenisligi;
        const double x0 = std::floor((boyut.width() - toplam) / 2) + kayma;
        Yazici(p, x0, 5 + kayma, QColor(236, 240, 243));
        GolgeliYaz(p, QRectF(x0 + 20, kayma, yaziGenisligi + 2, boyut.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, kelime, yazi, golge);
    } else {
        GolgeliYaz(p, QRectF(kayma, kayma, boyut.width(), boyut.height()), Qt::AlignCenter, kelime, yazi,
                   golge);
    }
    p.end();
    return im;
}

QImage UrunDugmesi(const QString& ad, bool uzerinde, double pikselOrani)
{
    QImage im = OlcekliTuval(206, 21, pikselOrani, kZemin);
    QPainter p(&im);

    QLinearGradient g(0, 0, 0, 21);
    if (!uzerinde) {
        g.setColorAt(0.0, QColor(74, 91, 105));
        g.setColorAt(1.0, QColor(45, 58, 69));
    } else {
        g.setColorAt(0.0, QColor(22, 29, 35));
        g.setColorAt(1.0, QColor(12, 16, 19));
    }
    p.fillRect(QRect(0, 0, 206, 21), g);
    // The buttons are stacked without gaps: a light line on top and a dark
    // one at the bottom keep them apart.
    p.fillRect(QRect(0, 0, 206, 1), uzerinde ? QColor(40, 52, 62) : QColor(102, 121, 136));
    p.fillRect(QRect(0, 20, 206, 1), QColor(10, 13, 16));

    // The marker at the left: a small yellow arrow, full when the pointer is on it.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ok;
    ok.moveTo(9, 6.5);
    ok.lineTo(14, 10.5);
    ok.lineTo(9, 14.5);
    ok.closeSubpath();
    if (uzerinde) {
        p.setPen(Qt::NoPen);
        p.setBrush(kSari);
    } else {
        p.setPen(QPen(QColor(200, 170, 40), 1.0));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(ok);

    const QString metin = ad.trimmed();
    p.setFont(Sigdir(Sans, metin, 10, 206 - 22 - 6));
    GolgeliYaz(p, QRectF(22, 0, 206 - 22, 21), Qt::AlignLeft | Qt::AlignVCenter, metin,
               uzerinde ? QColor(255, 255, 255) : QColor(232, 237, 241), QColor(8, 11, 13, 190));
    p.end();
    return im;
}

// The report draws the same four fittings with paths of its own, in
// millimetres (Rapor.cpp): these are laid on this picture's pixel grid.
QPixmap Piktogram(Parca parca)
{
    const int w = 17;
    const int h = 13;
    QPainterPath yol;
    switch (parca) {
    case Parca::Dirsek90:
        // Up from the bottom, a quarter turn, out to the right.
        yol.moveTo(4, 14);
        yol.lineTo(4, 10);
        yol.arcTo(QRectF(4, 4, 12, 12), 180, -90);
        yol.lineTo(18, 4);
        break;
    case Parca::Dirsek45:
        // In from the left, then up and away at 45 degrees.
        yol.moveTo(-1, 9);
        yol.lineTo(5, 9);
        yol.quadTo(8, 9, 10, 7);
        yol.lineTo(17, 0);
        break;
    case Parca::SParcasi:
        // Two parallel runs joined by a double bend.
        yol.moveTo(-1, 9);
        yol.lineTo(3, 9);
        yol.cubicTo(9, 9, 8, 4, 14, 4);
        yol.lineTo(18, 4);
        break;
    case Parca::UParcasi:
        // Down, a half turn, back up.
        yol.moveTo(4, -1);
        yol.lineTo(4, 6);
        yol.arcTo(QRectF(4, 2, 8, 8), 180, 180);
        yol.lineTo(12, -1);
        break;
    }

    QImage im = Tuval(w, h, Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    // The duct's two walls: a wide black stroke hollowed out by a white one.
    // On whole-pixel centre lines both walls of a straight run are one crisp
    // pixel wide.
    p.setPen(QPen(Qt::black, 6.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(yol);
    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(yol);
    p.end();
    return QPixmap::fromImage(std::move(im));
}

} // namespace cizim

} // namespace hesap
