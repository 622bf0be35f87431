// The catalogue's design pictures.

#include "catalogue/Cizimler.h"
#include "tests/CizimDestegi.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace katalog::cizim;
using namespace cizimdestegi;

namespace {

// The pictures as the window shows them, as pixmaps.
QPixmap Dugme(const QString& etiket, bool vurgulu, double oran = 1.0)
{
    return QPixmap::fromImage(KatalogDugmesi(etiket, vurgulu, oran));
}
QPixmap Logo(double oran = 1.0) { return QPixmap::fromImage(AileLogosu(oran)); }

} // namespace

TEST(KatalogCizim, HerResminBoyutuVeAyniGirdiyleAyniResim)
{
    BoyutVeAyniResim({
        {"KatalogDugmesi", [] { return Dugme("MONTAJ ELEMANLARI", false); }, {206, 21}},
        {"KatalogVurgulu", [] { return Dugme("MONTAJ ELEMANLARI", true); }, {206, 21}},
        {"AileLogosu", [] { return Logo(); }, {163, 71}},
    });
}

TEST(KatalogCizim, KatalogDugmesindeEtiketCiziliVeVaryantlarFarkli)
{
    EtiketliDugme("KatalogDugmesi", [](const QString& e, bool v) { return Dugme(e, v); });
}

TEST(KatalogCizim, AileLogosundaAcikIsaretler)
{
    const QImage logo = Resim(Logo());
    EXPECT_GT(Say(logo, [](QRgb c) { return Parlaklik(c) > 200; }), 400);
}

// The catalogue's pictures on a scaled screen: as many pixels as the screen
// has, the same size in units, and at a scale of 1 the very same picture.
TEST(KatalogCizim, KatalogResimleriEkraninPikselOranindaCiziliyor)
{
    struct Resim_ {
        const char* ad;
        std::function<QPixmap(double)> ciz;
        QSize boyut;
    };
    const Resim_ resimler[] = {
        {"KatalogDugmesi", [](double o) { return Dugme("MONTAJ ELEMANLARI", false, o); }, {206, 21}},
        {"KatalogVurgulu", [](double o) { return Dugme("ZEDAZIR", true, o); }, {206, 21}},
        {"AileLogosu", [](double o) { return Logo(o); }, {163, 71}},
    };
    for (const Resim_& r : resimler) {
        SCOPED_TRACE(r.ad);
        const QPixmap bir = r.ciz(1.0);
        EXPECT_EQ(bir.toImage(), r.ciz(0.0).toImage()); // no ratio: plain pixels
        EXPECT_EQ(bir.devicePixelRatio(), 1.0);
        for (double oran : {1.5, 2.0}) {
            SCOPED_TRACE(oran);
            const QPixmap pm = r.ciz(oran);
            EXPECT_EQ(pm.devicePixelRatio(), oran);
            EXPECT_EQ(pm.deviceIndependentSize().toSize(), r.boyut);
            EXPECT_EQ(pm.size(),
                      QSize(int(std::ceil(r.boyut.width() * oran)), int(std::ceil(r.boyut.height() * oran))));
            // The same picture, finer: scaled down it is close to the plain one.
            const QImage kucuk = pm.toImage()
                                     .scaled(r.boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage duz = bir.toImage().convertToFormat(QImage::Format_RGB32);
            double fark = 0;
            for (int y = 0; y < duz.height(); ++y)
                for (int x = 0; x < duz.width(); ++x)
                    fark += std::abs(Parlaklik(kucuk.pixel(x, y)) - Parlaklik(duz.pixel(x, y)));
            EXPECT_LT(fark / (duz.width() * duz.height()), 12.0);
        }
    }
}
