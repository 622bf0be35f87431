// The calculation run end to end over plain text slots, with small air
// tables written for each case so that every figure can be checked by hand.

#include "engine/Hata.h"
#include "engine/HesapMotoru.h"
#include "engine/Mesajlar.h"
#include "tests/engine/Pencere.h"
#include "engine/SayiMetni.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace orva;
namespace fs = std::filesystem;

namespace {

// 71 rows from -30 in steps of 4; the properties come from the callback.
std::string HavaTablosu(const std::function<std::string(int)>& satir, int ilk = -30)
{
    // Temperatures run ilk + 4·i, so the default gives -30 to 250 in 71 rows, each ending in CR LF
    // like the shipped files.
    std::string s;
    for (int i = 0; i < 71; ++i)
        s += satir(ilk + 4 * i) + "\r\n";
    return s;
}

// Constant air: 1,2 kg/m3 and 1,8E-5 Pa s at every temperature.
std::string SabitHava()
{
    // A row reads e.g. "-30;1,2;1,8E-5". With equal properties on every row, hand-worked figures
    // need no interpolation.
    return HavaTablosu([](int t) { return std::to_string(t) + ";1,2;1,8E-5"; });
}

class HesapTest : public ::testing::Test {
protected:
    // The folder is entered and the constant table written before p.Baslat, so each test starts
    // with that table in place.
    void SetUp() override
    {
        klasor_.Gir();
        HavaYaz(SabitHava());
        p.Baslat();
    }

    void HavaYaz(const std::string& icerik, const char* ad = kHavaDosyasiVirgul)
    {
        testdestegi::DosyaYaz(dizin_ / ad, icerik);
    }

    // The result of UrunByKod is dereferenced, so kod must be a code it finds.
    void UrunSec(int kod) { p.UrunSec(*UrunByKod(kod)); }

    // Types the four fields and presses HESAPLA; returns the error shown, if any.
    std::string Hesapla(const char* T, const char* Q, const char* V, const char* D)
    {
        y.alanlar = {T, Q, V, D};
        // Cleared first so that bildirimler and Bildirim() hold only this run's notice.
        bildirimler.clear();
        // A notice comes back as the optional value and is stored. An Hata ends the run and its
        // text is returned, so "" means the run raised no error, with or without a notice.
        try {
            if (std::optional<std::string> b = p.Hesapla())
                bildirimler.push_back(*b);
        } catch (const Hata& h) {
            return h.what();
        }
        return "";
    }

    std::string H(Hucre h) const { return y.HucreMetni(h); }
    std::string A(Alan a) const { return y.Metin(a); }
    std::string Bildirim() const { return bildirimler.empty() ? "" : bildirimler.back(); }
    // A column counts as empty only when all nine rows show no text.
    bool SutunBos(Sutun s) const
    {
        for (int satir = 1; satir <= 9; ++satir)
            if (!H(HucreAt(s, satir)).empty())
                return false;
        return true;
    }

    test::Pencere p;
    HesapMotoru& motor = p.motor;
    Gorunum& y = p.y;
    std::vector<std::string> bildirimler; // the messages that stopped the runs
    // klasor_ is declared before dizin_ because dizin_ binds to klasor_.yol(), and members are
    // initialised in declaration order.
    testdestegi::GeciciKlasor klasor_{"orva-hesap-"};
    const fs::path& dizin_ = klasor_.yol();
};

} // namespace

