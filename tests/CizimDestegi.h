#pragma once
// What the tests of both programs' drawn pictures share: a picture's pixels
// read back, their mean brightness, the box around and the count of the
// pixels that pass a test, and the checks every picture and every labelled
// button must pass.

#include "tests/TestDestegi.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace cizimdestegi {

using testdestegi::Parlaklik;

inline QImage Resim(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

inline double OrtalamaParlaklik(const QImage& im)
{
    double toplam = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            toplam += Parlaklik(im.pixel(x, y));
    return toplam / (im.width() * im.height());
}

// The box around the pixels that pass the test, or an empty rectangle.
inline QRect Kutusu(const QImage& im, const std::function<bool(QRgb)>& secer)
{
    QRect kutu;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (secer(im.pixel(x, y)))
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

inline int Say(const QImage& im, const std::function<bool(QRgb)>& secer)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += secer(im.pixel(x, y)) ? 1 : 0;
    return n;
}

struct Cizim {
    std::string ad;
    std::function<QPixmap()> ciz;
    QSize boyut;
};

// Each picture has its stated size, and the same arguments give the same picture.
inline void BoyutVeAyniResim(const std::vector<Cizim>& cizimler)
{
    for (const Cizim& c : cizimler) {
        SCOPED_TRACE(c.ad);
        const QImage a = Resim(c.ciz());
        EXPECT_EQ(a.size(), c.boyut);
        EXPECT_EQ(a, Resim(c.ciz()));
    }
}

// A 206 x 21 button with a label (ciz(etiket, vurgu)): the label is drawn in
// light letters, all of it inside the button, each label and each variant a
// picture of its own, and the other variant darker.
inline void EtiketliDugme(const char* ad, const std::function<QPixmap(const QString&, bool)>& ciz)
{
    const QString etiketler[] = {"ZEDAZIR", "DAREROR ", "DOVAVUVAV-ERIDADIVORA", "MONTAJ ELEMANLARI",
                                 "ORVACONNECTOR"};
    for (bool vurgu : {false, true}) {
        const QImage bos = Resim(ciz(QString(), vurgu));
        const auto yazi = [](QRgb c) { return Parlaklik(c) > 225; };
        EXPECT_EQ(Say(bos.copy(0, 1, 206, 19), yazi), 0) << ad;
        QImage onceki;
        for (const QString& e : etiketler) {
            SCOPED_TRACE(testing::Message() << ad << " " << e.toStdString() << " " << vurgu);
            const QImage im = Resim(ciz(e, vurgu));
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
    SCOPED_TRACE(ad);
    const QImage normal = Resim(ciz("ZEDAZIR", false));
    const QImage diger = Resim(ciz("ZEDAZIR", true));
    EXPECT_NE(normal, diger);
    // Both variants are darker: the over bar, and the catalogue's dark highlight ground.
    EXPECT_LT(OrtalamaParlaklik(diger), OrtalamaParlaklik(normal));
}

} // namespace cizimdestegi
