#pragma once
// The pages of a product sheet: the first with the products' pictures, texts
// and technical values, then per loss multiplier a loss chart and the loss of
// the duct as installed, compressed.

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
// The page after a chart: for each diameter the loss compressed 15 % and
// 30 % at the airflow where the stretched duct reaches 2.0 Pa/m, and the
// airflows at which the compressed duct does. Fails as GrafikSayfasi.
void KuruluSayfasi(QPainter& p, const std::vector<const orva::Urun*>& urunler, int sayfa, int toplam,
                   QString& hata, bool& tamam);

} // namespace varlik::sayfa