TEST_F(HesapTest, CompletesTheVelocityAndRewritesTheDiameter)
{
    ASSERT_EQ(Hesapla("20", "1000", "", "200"), "");
    // 1000 m3/h is 0.27778 m3/s; divided by π·0.2²/4 = 0.031416 m2 it gives 8.84194 m/s.
    EXPECT_EQ(A(Alan::HavaHizi), "8,84194128288307");
    EXPECT_EQ(A(Alan::KanalCapi), "200,00");
    EXPECT_EQ(A(Alan::HavaDebisi), "1000");
    EXPECT_TRUE(bildirimler.empty());

    // Constant air 1.2 / 1.8e-5: 10.4439 Pa/m at 200 mm, fittings by 2, 1, 3 and 5 m.
    const char* teorik[] = {"20", "1000,00", "8,84", "200,00", "10,44", "20,89", "10,44", "31,33", "52,22"};
    // This column scales the unrounded loss: 10.4439 × 2 = 20.888 shows as 20,89, where the
    // rounded 10,44 would give 20,88.
    for (int satir = 1; satir <= 9; ++satir)
        EXPECT_EQ(H(HucreAt(Sutun::Teorik, satir)), teorik[satir - 1]) << satir;

    // Smallest in band 280 mm (1.742 Pa/m), largest 315 mm (0.934 Pa/m).
    EXPECT_EQ(H(Hucre::Ua1), "20");
    EXPECT_EQ(H(Hucre::Ua2), "1000,00");
    // 0.27778 m3/s over π·0.28²/4 = 0.061575 m2 gives 4,51 m/s.
    EXPECT_EQ(H(Hucre::Ua3), "4,51");
    EXPECT_EQ(H(Hucre::Ua4), "280");
    EXPECT_EQ(H(Hucre::Ua5), "1,74");
    // Fittings of a suitable column use the rounded 1,74: 1.74 x 2.8 m = 4.872.
    EXPECT_EQ(H(Hucre::Ua6), "4,87");
    // 1,74 × 2.8 × 2.5 = 12.18. Likewise Uu6 is 0,93 × 3.15 = 2.93 at 315 mm.
    EXPECT_EQ(H(Hucre::ua9), "12,18");
    EXPECT_EQ(H(Hucre::Uu4), "315");
    EXPECT_EQ(H(Hucre::Uu5), "0,93");
    EXPECT_EQ(H(Hucre::Uu6), "2,93");

    // Te5 10,44 lies outside the 0.6 to 2.0 band, so the memo opens with the out-of-band line.
    EXPECT_EQ(y.sonuc, (std::vector<std::string>{mesaj::kBantDisiIlk, "", mesaj::kBantDisiUygunVar}));
    EXPECT_TRUE(motor.HizGirildi() == false && motor.DebiGirildi() && motor.CapGirildi());
    // The searches hold their losses apart: BasincKaybi keeps the theoretical one.
    EXPECT_NEAR(static_cast<double>(motor.kayit().BasincKaybi), 10.443928052013534, 1e-12);
}

TEST_F(HesapTest, ValidationNoticesInTheirOrder)
{
    struct Durum {
        const char *Q, *V, *D;
        const char* bildirim;
    } durumlar[] = {
        {"", "", "", mesaj::kEnAzIkiDeger},       {"1000", "", "", mesaj::kHizVeyaCap},
        {"", "5", "", mesaj::kDebiVeyaCap},       {"", "", "200", mesaj::kDebiVeyaHiz},
        {"", "", "0", mesaj::kSifirdanBuyuk},     {"", "", "-5", mesaj::kSifirdanBuyuk},
        {"1000", "0", "", mesaj::kSifirdanBuyuk}, {"0", "5", "", mesaj::kSifirdanBuyuk},
        {"-1", "-1", "", mesaj::kSifirdanBuyuk},  {"1000", "5", "-200", mesaj::kSifirdanBuyuk},
    };
    for (const Durum& d : durumlar) {
        // Each case gives exactly one notice, no error and no memo. D "0" alone gives
        // kSifirdanBuyuk while "200" alone gives kDebiVeyaHiz, so the sign check comes before the
        // check for a missing second value.
        EXPECT_EQ(Hesapla("20", d.Q, d.V, d.D), "") << d.Q << "|" << d.V << "|" << d.D;
        EXPECT_EQ(bildirimler, std::vector<std::string>{d.bildirim}) << d.Q << "|" << d.V << "|" << d.D;
        EXPECT_TRUE(y.sonuc.empty());
    }
}

