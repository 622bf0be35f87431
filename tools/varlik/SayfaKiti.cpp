#include "tools/varlik/SayfaKiti.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace bilesen;

namespace varlik::sayfa {

QFont Yazi(double mm, bool kalin)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(std::max(1, int(std::lround(mm * M))));
    f.setBold(kalin);
    return f;
}

// A decimal number with the comma, to a fixed number of decimals.
QString Ondalik(double deger, int basamak)
{
    return QString::number(deger, 'f', basamak).replace(QLatin1Char('.'), QLatin1Char(','));
}

// An airflow as the tables write it: one decimal below 100 m3/h, whole above.
QString Debi(double debi) { return debi < 100 ? Ondalik(debi, 1) : QString::number(std::lround(debi)); }

QString Sicaklik(int derece)
{
    return (derece > 0 ? QStringLiteral("+") : QString()) + QString::number(derece) + QStringLiteral(" °C");
}

// Text wrapped into a column from (x, y); returns the height used, in mm.
double Paragraf(QPainter& p, double x, double y, double w, const QString& metin, const QFont& f,
                const QColor& renk, int hiza)
{
    p.setFont(f);
    p.setPen(renk);
    const QRectF kutu = R(x, y, w, 400);
    const QRectF kullanilan = p.boundingRect(kutu, hiza | Qt::TextWordWrap, metin);
    p.drawText(kutu, hiza | Qt::TextWordWrap, metin);
    return kullanilan.height() / M;
}

double Maddeler(QPainter& p, double x, double y, double w, const QStringList& maddeler, double yazi)
{
    double h = 0;
    for (const QString& m : maddeler) {
        p.setBrush(kSari.darker(115));
        p.setPen(Qt::NoPen);
        p.drawEllipse(N(x + 1.1, y + h + yazi * 0.62), 0.75 * M, 0.75 * M);
        h += Paragraf(p, x + 3.6, y + h, w - 3.6, m, Yazi(yazi), kYazi) + 1.4;
    }
    return h;
}

// A section heading with a yellow mark and a rule under it; returns its height.
double Bolum(QPainter& p, double x, double y, double w, const QString& baslik)
{
    p.fillRect(R(x, y + 0.4, 1.3, 4.4), kSari);
    p.setFont(Yazi(3.6, true));
    p.setPen(kKoyu);
    p.drawText(R(x + 3.2, y, w - 3.2, 5.2), Qt::AlignLeft | Qt::AlignVCenter, baslik);
    p.fillRect(R(x, y + 6.0, w, 0.25), kCizgi);
    return 8.4;
}

// A table: the first row a dark header, then rows shaded in turn; cells wrap.
// Returns the height used.
double Tablo(QPainter& p, double x, double y, const std::vector<double>& sutunlar,
             const std::vector<QStringList>& satirlar, double yazi, bool ilkSutunKalin)
{
    const double bosluk = 1.3;
    double h = 0;
    for (std::size_t r = 0; r < satirlar.size(); ++r) {
        const bool baslik = r == 0;
        const QFont duz = Yazi(yazi, baslik);
        // The row is as high as its tallest cell.
        double satir = 0;
        for (std::size_t c = 0; c < sutunlar.size() && c < std::size_t(satirlar[r].size()); ++c) {
            p.setFont(baslik || (c == 0 && ilkSutunKalin) ? Yazi(yazi, true) : duz);
            const QRectF k =
                p.boundingRect(R(0, 0, sutunlar[c] - 2 * bosluk, 400), Qt::TextWordWrap, satirlar[r][int(c)]);
            satir = std::max(satir, k.height() / M);
        }
        satir += 2 * bosluk;
        double genislik = 0;
        for (double s : sutunlar)
            genislik += s;
        if (baslik)
            p.fillRect(R(x, y + h, genislik, satir), kKoyu);
        else if (r % 2 == 0)
            p.fillRect(R(x, y + h, genislik, satir), kAcikZemin);
        double cx = x;
        for (std::size_t c = 0; c < sutunlar.size() && c < std::size_t(satirlar[r].size()); ++c) {
            p.setFont(baslik || (c == 0 && ilkSutunKalin) ? Yazi(yazi, true) : duz);
            p.setPen(baslik ? Qt::white : (c == 0 ? kKoyu : kYazi));
            p.drawText(R(cx + bosluk, y + h + bosluk, sutunlar[c] - 2 * bosluk, satir - 2 * bosluk),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, satirlar[r][int(c)]);
            cx += sutunlar[c];
        }
        h += satir;
        p.fillRect(R(x, y + h - 0.15, genislik, 0.15), kCizgi);
    }
    return h;
}

