// The calculator's design pictures.

#include "calculator/Cizimler.h"
#include "tests/CizimDestegi.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace hesap::cizim;
using namespace cizimdestegi;

namespace {

// The background as the window paints it, on a picture of its size.
QPixmap Arkaplan()
{
    QImage im(842, 650, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&im);
    ArkaplanCiz(p, QPixmap::fromImage(MarkaLogosu()));
    p.end();
    return QPixmap::fromImage(std::move(im));
}

// The faces as the window shows them, as pixmaps.
QPixmap Yuz(Komut komut, bool basili = false) { return QPixmap::fromImage(KomutYuzu(komut, basili)); }
QPixmap Urun(const QString& ad, bool uzerinde) { return QPixmap::fromImage(UrunDugmesi(ad, uzerinde)); }

const QRgb kZemin = qRgb(33, 44, 53);
const QRgb kKoyuAlan = qRgb(14, 18, 21);

} // namespace

TEST(HesapCizim, HerResminBoyutuVeAyniGirdiyleAyniResim)
{
    BoyutVeAyniResim({
        {"Arkaplan", [] { return Arkaplan(); }, {842, 650}},
        {"MarkaLogosu", [] { return QPixmap::fromImage(MarkaLogosu()); }, {124, 62}},
        {"Hesapla", [] { return Yuz(Komut::Hesapla); }, {48, 23}},
        {"HesaplaBasili", [] { return Yuz(Komut::Hesapla, true); }, {48, 23}},
        {"Yeni", [] { return Yuz(Komut::Yeni); }, {31, 23}},
        {"YeniBasili", [] { return Yuz(Komut::Yeni, true); }, {31, 23}},
        {"Yazdir", [] { return Yuz(Komut::Yazdir); }, {424, 23}},
        {"YazdirBasili", [] { return Yuz(Komut::Yazdir, true); }, {424, 23}},
        {"Katalog", [] { return Yuz(Komut::Katalog); }, {210, 22}},
        {"KatalogBasili", [] { return Yuz(Komut::Katalog, true); }, {210, 22}},
        {"Urun", [] { return Urun("DOVAVUVAV-ERIDADIVORA", false); }, {206, 21}},
        {"UrunUzerinde", [] { return Urun("DOVAVUVAV-ERIDADIVORA", true); }, {206, 21}},
        {"Dirsek90", [] { return Piktogram(Parca::Dirsek90); }, {17, 13}},
        {"Dirsek45", [] { return Piktogram(Parca::Dirsek45); }, {17, 13}},
        {"SParcasi", [] { return Piktogram(Parca::SParcasi); }, {17, 13}},
        {"UParcasi", [] { return Piktogram(Parca::UParcasi); }, {17, 13}},
    });
}

TEST(HesapCizim, ArkaplanZeminiVeKoyuAlaninKenarlari)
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

TEST(HesapCizim, KomutYuzlerindeKelimeSigiyorVeBasiliDahaKoyu)
{
    const Komut komutlar[] = {Komut::Hesapla, Komut::Yeni, Komut::Yazdir, Komut::Katalog};
    for (Komut k : komutlar) {
        for (bool basili : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(k) << (basili ? " basili" : ""));
            const QImage im = Resim(Yuz(k, basili));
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
        const QImage normal = Resim(Yuz(k, false));
        const QImage basili = Resim(Yuz(k, true));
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
    const QImage yazdir = Resim(Yuz(Komut::Yazdir));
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

TEST(HesapCizim, UrunDugmesindeEtiketCiziliVeVaryantlarFarkli)
{
    EtiketliDugme("UrunDugmesi", Urun);
    // The trailing blank of DAREROR does not move the name.
    EXPECT_EQ(Resim(Urun("DAREROR ", false)), Resim(Urun("DAREROR", false)));
}

TEST(HesapCizim, Piktogramlar)
{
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