TEST_F(HesapTest, WhatAStopLeavesBehind)
{
    ASSERT_EQ(Hesapla("20", "1000", "", "200"), "");
    const std::string te5 = H(Hucre::Te5);
    const auto memo = y.sonuc;

    // A negative diameter with the velocity: the airflow is completed first and stays.
    EXPECT_EQ(Hesapla("20", "", "5", "-200"), "");
    EXPECT_EQ(Bildirim(), mesaj::kSifirdanBuyuk);
    // 5 m/s × π·0.2²/4 × 3600 = 565.487 m3/h. The diameter enters squared, so -200 yields the same
    // airflow as 200.
    EXPECT_EQ(A(Alan::HavaDebisi), "565,486677646163");
    EXPECT_NEAR(static_cast<double>(motor.kayit().Debi), 565.486677646163, 1e-9);
    // The diameter stays as typed and the suitable columns are cleared, while Te5 and the memo
    // keep the previous run's values.
    EXPECT_EQ(A(Alan::KanalCapi), "-200");
    EXPECT_TRUE(motor.HizGirildi() && !motor.DebiGirildi() && motor.CapGirildi());
    EXPECT_TRUE(SutunBos(Sutun::UygunAlt) && SutunBos(Sutun::UygunUst));
    EXPECT_EQ(H(Hucre::Te5), te5);
    EXPECT_EQ(y.sonuc, memo);

    // Temperature outside the range: diameter already rewritten, no results.
    EXPECT_EQ(Hesapla("151", "1000", "5", "1"), "");
    EXPECT_EQ(Bildirim(), SicaklikMesaji(1));
    EXPECT_EQ(motor.SicaklikHatali(), 1);
    // sqrt(4 × 0.27778 / (π × 5)) = 0.26596 m, written back even though the temperature then stops
    // the run.
    EXPECT_EQ(A(Alan::KanalCapi), "265,96");
    EXPECT_EQ(H(Hucre::Te5), te5);
    EXPECT_EQ(y.sonuc, memo);
}

TEST_F(HesapTest, TemperatureRangeOfEachProduct)
{
    struct Durum {
        int kod;
        const char* T;
        bool gecer;
    } durumlar[] = {
        {1, "-30", true},  {1, "150", true},   {1, "-31", false}, {1, "151", false},  {4, "120", true},
        {4, "121", false}, {10, "121", false}, {5, "80", true},   {5, "81", false},   {11, "81", false},
        {7, "250", true},  {9, "251", false},  {12, "-25", true}, {12, "-26", false}, {12, "250", true},
        {6, "150", true},  {1, "", false},
    };
    for (const Durum& d : durumlar) {
        // The selected product stays in p for later runs, so each case selects its own.
        UrunSec(d.kod);
        // With Q and V given and D empty there are always enough values, so only the temperature
        // decides.
        ASSERT_EQ(Hesapla(d.T, "1000", "5", ""), "") << d.kod << " " << d.T;
        if (d.gecer) {
            EXPECT_TRUE(bildirimler.empty()) << d.kod << " " << d.T;
            EXPECT_EQ(H(Hucre::Te1), d.T);
        } else {
            // An empty temperature gets the range notice, not the integer-read error that "-"
            // gets.
            EXPECT_EQ(Bildirim(), SicaklikMesaji(d.kod)) << d.kod << " " << d.T;
        }
    }
}

TEST_F(HesapTest, TextsThatAreNotNumbersEndTheRunWithTheirError)
{
    struct Durum {
        const char *T, *Q, *V, *D;
        const char* hata;
    } durumlar[] = {
        {"20,5", "1000", "", "200", "'20,5' is not a valid integer value"},
        {"-", "1000", "", "200", "'-' is not a valid integer value"},
        {"20", "1,2,3", "", "200", "'1,2,3' is not a valid floating point value"},
        {"20", "1000", "", "2-0", "'2-0' is not a valid floating point value"},
        {"20", "", "x", "200", "'x' is not a valid floating point value"},
        {"20", "1000", ",", "", "',' is not a valid floating point value"},
        {"20", "1000", "", "0", "Floating point division by zero"},
        {"20", "0", "", "0", "Invalid floating point operation"},
        {"20", "1E4000", "", "1E-4000", "Floating point division by zero"}, // D^2 underflows to 0
        {"20", "1E4932", "", "1", "Floating point overflow"},
        {"20", "", "1E4932", "1", "Floating point overflow"},
    };
    // T must be an integer and the others decimals with ','. D "0" divides by zero, and Q 0 with D
    // 0 gives 0/0, reported as an invalid operation.
    for (const Durum& d : durumlar)
        EXPECT_EQ(Hesapla(d.T, d.Q, d.V, d.D), d.hata) << d.T << "|" << d.Q << "|" << d.V << "|" << d.D;

    // The diameter was rewritten before the temperature failed to read.
    Hesapla("20,5", "1000", "", "200");
    // The velocity and diameter are written back before the temperature is read.
    EXPECT_EQ(A(Alan::KanalCapi), "200,00");
    EXPECT_EQ(A(Alan::HavaHizi), "8,84194128288307");
}

