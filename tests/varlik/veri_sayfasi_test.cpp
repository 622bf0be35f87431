// The documents the build writes into the program folder's pdf/: every entry
// of the catalogue opens, names its product(s), and a product sheet states
// that product's values and the engine's airflows at the band's ends.

#include "engine/HesapMotoru.h"
#include "catalogue/KatalogTablosu.h"
#include "tests/QtYazdir.h"
#include "engine/SayiMetni.h"
#include "tests/TestDestegi.h"
#include "components/Utf8.h"
#include "engine/Urunler.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QPdfSelection>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace orva;
using testdestegi::CalismaKlasoru;

namespace {

using bilesen::U;

QString Yol(const katalog::KatalogSatiri& s)
{
    return QDir(QStringLiteral(ORVA_BIN_DIR)).filePath(QString::fromUtf8(s.Yol));
}

// The text of page `sayfa` (from 0) of the product's data sheet, simplified;
// empty when the sheet cannot be read.
QString SayfaMetni(const Urun& u, int sayfa)
{
    const auto satir = std::find_if(katalog::KatalogTablosu.begin(), katalog::KatalogTablosu.end(),
                                    [&](const auto& s) { return s.Urun == &u; });
    QPdfDocument belge;
    if (satir == katalog::KatalogTablosu.end() || belge.load(Yol(*satir)) != QPdfDocument::Error::None)
        return {};
    return belge.getAllText(sayfa).text().simplified();
}

// Every page's text, one after the other.
QString Metin(QPdfDocument& d)
{
    QString metin;
    for (int i = 0; i < d.pageCount(); ++i)
        metin += d.getAllText(i).text() + QLatin1Char('\n');
    return metin;
}

QString Ondalik(double deger, int basamak)
{
    return QString::number(deger, 'f', basamak).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The airflow at which a product's loss per metre at 20 degC reaches hedef,
// from the engine's own chain.
double BantDebisi(const Urun& urun, int cap, double hedef)
{
    HesapMotoru m;
    m.Baslat(',');
    m.UrunSec(urun);
    const HavaSatirlari& tablo = m.Hava(',');
    const Aralik aralik = m.Taralikbul(tablo, 20);
    const HavaAraligi hava = m.RoMuBul(tablo, aralik.alt, aralik.ust);
    double alt = 0.1;
    double ust = 1e6;
    for (int i = 0; i < 100; ++i) {
        const double orta = std::sqrt(alt * ust);
        const long double V = m.HizHesapla(GenelGosterildigiGibi(orta), cap);
        (double(m.KayipHesapla(hava, 20, V, cap, KendiYontemi(urun.UrunKatsayisi)).Kayip) < hedef ? alt
                                                                                                  : ust) =
            orta;
    }
    return std::sqrt(alt * ust);
}

QString Debi(double q) { return q < 100 ? Ondalik(q, 1) : QString::number(std::lround(q)); }

// The airflow at which the product's duct, compressed Kc % at sea level,
// loses 2.0 Pa/m at 20 degC; and its loss at an airflow. From the core.
long double KuruluKayip(const Urun& urun, int cap, double debi, double Kc)
{
    HesapMotoru m;
    m.Baslat(',');
    const HavaAraligi hava = HavaAraligiBul(m.Hava(','), 20);
    return Kayip(hava, 20, Hiz(GenelGosterildigiGibi(debi), cap), cap,
                 YontemBul(urun, KurulumKosullari{Kc, 0}))
        .Kayip;
}
double KuruluBantDebisi(const Urun& urun, int cap, double Kc)
{
    double alt = 0.1;
    double ust = 1e6;
    for (int i = 0; i < 100; ++i) {
        const double orta = std::sqrt(alt * ust);
        (double(KuruluKayip(urun, cap, orta, Kc)) < 2.0 ? alt : ust) = orta;
    }
    return std::sqrt(alt * ust);
}

} // namespace

TEST(VeriSayfalari, EveryEntryOpensAndNamesItsEntry)
{
    for (const katalog::KatalogSatiri& s : katalog::KatalogTablosu) {
        SCOPED_TRACE(s.Dugme);
        QPdfDocument d;
        ASSERT_EQ(d.load(Yol(s)), QPdfDocument::Error::None)
            << Yol(s).toStdString() << " (written by the build: orva-varlik <bin> pdf)";
        EXPECT_EQ(d.status(), QPdfDocument::Status::Ready);
        EXPECT_GE(d.pageCount(), 1);
        EXPECT_TRUE(d.pagePointSize(0).toSize() == QSize(595, 842)) << "A4 portrait";
        const QString metin = Metin(d);
        const std::string etiket(s.Etiket);
        EXPECT_TRUE(metin.contains(U(etiket.c_str()))) << etiket;
        if (s.Urun) { // the caption, Turkish letters and all
            EXPECT_TRUE(metin.contains(U(s.Urun->Baslik))) << s.Urun->Baslik;
        }
    }
}

// The insulated variants share the sheet of their base product, which names
// both together.
TEST(VeriSayfalari, SharedSheetsNameBothProducts)
{
    const struct {
        const char* dosya;
        const char* adlar;
    } durumlar[] = {
        {"pdf/dodoruvo.pdf", "DODORUVO / ZIROVIZ-EZOV"},
        {"pdf/dareror.pdf", "DAREROR / VADURUZ-EVO"},
    };
    for (const auto& d : durumlar) {
        QPdfDocument belge;
        ASSERT_EQ(belge.load(QDir(QStringLiteral(ORVA_BIN_DIR)).filePath(U(d.dosya))),
                  QPdfDocument::Error::None);
        EXPECT_TRUE(belge.getAllText(0).text().contains(U(d.adlar))) << d.dosya;
    }
}

// A product's sheet states its own range, multiplier and series.
TEST(VeriSayfalari, ProductSheetsStateTheProductsValues)
{
    for (std::size_t i = 0; i < kUrunSayisi; ++i) {
        const Urun& u = UrunTablosu[i];
        SCOPED_TRACE(u.Ad);
        QPdfDocument d;
        ASSERT_EQ(d.load(Yol(katalog::KatalogTablosu[i])), QPdfDocument::Error::None);
        EXPECT_EQ(d.pageCount(), 3); // the products, the chart, the duct as installed
        const QString metin = Metin(d);
        const QString aralik =
            QStringLiteral("%1 °C … +%2 °C").arg(u.EnDusukSicaklik).arg(u.EnYuksekSicaklik);
        EXPECT_TRUE(metin.contains(aralik)) << aralik.toStdString();
        EXPECT_TRUE(metin.contains(Ondalik(double(u.UrunKatsayisi), 3)));
        QStringList caplar;
        for (const std::string& c : CapSerisi(u.CapGrubu))
            caplar << QString::fromStdString(c);
        // Table cells wrap: compare without line breaks.
        QString duz = metin;
        duz.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        EXPECT_TRUE(duz.contains(caplar.join(QStringLiteral(", ")))
                    || duz.contains(caplar.join(QStringLiteral(",  "))))
            << caplar.join(", ").toStdString();
    }
}

// The chart page's legend gives, per diameter, the airflows at 0.6 and
// 2.0 Pa/m; they are the engine's, with the product's multiplier.
TEST(VeriSayfalari, BandAirflowsAreTheEngines)
{
    const CalismaKlasoru klasor(QStringLiteral(ORVA_BIN_DIR)); // the air table
    ASSERT_TRUE(klasor.tamam());
    const struct {
        const char* urun;
        int cap;
    } durumlar[] = {{"ZEDAZIR", 82}, {"ZEDAZIR", 406}, {"DAREROR", 52}, {"VOVOREZI", 130}, {"DODORUVO", 800}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.urun) + " " + std::to_string(d.cap));
        const Urun* u = UrunByAd(d.urun);
        ASSERT_NE(u, nullptr);
        const QString grafik = SayfaMetni(*u, 1);
        ASSERT_FALSE(grafik.isEmpty());
        // The legend's row: the diameter (footnote marks may follow it),
        // then its two airflows, in a row.
        const QString debiler =
            QStringLiteral("%1 %2").arg(Debi(BantDebisi(*u, d.cap, 0.6)), Debi(BantDebisi(*u, d.cap, 2.0)));
        const QString gosterge = QString::number(d.cap) + QLatin1Char(' ') + debiler;
        const QRegularExpression aranan(
            QStringLiteral("(^| )%1\\** %2( |$)").arg(d.cap).arg(QRegularExpression::escape(debiler)));
        EXPECT_TRUE(grafik.contains(aranan)) << gosterge.toStdString();
    }
}

