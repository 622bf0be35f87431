#pragma once
// The product pictures of the calculator: one illustration of each duct of
// the product table, as the window shows it above the product buttons.

#include "engine/Urunler.h"

#include <QImage>
#include <QString>

namespace varlik {

// Twice the size of the window's picture panel (554 x 250), which scales it down.
constexpr int kResimGenislik = 1108;
constexpr int kResimYukseklik = 500;

// The picture of one product. The same product always gives the same picture.
// An unknown product gives a null image.
QImage UrunResmi(const orva::Urun& urun);

// The product's picture file relative to the working directory, with '/'
// as the separator ("imaj/zedazir.jpg").
QString ResimYolu(const orva::Urun& urun);

// Writes every product's picture as JPEG under kok (creating kok/imaj).
// On failure returns false with the reason in hata.
bool UrunResimleriniYaz(const QString& kok, QString& hata);

} // namespace varlik