TEST_F(HesapTest, TheTypedDiameterGivesWayToAirflowAndVelocity)
{
    ASSERT_EQ(Hesapla("20", "1000", "5", "999"), "");
    EXPECT_EQ(A(Alan::HavaDebisi), "1000");
    EXPECT_EQ(A(Alan::HavaHizi), "5");
    // From Q and V alone: sqrt(4 × 0.27778 / (π × 5)) = 265,96 mm, replacing the typed 999.
    EXPECT_EQ(A(Alan::KanalCapi), "265,96");
    EXPECT_EQ(H(Hucre::Te4), "265,96");
}

TEST_F(HesapTest, TheBandIsTestedOnTheRoundedTheoreticalLoss)
{
    // 2.003 Pa/m at 200 mm shows as 2,00 and counts as in band.
    ASSERT_EQ(Hesapla("20", "434,72", "", "200"), "");
    EXPECT_EQ(H(Hucre::Te5), "2,00");
    EXPECT_EQ(y.sonuc.front(), mesaj::kBanttaIlk);
    // 0.596 Pa/m shows as 0,60: in band too.
    ASSERT_EQ(Hesapla("20", "234,78", "", "200"), "");
    EXPECT_EQ(H(Hucre::Te5), "0,60");
    EXPECT_EQ(y.sonuc.front(), mesaj::kBanttaIlk);
}

TEST_F(HesapTest, NoSuitableDiameterWhenTheBandFallsBetweenTwoSizes)
{
    // 52 mm gives 2.3 Pa/m, 68 mm 0.56 Pa/m: neither is in band.
    ASSERT_EQ(Hesapla("20", "12", "", "60"), "");
    EXPECT_TRUE(SutunBos(Sutun::UygunAlt) && SutunBos(Sutun::UygunUst));
    EXPECT_EQ(y.sonuc, (std::vector<std::string>{mesaj::kBanttaIlk, "", mesaj::kBanttaUygunYok}));

    ASSERT_EQ(Hesapla("20", "1000000", "", "800"), "");
    EXPECT_TRUE(SutunBos(Sutun::UygunAlt) && SutunBos(Sutun::UygunUst));
    EXPECT_EQ(y.sonuc, (std::vector<std::string>{mesaj::kBantDisiIlk, "", mesaj::kBantDisiUygunYok}));
}

TEST_F(HesapTest, ASingleSuitableDiameterShowsInOneColumn)
{
    // At 9000 m3/h only 710 mm is in band (560: 3.5, 800: 0.53 Pa/m).
    struct Durum {
        const char* D;
        Sutun gorunen, bos;
        const char* ucuncuSatir;
    } durumlar[] = {
        {"800", Sutun::UygunAlt, Sutun::UygunUst, mesaj::kBantDisiUygunVar}, // below the theoretical diameter
        {"600", Sutun::UygunUst, Sutun::UygunAlt, mesaj::kBantDisiUygunVar}, // above it
        {"710", Sutun::UygunAlt, Sutun::UygunUst, mesaj::kBanttaUygunVar},   // equal goes to the lower column
    };
    // The column follows the typed diameter: 710 goes to the lower column when the typed diameter
    // is 710 or more, and to the upper column below that. A filled row 9 shows the fittings were
    // computed too.
    for (const Durum& d : durumlar) {
        ASSERT_EQ(Hesapla("20", "9000", "", d.D), "");
        EXPECT_EQ(H(HucreAt(d.gorunen, 4)), "710") << d.D;
        EXPECT_FALSE(H(HucreAt(d.gorunen, 9)).empty()) << d.D;
        EXPECT_TRUE(SutunBos(d.bos)) << d.D;
        EXPECT_EQ(y.sonuc.back(), d.ucuncuSatir) << d.D;
    }
}