namespace {

// The family's small mark: a corrugated duct seen from its open end, in
// silver, as on the catalogue's logo.
void Isaret(QPainter& p, double x, double y, double w, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF boru = R(x + w * 0.15, y, w * 0.85, h);
    p.setPen(Qt::NoPen);
    p.setBrush(marka::GumusBoru(boru.topLeft(), boru.bottomLeft()));
    p.drawRoundedRect(boru, 0.08 * h * M, 0.08 * h * M);
    p.setPen(QPen(marka::kBoruSirti, 0.12 * M));
    for (double sx = x + w * 0.36; sx < x + w - 0.5; sx += w * 0.11) {
        QPainterPath sirt;
        sirt.moveTo(N(sx, y + 0.05));
        sirt.quadTo(N(sx + w * 0.07, y + h / 2), N(sx, y + h - 0.05));
        p.drawPath(sirt);
    }
    const QRectF agiz = R(x, y, w * 0.32, h);
    QLinearGradient ic(agiz.topLeft(), agiz.topRight());
    ic.setColorAt(0.0, marka::kBoruIciAcik);
    ic.setColorAt(1.0, marka::kBoruIciKoyu);
    p.setPen(QPen(marka::kBoruAgzi, 0.22 * M));
    p.setBrush(ic);
    p.drawEllipse(agiz);
    p.restore();
}

} // namespace

// The band across the top with the family's name and the page's kind, and the
// line at the foot with the maker and the page number.
void SayfaCercevesi(QPainter& p, const QString& tur, int sayfa, int toplam)
{
    p.fillRect(R(0, 0, kSayfaGenisligi, 26), kKoyu);
    p.fillRect(R(0, 26, kSayfaGenisligi, 2), kSari);
    Isaret(p, kKenar, 7.5, 14, 9.5);
    p.setFont(Yazi(9.5, true));
    p.setPen(Qt::white);
    p.drawText(R(kKenar + 17, 3.5, 60, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVA"));
    p.setFont(Yazi(2.6, true));
    p.setPen(QColor(214, 222, 228));
    p.drawText(R(kKenar + 17.4, 16.2, 80, 4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("FLEXIBLE HAVA KANALLARI"));
    p.setFont(Yazi(3.6, true));
    p.setPen(Qt::white);
    p.drawText(R(90, 6, kSayfaGenisligi - kKenar - 90, 6), Qt::AlignRight | Qt::AlignVCenter, tur);
    p.setFont(Yazi(2.8));
    p.setPen(QColor(190, 200, 208));
    p.drawText(R(90, 13.5, kSayfaGenisligi - kKenar - 90, 5), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("VELDRA · www.veldra.com.tr"));

    p.fillRect(R(kKenar, 283, kIcGenislik, 0.25), kCizgi);
    p.setFont(Yazi(2.5));
    p.setPen(kIkincil);
    p.drawText(R(kKenar, 284.5, 140, 5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ORVA flexible hava kanalları · VELDRA · www.veldra.com.tr"));
    p.drawText(R(kKenar, 284.5, kIcGenislik, 5), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Sayfa %1 / %2").arg(sayfa).arg(toplam));
}

} // namespace varlik::sayfa
