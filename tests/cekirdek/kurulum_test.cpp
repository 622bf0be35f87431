// The duct as installed, against published figures: the compression
// correction of ASHRAE Fundamentals 2021 ch. 21 (example 6), the standard
// atmosphere of ch. 1 (example 8 of ch. 21), and the friction factor against
// an independent implementation (python3-fluids, surtunme_referansi.inc).

#include "engine/Cekirdek.h"
#include "engine/Mesajlar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orva;

namespace {

// Air the same at both ends of the interval.
HavaAraligi SabitHava(long double ro, long double mu) { return HavaAraligi{0, 40, ro, ro, mu, mu}; }

KayipYontemi Kurulu(long double puruzluluk, long double Kc, long double Z = 0)
{
    return KayipYontemi{1.0L, puruzluluk, KurulumKosullari{Kc, Z}};
}

struct Referans {
    double Re, ed, swameeJain, colebrook;
};
constexpr Referans kReferans[] = {
#include "tests/cekirdek/surtunme_referansi.inc"
};

} // namespace

// 250 mm, 1.8 m of non-metallic flex (0.9 mm), 470 L/s, 1.204 kg/m3: the
// Handbook's 11.4, 19.5, 40.0 and 68.9 Pa (its 5.9 for 30 % is a misprint of
// 6.035; 6.035 x 11.4 = 68.8). It uses Colebrook, the calculator Swamee-Jain.
TEST(KurulumTest, ReproducesTheHandbooksCompressedFlexDuctExample)
{
    const HavaAraligi hava = SabitHava(1.204L, 1.81e-5L);
    const long double V = Hiz(470 * 3.6L, 250);
    struct Durum {
        long double Kc, pa, pdcf;
    } durumlar[] = {{0, 11.4L, 1}, {4, 19.5L, 1.671L}, {15, 40.0L, 3.518L}, {30, 68.9L, 6.035L}};
    for (const Durum& d : durumlar) {
        const KayipZinciri z = Kayip(hava, 20, V, 250, Kurulu(0.9L, d.Kc));
        EXPECT_NEAR(double(PDCF(d.Kc, 250)), double(d.pdcf), 0.0005) << double(d.Kc);
        EXPECT_NEAR(double(z.Kayip * 1.8L / d.pa), 1.0, 0.03) << double(d.Kc);
        EXPECT_EQ(z.Gergin, Kayip(hava, 20, V, 250, Kurulu(0.9L, 0)).Kayip) << double(d.Kc);
    }
    // At sea level the installed chain is the calculator's own with the
    // base roughness and the correction factor, nothing else.
    const KayipZinciri kendi = Kayip(hava, 20, V, 250, KayipYontemi{1.074L, 0.9L, std::nullopt});
    const KayipZinciri kurulu = Kayip(hava, 20, V, 250, KayipYontemi{1.074L, 0.9L, KurulumKosullari{15, 0}});
    EXPECT_EQ(kurulu.Gergin, kendi.Kayip);
    EXPECT_EQ(kurulu.Ro, kendi.Ro);
}

TEST(KurulumTest, StationPressureAndDensityFollowTheStandardAtmosphere)
{
    EXPECT_NEAR(double(IstasyonBasinci(0)), 101325.0, 1e-9);
    EXPECT_NEAR(double(IstasyonBasinci(1655)) / 1000, 82.96, 0.005);
    // Erzurum: about a fifth less than at sea level.
    EXPECT_NEAR(double(IstasyonBasinci(1900) / IstasyonBasinci(0)), 0.80, 0.01);

    // The density scales with the pressure, the viscosity does not; the
    // Reynolds number follows the density.
    const HavaAraligi hava = SabitHava(1.2L, 1.8e-5L);
    const KayipZinciri deniz = Kayip(hava, 20, 5, 200, Kurulu(0.9L, 0, 0));
    const KayipZinciri yuksek = Kayip(hava, 20, 5, 200, Kurulu(0.9L, 0, 1655));
    const long double oran = IstasyonBasinci(1655) / kDenizSeviyesiBasinci;
    EXPECT_NEAR(double(yuksek.Ro / deniz.Ro), double(oran), 1e-15);
    EXPECT_EQ(yuksek.Mu, deniz.Mu);
    EXPECT_NEAR(double(yuksek.Re / deniz.Re), double(oran), 1e-15);
    EXPECT_LT(yuksek.Kayip, deniz.Kayip * oran * 1.05L);
    EXPECT_GT(yuksek.Kayip, deniz.Kayip * oran);
}