TEST_F(HesapTest, ProductMultiplierScalesEveryLoss)
{
    struct Durum {
        int kod;
        const char* te5;
    } durumlar[] = {{1, "10,44"}, {4, "10,59"}, {5, "11,22"}, {12, "10,86"}};
    // These agree with 10.4439 × 1.014, × 1.074 and × 1.04 for products 4, 5 and 12: 10.590,
    // 11.217 and 10.862.
    for (const Durum& d : durumlar) {
        UrunSec(d.kod);
        ASSERT_EQ(Hesapla("20", "1000", "", "200"), "");
        EXPECT_EQ(H(Hucre::Te5), d.te5) << d.kod;
    }
}

TEST(KayipHesaplaTest, WorkedExample)
{
    // Equal values at both ends, so at 20 the properties are 1.2 and 1.8e-5.
    HavaAraligi h;
    h.TAlt = 0;
    h.TUst = 40;
    h.RoAlt = h.RoUst = 1.2L;
    h.MuAlt = h.MuUst = 0.000018L;
    struct Durum {
        long double katsayi;
        double kayip;
        const char* metin;
    } durumlar[] = {{1.0L, 3.36960, "3,37"},
                    {1.074L, 3.61895, "3,62"},
                    {1.014L, 3.41677, "3,42"},
                    {1.04L, 3.50438, "3,50"}};
    // Re = 1.2 × 5 × 0.2 / 1.8e-5 = 66666.67, Kayip = 0.044928 / 0.2 × (1.2 × 5² / 2) = 3.3696
    // Pa/m, and YukKaybi matches 3.3696 / (1.2 × 9.81). Only Kayip scales with katsayi (3.3696 ×
    // 1.074 = 3.61895); Re, Lambda and YukKaybi are checked against the same values for every
    // factor.
    for (const Durum& d : durumlar) {
        const KayipZinciri k = Kayip(h, 20, 5, 200, d.katsayi);
        EXPECT_NEAR(static_cast<double>(k.Kayip), d.kayip, 5e-6);
        EXPECT_EQ(IkiOndalik(k.Kayip, ','), d.metin);
        EXPECT_NEAR(static_cast<double>(k.Re), 66666.67, 0.005);
        EXPECT_NEAR(static_cast<double>(k.Lambda), 0.0449280, 5e-8);
        EXPECT_NEAR(static_cast<double>(k.YukKaybi), 0.286238, 5e-7);
    }
}

TEST(KayipHesaplaTest, InterpolationEndsAreTheRowValues)
{
    HavaAraligi h;
    h.TAlt = 16;
    h.TUst = 20;
    h.RoAlt = SayiOku("1,2127", ',');
    h.RoUst = SayiOku("1,2046", ',');
    h.MuAlt = SayiOku("1,8019E-5", ',');
    h.MuUst = SayiOku("1,8213E-5", ',');
    KayipZinciri k = Kayip(h, 16, 5, 200, 1);
    // EXPECT_EQ, not NEAR: at either end the interpolation must return the row values exactly.
    EXPECT_EQ(k.Ro, h.RoAlt);
    EXPECT_EQ(k.Mu, h.MuAlt);
    k = Kayip(h, 20, 5, 200, 1);
    EXPECT_EQ(k.Ro, h.RoUst);
    EXPECT_EQ(k.Mu, h.MuUst);
    k = Kayip(h, 18, 5, 200, 1);
    // Midway between 16 and 20: (1.2127 + 1.2046) / 2 = 1.20865.
    EXPECT_NEAR(static_cast<double>(k.Ro), 1.20865, 1e-12);
}
