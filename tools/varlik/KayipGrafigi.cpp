#include "tools/varlik/KayipGrafigi.h"

#include "engine/Cekirdek.h"
#include "engine/HavaTablosu.h"
#include "engine/SayiMetni.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace varlik {

namespace {

constexpr int kEgriNoktasi = 240;

// A number as the chart's labels write it: decimal comma, no separators.
QString Sayi(double deger) { return QString::fromStdString(orva::GenelBicim(deger, ',')); }

// One decimal, with the comma.
QString Ondalik(double deger)
{
    return QString::number(deger, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
}

QFont Yazi(double mm, double birim, bool kalin = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(std::max(1, int(std::lround(mm * birim))));
    f.setBold(kalin);
    return f;
}

} // namespace

KayipVerisi KayipHesapla(const orva::Urun& urun, const std::vector<int>& caplar, double sicaklik)
{
    // The calculator's own reader and air table file, looked at once.
    orva::TCSV okuyucu;
    okuyucu.setReadWrite(orva::csvRead);
    okuyucu.setFieldCount(3);
    okuyucu.setFilename(orva::HavaDosyasi(','));
    orva::HavaTablosu tablo(okuyucu);
    const orva::HavaAraligi hava =
        orva::HavaAraligiBul(tablo.Satirlar(','), orva::GenelGosterildigiGibi(sicaklik));

    // The run's own chain: the velocity from the airflow and the diameter as
    // the window would show them, then the loss per metre with the product's
    // multiplier.
    const orva::KayipYontemi kendi = orva::YontemBul(urun, std::nullopt);
    auto zincir = [&](double debi, int cap, const orva::KayipYontemi& yontem) {
        const long double V = orva::Hiz(orva::GenelGosterildigiGibi(debi), cap);
        return orva::Kayip(hava, sicaklik, V, cap, yontem);
    };
    auto kayip = [&](double debi, int cap, const orva::KayipYontemi& yontem) {
        return double(zincir(debi, cap, yontem).Kayip);
    };
    // The loss grows with the airflow: halve the interval in log airflow.
    auto debiBul = [&](double hedef, int cap, const orva::KayipYontemi& yontem) {
        double alt = std::log10(0.01);
        double ust = std::log10(1e7);
        for (int i = 0; i < 80; ++i) {
            const double orta = (alt + ust) / 2;
            (kayip(std::pow(10.0, orta), cap, yontem) < hedef ? alt : ust) = orta;
        }
        return std::pow(10.0, (alt + ust) / 2);
    };
    std::array<orva::KayipYontemi, kSikismalar.size()> kurulu;
    for (std::size_t k = 0; k < kSikismalar.size(); ++k)
        kurulu[k] = orva::YontemBul(urun, orva::KurulumKosullari{kSikismalar[k], 0});

    KayipVerisi veri;
    veri.sicaklik = sicaklik;
    veri.katsayi = double(urun.UrunKatsayisi);
    veri.kuruluPuruzluluk = double(orva::GerginPuruzluluk(urun.duvar));
    for (int cap : caplar) {
        KayipEgrisi e;
        e.cap = cap;
        const double a = std::log10(kDebiEnAz);
        const double b = std::log10(kDebiEnCok);
        for (int i = 0; i <= kEgriNoktasi; ++i) {
            const double debi = std::pow(10.0, a + (b - a) * i / kEgriNoktasi);
            e.nokta.emplace_back(debi, kayip(debi, cap, kendi));
        }
        e.bantAltDebi = debiBul(kBantAlt, cap, kendi);
        e.bantUstDebi = debiBul(kBantUst, cap, kendi);
        for (std::size_t k = 0; k < kSikismalar.size(); ++k) {
            e.kuruluKayip[k] = kayip(e.bantUstDebi, cap, kurulu[k]);
            e.kuruluBantUstDebi[k] = debiBul(kBantUst, cap, kurulu[k]);
        }
        veri.egriler.push_back(std::move(e));
    }
    const orva::KayipZinciri ornek = zincir(1000, 200, kendi);
    veri.yogunluk = double(ornek.Ro);
    veri.viskozite = double(ornek.Mu);
    return veri;
}

QColor EgriRengi(int sira, int toplam)
{
    // Round the hue circle from blue through green and orange to red and
    // purple, darker every third so that close neighbours differ in tone too.
    const double t = toplam > 1 ? double(sira) / (toplam - 1) : 0;
    const int ton = int(std::lround(230 - t * 290 + 360)) % 360;
    const int parlaklik = sira % 3 == 1 ? 150 : (sira % 3 == 2 ? 200 : 175);
    return QColor::fromHsv(ton, 230, parlaklik);
}

bool EgriKesikli(int sira) { return sira % 2 == 1; }

// The chart in the order it is drawn (frame, band, grid, axes, curves, labels):
// long, but a straight sequence of steps that share the same scales.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void GrafikCiz(QPainter& p, const QRectF& alan, const KayipVerisi& veri, double birim)
{
    const double mm = birim;
    const QRectF cizim = alan.adjusted(17 * mm, 3 * mm, -3 * mm, -13 * mm);
    const double x0 = std::log10(kDebiEnAz);
    const double x1 = std::log10(kDebiEnCok);
    const double y0 = std::log10(kKayipEnAz);
    const double y1 = std::log10(kKayipEnCok);
    auto X = [&](double debi) { return cizim.left() + (std::log10(debi) - x0) / (x1 - x0) * cizim.width(); };
    auto Y = [&](double kayip) {
        return cizim.bottom() - (std::log10(kayip) - y0) / (y1 - y0) * cizim.height();
    };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(cizim, Qt::white);

    // The recommended band.
    const QRectF bant(QPointF(cizim.left(), Y(kBantUst)), QPointF(cizim.right(), Y(kBantAlt)));
    p.fillRect(bant, QColor(255, 232, 150));

    // Grid: every value 1..9 of each decade, the decades darker.
    for (int d = int(x0); d < int(x1); ++d) {
        for (int k = 1; k <= 9; ++k) {
            const double x = X(k * std::pow(10.0, d));
            p.setPen(
                QPen(k == 1 ? QColor(150, 156, 162) : QColor(214, 218, 222), (k == 1 ? 0.25 : 0.15) * mm));
            p.drawLine(QPointF(x, cizim.top()), QPointF(x, cizim.bottom()));
        }
    }
    for (int d = int(std::floor(y0)); d < int(y1); ++d) {
        for (int k = 1; k <= 9; ++k) {
            const double y = Y(k * std::pow(10.0, d));
            p.setPen(
                QPen(k == 1 ? QColor(150, 156, 162) : QColor(214, 218, 222), (k == 1 ? 0.25 : 0.15) * mm));
            p.drawLine(QPointF(cizim.left(), y), QPointF(cizim.right(), y));
        }
    }
    p.setPen(QPen(QColor(176, 132, 0), 0.3 * mm));
    p.drawLine(bant.topLeft(), bant.topRight());
    p.drawLine(bant.bottomLeft(), bant.bottomRight());

    // The curves, clipped to the plot.
    p.save();
    p.setClipRect(cizim);
    const int n = int(veri.egriler.size());
    for (int i = 0; i < n; ++i) {
        const KayipEgrisi& e = veri.egriler[std::size_t(i)];
        QPainterPath yol;
        for (std::size_t j = 0; j < e.nokta.size(); ++j) {
            const QPointF q(X(e.nokta[j].x()), Y(std::max(e.nokta[j].y(), 1e-6)));
            if (j == 0)
                yol.moveTo(q);
            else
                yol.lineTo(q);
        }
        QPen kalem(EgriRengi(i, n), 0.32 * mm, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        if (EgriKesikli(i))
            kalem.setDashPattern({6.0, 2.5});
        p.setPen(kalem);
        p.setBrush(Qt::NoBrush);
        p.drawPath(yol);
    }

    // Each curve's diameter on the curve itself, above the band. Every third
    // curve starts at the same height, the others higher or lower, and a
    // label that would touch one already placed moves to the next height.
    const double seviyeler[] = {3.2, 4.6, 6.5, 9.2, 13, 18.5, 26, 37};
    constexpr int kSeviye = int(std::size(seviyeler));
    p.setFont(Yazi(2.1, mm, true));
    const QFontMetricsF olcu(p.font());
    std::vector<QRectF> konan;
    for (int i = 0; i < n; ++i) {
        const KayipEgrisi& e = veri.egriler[std::size_t(i)];
        const QString yazi = QString::number(e.cap) + e.dipnot;
        const double w = olcu.horizontalAdvance(yazi) + 1.0 * mm;
        const double h = olcu.height();
        QRectF secilen;
        for (int deneme = 0; deneme < kSeviye; ++deneme) {
            const double seviye = seviyeler[((i % 3) * 2 + deneme) % kSeviye];
            // Where the curve crosses that loss, in log airflow.
            double debi = 0;
            for (std::size_t j = 1; j < e.nokta.size(); ++j) {
                const QPointF a = e.nokta[j - 1];
                const QPointF b = e.nokta[j];
                if (a.y() <= seviye && seviye <= b.y()) {
                    const double t =
                        (std::log10(seviye) - std::log10(a.y())) / (std::log10(b.y()) - std::log10(a.y()));
                    debi = std::pow(10.0, std::log10(a.x()) + t * (std::log10(b.x()) - std::log10(a.x())));
                    break;
                }
            }
            const QPointF m(X(debi), Y(seviye));
            const QRectF kutu(m.x() - w / 2, m.y() - h / 2, w, h);
            if (debi <= 0 || !cizim.adjusted(1 * mm, 1 * mm, -1 * mm, -1 * mm).contains(kutu))
                continue;
            const QRectF pay = kutu.adjusted(-0.4 * mm, -0.4 * mm, 0.4 * mm, 0.4 * mm);
            const bool cakisir =
                std::any_of(konan.begin(), konan.end(), [&](const QRectF& k) { return k.intersects(pay); });
            if (secilen.isNull())
                secilen = kutu; // the first place that fits, should every place touch another label
            if (!cakisir) {
                secilen = kutu;
                break;
            }
        }
        if (secilen.isNull())
            continue;
        konan.push_back(secilen);
        p.setPen(QPen(EgriRengi(i, n), 0.2 * mm));
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(secilen, 0.6 * mm, 0.6 * mm);
        p.setPen(EgriRengi(i, n).darker(130));
        p.drawText(secilen, Qt::AlignCenter, yazi);
    }
    p.restore();

    // The band's name, inside it at the right, past the largest diameter's
    // curve where it is free of lines.
    p.setFont(Yazi(2.3, mm, true));
    p.setPen(QColor(120, 88, 0));
    p.drawText(bant.adjusted(0, 0, -2 * mm, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("önerilen aralık\n%1 – %2 Pa/m").arg(Ondalik(kBantAlt), Ondalik(kBantUst)));

    // Frame and scales.
    p.setPen(QPen(QColor(40, 46, 52), 0.35 * mm));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cizim);
    p.setFont(Yazi(2.6, mm));
    p.setPen(QColor(30, 34, 38));
    for (int d = int(x0); d <= int(x1); ++d) {
        for (int k : {1, 2, 5}) {
            const double deger = k * std::pow(10.0, d);
            if (deger > kDebiEnCok * 1.0001)
                break;
            const double x = X(deger);
            p.drawLine(QPointF(x, cizim.bottom()), QPointF(x, cizim.bottom() + 1.2 * mm));
            p.drawText(QRectF(x - 10 * mm, cizim.bottom() + 1.6 * mm, 20 * mm, 4 * mm),
                       Qt::AlignHCenter | Qt::AlignTop, Sayi(deger));
        }
    }
    for (int d = int(std::floor(y0)); d <= int(y1); ++d) {
        for (int k : {1, 2, 5}) {
            const double deger = k * std::pow(10.0, d);
            if (deger > kKayipEnCok * 1.0001)
                break;
            const double y = Y(deger);
            p.drawLine(QPointF(cizim.left() - 1.2 * mm, y), QPointF(cizim.left(), y));
            p.drawText(QRectF(cizim.left() - 12 * mm, y - 2 * mm, 10.4 * mm, 4 * mm),
                       Qt::AlignRight | Qt::AlignVCenter, Sayi(deger));
        }
    }
    p.setFont(Yazi(3.0, mm, true));
    p.drawText(QRectF(cizim.left(), cizim.bottom() + 6.5 * mm, cizim.width(), 5 * mm),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Hava debisi Q (m³/h)"));
    p.save();
    p.translate(alan.left() + 2 * mm, cizim.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-cizim.height() / 2, 0, cizim.height(), 5 * mm), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Basınç kaybı Δp (Pa/m)"));
    p.restore();
    p.restore();
}

} // namespace varlik
