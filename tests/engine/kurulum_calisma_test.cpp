// The calculation run for the duct as installed: every loss of the run is the
// installed one, the value says which conditions it used and what compression
// each shown section tolerates, and conditions out of range end the run
// before it writes anything. Over the air table the program ships.

#include "engine/HesapMotoru.h"
#include "engine/Mesajlar.h"
#include "engine/SayiMetni.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orva;

namespace {

class KurulumCalismaTest : public ::testing::Test {
protected:
    void SetUp() override { motor.Baslat(','); }

    HesapSonucu Hesapla(const Urun& urun, const Girdiler& g, std::optional<KurulumKosullari> k)
    {
        motor.UrunSec(urun);
        HesapSonucu s = motor.Hesapla(g, ',', k);
        if (s.hata)
            ADD_FAILURE() << s.hataMetni();
        y = {};
        y.Uygula(s);
        return s;
    }
    long double Deger(Hucre h) const { return SayiOku(y.HucreMetni(h), ','); }

    // The installed loss at the shipped table's air at T.
    long double Beklenen(const Urun& urun, long double T, long double V, long double D,
                         const KurulumKosullari& k)
    {
        return Kayip(HavaAraligiBul(motor.Hava(','), T), T, V, D, YontemBul(urun, k)).Kayip;
    }

    HesapMotoru motor;
    Gorunum y;
};

} // namespace

TEST_F(KurulumCalismaTest, EveryLossOfTheRunIsTheInstalledOne)
{
    const Urun& urun = *UrunByAd("DODORUVO");
    const Girdiler g = {"20", "1000", "", "200"};
    Hesapla(urun, g, std::nullopt);
    const Gorunum kendi = y;

    const KurulumKosullari k{15, 1000};
    const HesapSonucu s = Hesapla(urun, g, k);
    // The inputs complete as they always do; the losses are the installed ones.
    EXPECT_EQ(y.alanlar, kendi.alanlar);
    const long double D = SayiOku(y.Metin(Alan::KanalCapi), ',');
    const long double V = SayiOku(y.Metin(Alan::HavaHizi), ',');
    const long double teorik = Beklenen(urun, 20, V, D, k);
    EXPECT_EQ(y.HucreMetni(Hucre::Te5), IkiOndalik(teorik, ','));
    EXPECT_EQ(y.HucreMetni(Hucre::Te6), IkiOndalik(DonusKaybi(Donus::Dirsek90, D, teorik), ','));
    EXPECT_EQ(motor.kayit().BasincKaybi, teorik);
    EXPECT_EQ(motor.kayit().Puruzluluk, 0.9L);

    // Compressed, the duct needs larger diameters than stretched: each found
    // one is in band by its installed loss, and the next smaller one is not.
    const std::vector<long double> seri = CapDegerleri(urun.CapGrubu);
    EXPECT_GT(Deger(Hucre::Ua4), SayiOku(kendi.HucreMetni(Hucre::Ua4), ','));
    for (Sutun sutun : {Sutun::UygunAlt, Sutun::UygunUst}) {
        const long double d = Deger(HucreAt(sutun, 4));
        const long double kayip = Beklenen(urun, 20, Deger(HucreAt(sutun, 3)), d, k);
        EXPECT_TRUE(Bantta(kayip)) << double(d);
        EXPECT_EQ(y.HucreMetni(HucreAt(sutun, 5)), IkiOndalik(kayip, ','));
    }
    const auto alt = std::find(seri.begin(), seri.end(), Deger(Hucre::Ua4));
    ASSERT_NE(alt, seri.begin());
    EXPECT_GT(Beklenen(urun, 20, Hiz(1000, *(alt - 1)), *(alt - 1), k), kBantUst);

    // What the run used and what the sections tolerate.
    ASSERT_TRUE(s.kurulum);
    EXPECT_EQ(s.kurulum->kosullar.Sikisma, 15);
    EXPECT_EQ(s.kurulum->kosullar.Rakim, 1000);
    EXPECT_TRUE(s.kurulum->uyarilar.empty());
    // 200 mm at 8.8 m/s is far above the band: no compression is tolerated.
    ASSERT_TRUE(s.kurulum->sikismaSiniri[0]);
    EXPECT_FALSE(s.kurulum->sikismaSiniri[0]->yuzde);
    for (std::size_t i : {1u, 2u}) {
        ASSERT_TRUE(s.kurulum->sikismaSiniri[i]) << i;
        ASSERT_TRUE(s.kurulum->sikismaSiniri[i]->yuzde) << i;
        EXPECT_GE(*s.kurulum->sikismaSiniri[i]->yuzde, 15) << i; // in band at 15 %
    }
    EXPECT_EQ(SikismaSiniriMetni(*s.kurulum->sikismaSiniri[0], ','), mesaj::kSikismaSiniriYok);

    // Without conditions the value says nothing of them.
    EXPECT_FALSE(Hesapla(urun, g, std::nullopt).kurulum);
}