TEST(KurulumTest, TheToleranceBringsTheLossToTheBandsUpperLimit)
{
    for (long double D : {100.0L, 250.0L, 800.0L}) {
        for (long double R0 : {0.1L, 0.6L, 1.0L, 1.99L}) {
            const SikismaPayi pay = SikismaSiniri(R0, D);
            ASSERT_TRUE(pay.yuzde) << double(R0);
            EXPECT_GT(*pay.yuzde, 0);
            EXPECT_NEAR(double(R0 * PDCF(*pay.yuzde, D)), 2.0, 1e-15) << double(R0) << " " << double(D);
        }
        EXPECT_EQ(SikismaSiniri(2.0L, D).yuzde, 0.0L);
        EXPECT_FALSE(SikismaSiniri(2.0001L, D).yuzde);
    }
    // The chain's own stretched loss: compressed by the tolerance, 2.0 Pa/m.
    const HavaAraligi hava = SabitHava(1.2L, 1.8e-5L);
    const KayipZinciri gergin = Kayip(hava, 20, 4, 250, Kurulu(0.9L, 0, 1000));
    const long double Kc = *SikismaSiniri(gergin.Gergin, 250).yuzde;
    EXPECT_NEAR(double(Kayip(hava, 20, 4, 250, Kurulu(0.9L, Kc, 1000)).Kayip), 2.0, 1e-14);
}

TEST(KurulumTest, EachWallHasItsBaseRoughness)
{
    EXPECT_EQ(GerginPuruzluluk(Duvar::MetalOlmayan), 0.9L);
    EXPECT_GE(GerginPuruzluluk(Duvar::Metal), 1.2L);
    EXPECT_LE(GerginPuruzluluk(Duvar::Metal), 2.1L);
    for (const Urun& u : UrunTablosu) {
        const KayipYontemi kendi = YontemBul(u, std::nullopt);
        EXPECT_EQ(kendi.puruzluluk, kPuruzluluk) << u.Ad;
        EXPECT_FALSE(kendi.kurulum) << u.Ad;
        const KayipYontemi kurulu = YontemBul(u, KurulumKosullari{15, 1000});
        EXPECT_EQ(kurulu.puruzluluk, GerginPuruzluluk(u.duvar)) << u.Ad;
        EXPECT_EQ(kurulu.katsayi, u.UrunKatsayisi) << u.Ad;
    }
    EXPECT_EQ(UrunByAd("ZEDAZIR")->duvar, Duvar::Metal);
    EXPECT_EQ(UrunByAd("VOVOREZI")->duvar, Duvar::Metal);
    EXPECT_EQ(UrunByAd("DODORUVO")->duvar, Duvar::MetalOlmayan);
    EXPECT_EQ(UrunByAd("DAREROR")->duvar, Duvar::MetalOlmayan);
}

TEST(KurulumTest, ConditionsOutOfRangeAreRefusedAndBeyondTheMeasurementsWarned)
{
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Durum {
        long double Kc, Z;
        const char* hata;
    } durumlar[] = {
        {0, 0, nullptr},
        {100, 5000, nullptr},
        {0, -500, nullptr},
        {-0.01L, 0, mesaj::kSikismaAraligi},
        {100.01L, 0, mesaj::kSikismaAraligi},
        {nan, 0, mesaj::kSikismaAraligi},
        {10, -500.5L, mesaj::kRakimAraligi},
        {10, 5001, mesaj::kRakimAraligi},
        {10, nan, mesaj::kRakimAraligi},
    };
    for (const Durum& d : durumlar) {
        const std::optional<std::string> hata = KurulumHatasi({d.Kc, d.Z});
        EXPECT_EQ(hata.value_or(""), d.hata ? d.hata : "") << double(d.Kc) << " " << double(d.Z);
    }

    using Uyarilar = std::vector<std::string>;
    EXPECT_EQ(KurulumUyarilari({45, 0}, {150, 400}), Uyarilar{});
    EXPECT_EQ(KurulumUyarilari({45.5L, 0}, {250}), Uyarilar{mesaj::kSikismaOlcumDisi});
    EXPECT_EQ(KurulumUyarilari({10, 0}, {250, 149.99L, 500}), Uyarilar{mesaj::kCapOlcumDisi});
    EXPECT_EQ(KurulumUyarilari({60, 0}, {401}), (Uyarilar{mesaj::kSikismaOlcumDisi, mesaj::kCapOlcumDisi}));
}

// The core's friction factor is Swamee-Jain as fluids computes it, up to the
// rounding of the calculator's constants (1.325 for 0.25 ln(10)^2 = 1.32547,
// 5.74 where fluids writes 6.97^0.9 = 5.7376): within 0.06 %; and within a few
// per cent of Colebrook, closest inside the range Swamee-Jain was fitted on.
TEST(KurulumTest, TheFrictionFactorAgreesWithAnIndependentImplementation)
{
    for (const Referans& r : kReferans) {
        SCOPED_TRACE(testing::Message() << "Re " << r.Re << ", e/D " << r.ed);
        const long double lambda = SurtunmeKatsayisi(r.Re, r.ed, 1);
        EXPECT_NEAR(double(lambda) / r.swameeJain, 1.0, 6e-4);
        const double sapma = std::fabs(double(lambda) / r.colebrook - 1);
        EXPECT_LT(sapma, r.Re >= 1e4 && r.ed <= 1e-2 ? 0.025 : 0.035);
    }
    EXPECT_EQ(std::size(kReferans), 72u);
}
