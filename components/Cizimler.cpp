#include "components/Cizimler.h"

#include "components/Marka.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace bilesen {

namespace cizim {

namespace {

// Colours of the window: the blue-grey ground, the darker input field, and
// the golden yellow of the table headers, used here as the accent.
const QColor kZemin = marka::kKoyu;
const QColor kKoyuAlan(14, 18, 21);
const QColor kSari = marka::kSari;

constexpr double kPi = 3.14159265358979323846;

// Fonts are named explicitly so the pictures look the same wherever they are
// drawn; the list falls back to fonts that Windows has.
QFont Yazi(const QStringList& aileler, double px, bool kalin)
{
    QFont f;
    f.setFamilies(aileler);
    f.setPixelSize(qRound(px));
    f.setBold(kalin);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

QFont Sans(double px, bool kalin = true)
{
    return Yazi({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("Tahoma")},
                px, kalin);
}

// Narrower letters, for faces where the word has to fit tightly.
QFont DarSans(double px, bool kalin = true)
{
    return Yazi({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                 QStringLiteral("Tahoma")},
                px, kalin);
}

// The largest size from enBuyuk down to 7 px at which the text fits in genislik.
template <typename YaziFn> QFont Sigdir(YaziFn yazi, const QString& metin, int enBuyuk, double genislik)
{
    // Text width grows about linearly with the pixel size: start from the
    // size that the largest one's width suggests, then step down while it is
    // still too wide. Each size tried loads a font, which is what start-up
    // pays for.
    QFont f = yazi(enBuyuk, true);
    const double enBuyukGenislik = QFontMetricsF(f).horizontalAdvance(metin);
    if (enBuyukGenislik <= genislik)
        return f;
    int px = std::min(enBuyuk - 1, static_cast<int>(enBuyuk * genislik / enBuyukGenislik));
    // Hinting is not quite linear: the next size up may still fit.
    while (px + 1 < enBuyuk && QFontMetricsF(yazi(px + 1, true)).horizontalAdvance(metin) <= genislik)
        ++px;
    for (; px > 7; --px) {
        f = yazi(px, true);
        if (QFontMetricsF(f).horizontalAdvance(metin) <= genislik)
            return f;
    }
    return yazi(7, true);
}

QImage Tuval(int w, int h, const QColor& dolgu)
{
    QImage im(w, h, QImage::Format_ARGB32_Premultiplied);
    im.fill(dolgu);
    return im;
}

// A canvas of w x h units at the given pixels per unit; painted in units.
QImage OlcekliTuval(int w, int h, double pikselOrani, const QColor& dolgu)
{
    if (!(pikselOrani > 1.0) || pikselOrani > 8.0)
        return Tuval(w, h, dolgu);
    QImage im = Tuval(int(std::ceil(w * pikselOrani)), int(std::ceil(h * pikselOrani)), dolgu);
    im.setDevicePixelRatio(pikselOrani);
    return im;
}

QColor Karistir(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Text with a one-pixel shadow below it, so that light letters stay legible
// on a light part of a gradient.
void GolgeliYaz(QPainter& p, const QRectF& kutu, int hiza, const QString& metin, const QColor& renk,
                const QColor& golge)
{
    p.setPen(golge);
    p.drawText(kutu.translated(0, 1), hiza, metin);
    p.setPen(renk);
    p.drawText(kutu, hiza, metin);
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

QImage MarkaLogosuResmi()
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

QPixmap MarkaLogosu() { return QPixmap::fromImage(MarkaLogosuResmi()); }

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

QImage KomutYuzuResmi(Komut komut, bool basili) { return KomutYuzuResmi(komut, basili, QSize(), 1.0); }

QImage KomutYuzuResmi(Komut komut, bool basili, QSize hedef, double pikselOrani)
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

QPixmap KomutYuzu(Komut komut, bool basili) { return QPixmap::fromImage(KomutYuzuResmi(komut, basili)); }

QImage UrunDugmesiResmi(const QString& ad, bool uzerinde, double pikselOrani)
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

QPixmap UrunDugmesi(const QString& ad, bool uzerinde, double pikselOrani)
{
    return QPixmap::fromImage(UrunDugmesiResmi(ad, uzerinde, pikselOrani));
}

QPixmap KatalogDugmesi(const QString& etiket, bool vurgulu, double pikselOrani)
{
    return QPixmap::fromImage(KatalogDugmesiResmi(etiket, vurgulu, pikselOrani));
}

QImage KatalogDugmesiResmi(const QString& etiket, bool vurgulu, double pikselOrani)
{
    QImage im = OlcekliTuval(206, 21, pikselOrani, kZemin);
    QPainter p(&im);
    const QRect alan(0, 0, 206, 21);
    if (!vurgulu) {
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0.0, QColor(178, 184, 189));
        g.setColorAt(0.5, QColor(138, 145, 151));
        g.setColorAt(1.0, QColor(104, 111, 118));
        p.fillRect(alan, g);
        p.fillRect(QRect(0, 0, 206, 1), QColor(212, 216, 219));
        p.fillRect(QRect(0, 20, 206, 1), QColor(64, 70, 76));
    } else {
        p.fillRect(alan, QColor(16, 21, 25));
        p.fillRect(QRect(0, 0, 206, 1), QColor(54, 66, 76));
        p.fillRect(QRect(0, 20, 206, 1), QColor(54, 66, 76));
        p.fillRect(QRect(0, 0, 4, 21), kSari);
    }
    const QString metin = etiket.trimmed();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Sigdir(Sans, metin, 10, 206 - 12 - 6));
    GolgeliYaz(p, QRectF(12, 0, 206 - 12, 21), Qt::AlignLeft | Qt::AlignVCenter, metin, QColor(255, 255, 255),
               vurgulu ? QColor(0, 0, 0, 160) : QColor(40, 45, 50, 200));
    p.end();
    return im;
}

QPixmap AileLogosu(double pikselOrani) { return QPixmap::fromImage(AileLogosuResmi(pikselOrani)); }

QImage AileLogosuResmi(double pikselOrani)
{
    QImage im = OlcekliTuval(163, 71, pikselOrani, kZemin);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The duct motif: a short corrugated tube running into the word.
    const QRectF boru(6, 14, 40, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(marka::GumusBoru(QPointF(0, boru.top()), QPointF(0, boru.bottom())));
    p.drawRoundedRect(boru.adjusted(6, 0, 0, 0), 3, 3);
    // Its ridges.
    p.setPen(QPen(marka::kBoruSirti, 1.0));
    for (double x = boru.left() + 10; x < boru.right() - 1; x += 4.5) {
        QPainterPath sirt;
        sirt.moveTo(x, boru.top() + 0.5);
        sirt.quadTo(x + 2.6, boru.center().y(), x, boru.bottom() - 0.5);
        p.drawPath(sirt);
    }
    // The open end facing us, with the dark inside.
    const QRectF agiz(boru.left(), boru.top(), 13, boru.height());
    p.setPen(QPen(marka::kBoruAgzi, 1.6));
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
    QLinearGradient parlak(0, 10, 0, 44);
    parlak.setColorAt(0.0, QColor(255, 255, 255));
    parlak.setColorAt(0.55, QColor(218, 227, 233));
    parlak.setColorAt(1.0, QColor(160, 176, 188));
    p.setPen(QPen(QBrush(parlak), 1));
    p.drawText(QRectF(52, 6, 111, 42), Qt::AlignLeft | Qt::AlignVCenter, kelime);

    // Yellow rule and the trade.
    p.fillRect(QRectF(6, 48, 151, 1.5), kSari);
    const QString alt = QStringLiteral("FLEXIBLE HAVA KANALLARI");
    p.setFont(Sigdir(DarSans, alt, 10, 151));
    p.setPen(QColor(224, 231, 236));
    p.drawText(QRectF(6, 51, 151, 15), Qt::AlignCenter, alt);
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

// The toolbar glyphs, drawn as 16 x 16 line pictures in one colour.
QPixmap SimgeResmi(Simge simge, const QColor& renk)
{
    QPixmap pm(32, 32); // drawn at twice the size, shown at 16 x 16
    pm.setDevicePixelRatio(2.0);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen kalem(renk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);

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
        QPainterPath yol;
        yol.moveTo(3.5, uclar);
        yol.lineTo(8, tepe);
        yol.lineTo(12.5, uclar);
        p.setPen(QPen(renk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(yol);
    };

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
        p.drawPolyline(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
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

// The glyph, faded while its button cannot be used.
QIcon SimgeCiz(Simge simge, const QColor& renk)
{
    QIcon simgesi(SimgeResmi(simge, renk));
    QColor soluk = renk;
    soluk.setAlpha(80);
    simgesi.addPixmap(SimgeResmi(simge, soluk), QIcon::Disabled);
    return simgesi;
}

} // namespace cizim

} // namespace bilesen
