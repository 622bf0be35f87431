// The design pictures of the windows.

#include "components/Cizimler.h"
#include "engine/Urunler.h"
#include "tests/TestDestegi.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace bilesen::cizim;

namespace {

using testdestegi::Parlaklik;

QImage Resim(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

double OrtalamaParlaklik(const QImage& im)
{
    double toplam = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            toplam += Parlaklik(im.pixel(x, y));
    return toplam / (im.width() * im.height());
}

// The box around the pixels that pass the test, or an empty rectangle.
QRect Kutusu(const QImage& im, const std::function<bool(QRgb)>& secer)
{
    QRect kutu;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (secer(im.pixel(x, y)))
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

int Say(const QImage& im, const std::function<bool(QRgb)>& secer)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += secer(im.pixel(x, y)) ? 1 : 0;
    return n;
}

// The background as the window paints it, on a picture of its size.
QPixmap Arkaplan()
{
    QImage im(842, 650, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    ArkaplanCiz(p, MarkaLogosu());
    p.end();
    return QPixmap::fromImage(std::move(im));
}

struct Cizim {
    std::string ad;
    std::function<QPixmap()> ciz;
    QSize boyut;
};

std::vector<Cizim> TumCizimler()
{
    return {
        {"Arkaplan", [] { return Arkaplan(); }, {842, 650}},
        {"MarkaLogosu", [] { return MarkaLogosu(); }, {124, 62}},
        {"Hesapla", [] { return KomutYuzu(Komut::Hesapla); }, {48, 23}},
        {"HesaplaBasili", [] { return KomutYuzu(Komut::Hesapla, true); }, {48, 23}},
        {"Yeni", [] { return KomutYuzu(Komut::Yeni); }, {31, 23}},
        {"YeniBasili", [] { return KomutYuzu(Komut::Yeni, true); }, {31, 23}},
        {"Yazdir", [] { return KomutYuzu(Komut::Yazdir); }, {424, 23}},
        {"YazdirBasili", [] { return KomutYuzu(Komut::Yazdir, true); }, {424, 23}},
        {"Katalog", [] { return KomutYuzu(Komut::Katalog); }, {210, 22}},
        {"KatalogBasili", [] { return KomutYuzu(Komut::Katalog, true); }, {210, 22}},
        {"Urun", [] { return UrunDugmesi("DOVAVUVAV-ERIDADIVORA", false); }, {206, 21}},
        {"UrunUzerinde", [] { return UrunDugmesi("DOVAVUVAV-ERIDADIVORA", true); }, {206, 21}},
        {"KatalogDugmesi", [] { return KatalogDugmesi("MONTAJ ELEMANLARI", false); }, {206, 21}},
        {"KatalogVurgulu", [] { return KatalogDugmesi("MONTAJ ELEMANLARI", true); }, {206, 21}},
        {"AileLogosu", [] { return AileLogosu(); }, {163, 71}},
        {"Dirsek90", [] { return Piktogram(Parca::Dirsek90); }, {17, 13}},
        {"Dirsek45", [] { return Piktogram(Parca::Dirsek45); }, {17, 13}},
        {"SParcasi", [] { return Piktogram(Parca::SParcasi); }, {17, 13}},
        {"UParcasi", [] { return Piktogram(Parca::UParcasi); }, {17, 13}},
    };
}

const QRgb kZemin = qRgb(33, 44, 53);
const QRgb kKoyuAlan = qRgb(14, 18, 21);

} // namespace

TEST(Cizim, HerResminBoyutuVeAyniGirdiyleAyniResim)
{
    for (const Cizim& c : TumCizimler()) {
        SCOPED_TRACE(c.ad);
        const QImage a = Resim(c.ciz());
        EXPECT_EQ(a.size(), c.boyut);
        EXPECT_EQ(a, Resim(c.ciz()));
    }
}

TEST(Cizim, ArkaplanZeminiVeKoyuAlaninKenarlari)
{
    const QImage im = Resim(Arkaplan());
    ASSERT_EQ(im.size(), QSize(842, 650));
    // The field covers x 24..816 and y 392..621; one pixel further is the ground.
    struct Nokta {
        int x, y;
        QRgb renk;
    };
    const Nokta noktalar[] = {
        {24, 392, kKoyuAlan},  {816, 392, kKoyuAlan}, {24, 621, kKoyuAlan}, {816, 621, kKoyuAlan},
        {420, 500, kKoyuAlan}, {23, 392, kZemin},     {24, 391, kZemin},    {817, 392, kZemin},
        {816, 391, kZemin},    {23, 621, kZemin},     {24, 622, kZemin},    {817, 621, kZemin},
        {816, 622, kZemin},    {0, 0, kZemin},        {841, 649, kZemin},   {700, 200, kZemin},
        {420, 640, kZemin},
    };
    for (const Nokta& n : noktalar) {
        SCOPED_TRACE(testing::Message() << n.x << "," << n.y);
        EXPECT_EQ(QColor(im.pixel(n.x, n.y)), QColor(n.renk));
    }

    // Outside the field, only the logo differs from the ground, and it keeps
    // clear of the title bar's strip at the top.
    QImage ust = im.copy(0, 0, 842, 392);
    const QRect logo = Kutusu(ust, [](QRgb c) { return (c & 0xffffff) != (kZemin & 0xffffff); });
    EXPECT_TRUE(QRect(15, 38, 124, 62).contains(logo))
        << logo.x() << "," << logo.y() << " " << logo.width() << "x" << logo.height();
    EXPECT_GE(logo.width(), 100);
    EXPECT_GE(logo.height(), 40);
    QImage alt = im.copy(0, 622, 842, 28);
    EXPECT_EQ(Say(alt, [](QRgb c) { return (c & 0xffffff) != (kZemin & 0xffffff); }), 0);
    for (const QRect& yan : {QRect(0, 392, 24, 230), QRect(817, 392, 25, 230)})
        EXPECT_EQ(Say(im.copy(yan), [](QRgb c) { return (c & 0xffffff) != (kZemin & 0xffffff); }), 0);
    // A logo is light marks on the dark ground, not a smudge.
    const QImage logoResmi = im.copy(15, 38, 124, 62);
    EXPECT_GT(Say(logoResmi, [](QRgb c) { return Parlaklik(c) > 180; }), 300);
}

TEST(Cizim, KomutYuzlerindeKelimeSigiyorVeBasiliDahaKoyu)
{
    const Komut komutlar[] = {Komut::Hesapla, Komut::Yeni, Komut::Yazdir, Komut::Katalog};
    for (Komut k : komutlar) {
        for (bool basili : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(k) << (basili ? " basili" : ""));
            const QImage im = Resim(KomutYuzu(k, basili));
            // The face itself is never that light; the letters are.
            const auto yazi = [](QRgb c) { return Parlaklik(c) > 190; };
            const QRect kutu = Kutusu(im, yazi);
            ASSERT_FALSE(kutu.isEmpty());
            EXPECT_GT(Say(im, yazi), 25);
            // The word stands whole inside the bevel, roughly centred.
            EXPECT_GE(kutu.left(), 2);
            EXPECT_LE(kutu.right(), im.width() - 3);
            EXPECT_GE(kutu.top(), 2);
            EXPECT_LE(kutu.bottom(), im.height() - 3);
            EXPECT_LE(std::abs((kutu.left() + kutu.right()) - (im.width() - 1)), 8);
        }
        SCOPED_TRACE(int(k));
        const QImage normal = Resim(KomutYuzu(k, false));
        const QImage basili = Resim(KomutYuzu(k, true));
        EXPECT_LT(OrtalamaParlaklik(basili), OrtalamaParlaklik(normal));
        // Pressed, the word moves one pixel down and right.
        const auto yazi = [](QRgb c) { return Parlaklik(c) > 190; };
        const QRect once = Kutusu(normal, yazi);
        const QRect sonra = Kutusu(basili, yazi);
        EXPECT_EQ(sonra.topLeft(), once.topLeft() + QPoint(1, 1));
        EXPECT_NEAR(sonra.width(), once.width(), 1); // the dimmer letters may lose an edge pixel
    }
    // The printer stands before the word, a gap of a few columns apart;
    // within a word the letters are closer.
    const QImage yazdir = Resim(KomutYuzu(Komut::Yazdir));
    const auto isikli = [&](int x) {
        for (int y = 2; y < yazdir.height() - 2; ++y)
            if (Parlaklik(yazdir.pixel(x, y)) > 190)
                return true;
        return false;
    };
    std::vector<int> gruplar; // widths of the runs of lit columns
    int bosluk = 99;
    for (int x = 0; x < yazdir.width(); ++x) {
        if (!isikli(x)) {
            ++bosluk;
            continue;
        }
        if (bosluk >= 3)
            gruplar.push_back(0);
        ++gruplar.back();
        bosluk = 0;
    }
    ASSERT_EQ(gruplar.size(), 2u);
    EXPECT_GE(gruplar[0], 5);  // the printer
    EXPECT_GE(gruplar[1], 25); // YAZDIR
}

TEST(Cizim, UrunVeKatalogDugmelerindeEtiketCiziliVeVaryantlarFarkli)
{
    struct Dugme {
        const char* ad;
        std::function<QPixmap(const QString&, bool)> ciz;
    };
    const Dugme dugmeler[] = {
        {"UrunDugmesi", [](const QString& e, bool v) { return UrunDugmesi(e, v); }},
        {"KatalogDugmesi", [](const QString& e, bool v) { return KatalogDugmesi(e, v); }}};
    const QString etiketler[] = {"ZEDAZIR", "DAREROR ", "DOVAVUVAV-ERIDADIVORA", "MONTAJ ELEMANLARI",
                                 "ORVACONNECTOR"};
    for (const Dugme& d : dugmeler) {
        for (bool vurgu : {false, true}) {
            const QImage bos = Resim(d.ciz(QString(), vurgu));
            const auto yazi = [](QRgb c) { return Parlaklik(c) > 225; };
            EXPECT_EQ(Say(bos.copy(0, 1, 206, 19), yazi), 0) << d.ad;
            QImage onceki;
            for (const QString& e : etiketler) {
                SCOPED_TRACE(testing::Message() << d.ad << " " << e.toStdString() << " " << vurgu);
                const QImage im = Resim(d.ciz(e, vurgu));
                EXPECT_NE(im, bos);
                EXPECT_NE(im, onceki);
                onceki = im;
                // Light letters, all of the label inside the button.
                const QRect kutu = Kutusu(im.copy(0, 1, 206, 19), yazi);
                ASSERT_FALSE(kutu.isEmpty());
                EXPECT_GT(Say(im, yazi), 40);
                EXPECT_LE(kutu.right(), 206 - 4);
            }
        }
        SCOPED_TRACE(d.ad);
        const QImage normal = Resim(d.ciz("ZEDAZIR", false));
        const QImage diger = Resim(d.ciz("ZEDAZIR", true));
        EXPECT_NE(normal, diger);
        // Both variants are darker: the over bar, and the catalogue's dark highlight ground.
        EXPECT_LT(OrtalamaParlaklik(diger), OrtalamaParlaklik(normal));
    }
    // The trailing blank of DAREROR does not move the name.
    EXPECT_EQ(Resim(UrunDugmesi("DAREROR ", false)), Resim(UrunDugmesi("DAREROR", false)));
}

TEST(Cizim, AileLogosuVePiktogramlar)
{
    const QImage logo = Resim(AileLogosu());
    EXPECT_GT(Say(logo, [](QRgb c) { return Parlaklik(c) > 200; }), 400);

    const Parca parcalar[] = {Parca::Dirsek90, Parca::Dirsek45, Parca::SParcasi, Parca::UParcasi};
    std::vector<QImage> resimler;
    for (Parca p : parcalar) {
        SCOPED_TRACE(int(p));
        const QImage im = Resim(Piktogram(p));
        // Black lines on white, and plenty of both.
        const int siyah = Say(im, [](QRgb c) { return Parlaklik(c) < 80; });
        const int beyaz = Say(im, [](QRgb c) { return Parlaklik(c) > 240; });
        EXPECT_GT(siyah, 15);
        EXPECT_GT(beyaz, im.width() * im.height() / 3);
        EXPECT_EQ(Say(im, [](QRgb c) { return qRed(c) != qGreen(c) || qGreen(c) != qBlue(c); }), 0);
        resimler.push_back(im);
    }
    for (size_t i = 0; i < resimler.size(); ++i)
        for (size_t j = i + 1; j < resimler.size(); ++j)
            EXPECT_NE(resimler[i], resimler[j]) << i << " " << j;
}

// The catalogue's pictures on a scaled screen: as many pixels as the screen
// has, the same size in units, and at a scale of 1 the very same picture.
TEST(Cizim, KatalogResimleriEkraninPikselOranindaCiziliyor)
{
    struct Resim_ {
        const char* ad;
        std::function<QPixmap(double)> ciz;
        QSize boyut;
    };
    const Resim_ resimler[] = {
        {"KatalogDugmesi", [](double o) { return KatalogDugmesi("MONTAJ ELEMANLARI", false, o); }, {206, 21}},
        {"KatalogVurgulu", [](double o) { return KatalogDugmesi("ZEDAZIR", true, o); }, {206, 21}},
        {"AileLogosu", [](double o) { return AileLogosu(o); }, {163, 71}},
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
