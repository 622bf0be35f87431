#pragma once
// The pages of a product sheet: the first with the products' pictures, texts
// and technical values, then one loss chart per loss multiplier.

#include "engine/Urunler.h"

#include <QPainter>
#include <QString>
#include <QStringList>

#include <vector>

namespace varlik::sayfa {

// A product's standard diameters in millimetres.
std::vector<int> Caplar(const orva::Urun& urun);

QString Adi(const orva::Urun& urun);
QString Adlar(const std::vector<const orva::Urun*>& urunler);

// The first page; the pictures are read from <kok>/imaj/ when they are there.
void UrunSayfasi(QPainter& p, const QString& kok, const std::vector<const orva::Urun*>& urunler, int toplam);

// A chart page. On failure sets tamam to false with the reason in hata.
void GrafikSayfasi(QPainter& p, const std::vector<const orva::Urun*>& urunler, int sayfa, int toplam,
                   QString& hata, bool& tamam);

} // namespace varlik::sayfa