TEST_F(KurulumCalismaTest, AltitudeScalesTheDensityAndAloneSwitchesToTheInstalledMethod)
{
    // Example 8: 22 degC at 1655 m, 0.978 to 0.979 kg/m3.
    const Urun& urun = *UrunByAd("ZEDAZIR");
    Hesapla(urun, {"22", "1000", "", "200"}, KurulumKosullari{0, 1655});
    // 0.979 to three decimals.
    EXPECT_GE(motor.kayit().Ro, 0.978L);
    EXPECT_LT(motor.kayit().Ro, 0.9795L);
    EXPECT_EQ(motor.kayit().Puruzluluk, GerginPuruzluluk(Duvar::Metal));
}

TEST_F(KurulumCalismaTest, ConditionsOutOfRangeEndTheRunBeforeAnyWrite)
{
    struct Durum {
        KurulumKosullari k;
        const char* bildirim;
    } durumlar[] = {{{-1, 0}, mesaj::kSikismaAraligi},
                    {{101, 0}, mesaj::kSikismaAraligi},
                    {{10, 5001}, mesaj::kRakimAraligi},
                    {{10, -501}, mesaj::kRakimAraligi}};
    for (const Durum& d : durumlar) {
        motor.UrunSec(UrunTablosu[0]);
        const HesapSonucu s = motor.Hesapla({"20", "1000", "", "200"}, ',', d.k);
        EXPECT_EQ(s.bildirim.value_or(""), d.bildirim);
        EXPECT_FALSE(s.hata);
        EXPECT_FALSE(s.kurulum);
        EXPECT_TRUE(
            std::none_of(s.alanlar.begin(), s.alanlar.end(), [](const auto& a) { return a.has_value(); }));
        EXPECT_TRUE(
            std::none_of(s.hucreler.begin(), s.hucreler.end(), [](const auto& h) { return h.has_value(); }));
        EXPECT_FALSE(motor.DebiGirildi());
    }
}

TEST_F(KurulumCalismaTest, ResultsBeyondTheMeasurementsCarryTheirWarnings)
{
    const Urun& urun = *UrunByAd("ZEDAZIR");
    // 100 mm at 50 % compression: both outside what was measured.
    HesapSonucu s = Hesapla(urun, {"20", "100", "", "100"}, KurulumKosullari{50, 0});
    ASSERT_TRUE(s.kurulum);
    EXPECT_EQ(s.kurulum->uyarilar,
              (std::vector<std::string>{mesaj::kSikismaOlcumDisi, mesaj::kCapOlcumDisi}));
    // A stopped run gives no results, and so nothing of the conditions.
    s = Hesapla(urun, {"20", "", "", ""}, KurulumKosullari{50, 0});
    EXPECT_EQ(s.bildirim.value_or(""), mesaj::kEnAzIkiDeger);
    EXPECT_FALSE(s.kurulum);
}