// The page after the chart: per diameter, the loss compressed 15 % and 30 % at
// the stretched duct's 2.0 Pa/m airflow and the compressed duct's own 2.0 Pa/m
// airflows, the engine's installed figures, with their source named.
TEST(VeriSayfalari, InstalledLossesAreTheEngines)
{
    const CalismaKlasoru klasor(QStringLiteral(ORVA_BIN_DIR)); // the air table
    ASSERT_TRUE(klasor.tamam());
    const struct {
        const char* urun;
        int cap;
    } durumlar[] = {{"ZEDAZIR", 254}, {"DAREROR", 52}, {"VOVOREZI", 130}, {"DODORUVO", 800}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.urun) + " " + std::to_string(d.cap));
        const Urun* u = UrunByAd(d.urun);
        ASSERT_NE(u, nullptr);
        const QString sayfa = SayfaMetni(*u, 2);
        ASSERT_FALSE(sayfa.isEmpty());
        EXPECT_TRUE(sayfa.contains(QStringLiteral("Kaynak: ASHRAE Handbook — Fundamentals 2021")));
        const double q = BantDebisi(*u, d.cap, 2.0);
        const QStringList hucreler{QString::number(d.cap),
                                   Debi(q),
                                   Ondalik(double(KuruluKayip(*u, d.cap, q, 15)), 2),
                                   Ondalik(double(KuruluKayip(*u, d.cap, q, 30)), 2),
                                   Debi(KuruluBantDebisi(*u, d.cap, 15)),
                                   Debi(KuruluBantDebisi(*u, d.cap, 30))};
        const QString aranan = hucreler.join(QLatin1Char(' '));
        EXPECT_TRUE(sayfa.contains(aranan)) << aranan.toStdString();
    }
}
