#pragma once
// The pressure-loss chart of a data sheet: loss per metre of straight duct
// against airflow, one curve per diameter of the product's series, worked out
// by the calculator's own engine (the air table from the working directory,
// the product's loss multiplier) and drawn on log-log axes with the
// recommended band of 0.6 to 2.0 Pa/m shaded.

#include "engine/Cekirdek.h"
#include "engine/Urunler.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <array>
#include <vector>

namespace varlik {

// The compressions the sheets show the installed loss at, %.
constexpr std::array<double, 2> kSikismalar = {15, 30};

// The band the calculator looks for suitable diameters in, Pa/m.
constexpr double kBantAlt = static_cast<double>(orva::kBantAlt);
constexpr double kBantUst = static_cast<double>(orva::kBantUst);

struct KayipEgrisi {
    int cap = 0;                // mm
    std::vector<QPointF> nokta; // (airflow m3/h, loss Pa/m), airflow ascending
    double bantAltDebi = 0;     // airflow at which the loss is kBantAlt
    double bantUstDebi = 0;     // and kBantUst
    QString dipnot;             // footnote mark, when only some products of the sheet have it
    // The duct as installed at sea level, compressed by each of kSikismalar:
    // its loss at bantUstDebi, and the airflow at which it reaches kBantUst.
    std::array<double, kSikismalar.size()> kuruluKayip{};
    std::array<double, kSikismalar.size()> kuruluBantUstDebi{};
};

struct KayipVerisi {
    double sicaklik = 20;        // deg C
    double yogunluk = 0;         // kg/m3 at that temperature, from the air table
    double viskozite = 0;        // Pa s
    double katsayi = 1;          // the product's loss multiplier
    double kuruluPuruzluluk = 0; // mm, the wall's base roughness fully extended
    std::vector<KayipEgrisi> egriler;
};

// The curves of one product over the given diameters (mm), at sicaklik.
// Reads the air table "havatur.csv" from the working directory; throws the
// engine's error when it cannot.
KayipVerisi KayipHesapla(const orva::Urun& urun, const std::vector<int>& caplar, double sicaklik = 20);

// The chart's fixed ranges: airflow and loss per metre.
constexpr double kDebiEnAz = 10;
constexpr double kDebiEnCok = 100000;
constexpr double kKayipEnAz = 0.1;
constexpr double kKayipEnCok = 100;

// The colour of the i-th curve.
QColor EgriRengi(int sira, int toplam);
// Dashed every other curve, so that neighbours stay apart in grey print.
bool EgriKesikli(int sira);

// Draws the chart into alan (the whole chart: axes, labels and plot) with
// fonts sized in the painter's units (birim = units per millimetre).
void GrafikCiz(QPainter& p, const QRectF& alan, const KayipVerisi& veri, double birim);

} // namespace varlik
