// orva-hesap with installed conditions: the options, a line's own fields
// over them, the added columns, and figures that are the engine's own for the
// same conditions. Runs in build/bin, beside the real air tables.

#include "engine/HesapMotoru.h"
#include "engine/Mesajlar.h"
#include "tools/toplu/Toplu.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orva;
using namespace orva::toplu;

namespace {

std::vector<std::string> Alanlar(const std::string& satir)
{
    std::vector<std::string> alanlar;
    std::string hata;
    EXPECT_TRUE(AlanlaraBol(satir, alanlar, hata)) << hata;
    return alanlar;
}

KosulSecenekleri Kosullar(std::optional<long double> sikisma, std::optional<long double> rakim)
{
    KosulSecenekleri k;
    k.sikisma = sikisma;
    k.rakim = rakim;
    return k;
}

} // namespace

TEST(KurulumSecenekTest, ReadWithTheRunsSeparatorAndRefusedOutOfRange)
{
    struct Durum {
        std::vector<std::string> argumanlar;
        char ayirici;
        bool gecerli;
        std::optional<long double> sikisma, rakim;
    } durumlar[] = {
        {{"--sikisma", "15"}, ',', true, 15.0L, std::nullopt},
        {{"--sikisma=12,5", "--rakim", "-500"}, ',', true, 12.5L, -500.0L},
        {{"--rakim=1000.5"}, '.', true, std::nullopt, 1000.5L},
        {{"--sikisma", "0", "--rakim", "5000"}, '.', true, 0.0L, 5000.0L},
        {{"--sikisma", "12.5"}, ',', false, {}, {}},   // the other separator
        {{"--sikisma", "100,01"}, ',', false, {}, {}}, // beyond the range
        {{"--rakim", "-501"}, ',', false, {}, {}},
        {{"--rakim", "abc"}, ',', false, {}, {}},
        {{"--sikisma="}, ',', false, {}, {}},
    };
    for (const Durum& d : durumlar) {
        const Secenekler s = SecenekleriCoz(d.argumanlar);
        ASSERT_EQ(s.is, Secenekler::Is::Hesapla) << d.argumanlar[0];
        KosulSecenekleri k;
        std::string hata;
        EXPECT_EQ(KosulSecenekleriniOku(s, d.ayirici, k, hata), d.gecerli) << d.argumanlar[0];
        if (d.gecerli) {
            EXPECT_EQ(k.sikisma, d.sikisma) << d.argumanlar[0];
            EXPECT_EQ(k.rakim, d.rakim) << d.argumanlar[0];
        } else {
            EXPECT_NE(hata.find(d.argumanlar[0].substr(0, d.argumanlar[0].find('='))), std::string::npos)
                << hata;
        }
    }
    // An option without its value is a wrong command line at once.
    EXPECT_EQ(SecenekleriCoz({"--sikisma"}).is, Secenekler::Is::Hatali);
    EXPECT_EQ(SecenekleriCoz({"--ayirici", ",", "--rakim"}).is, Secenekler::Is::Hatali);
}

TEST(KurulumSatirTest, SixthAndSeventhFieldsOnlyInARunWithConditions)
{
    Satir s = SatirCoz("7;20;1000;;200;15;1000", Numaralama::Dugme, true);
    ASSERT_EQ(s.tur, Satir::Tur::Hesap);
    EXPECT_EQ(s.kosullar, (std::array<std::string, 2>{"15", "1000"}));
    s = SatirCoz("7;20;1000;;200;;", Numaralama::Dugme, true);
    ASSERT_EQ(s.tur, Satir::Tur::Hesap);
    EXPECT_EQ(s.kosullar, (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(SatirCoz("7;20;1000;;200", Numaralama::Dugme, true).tur, Satir::Tur::Hesap);
    s = SatirCoz("7;20;1000;;200;1;2;3", Numaralama::Dugme, true);
    EXPECT_EQ(s.hata, "expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found 8");

    // Without conditions for the run: five fields, as always; a product's
    // line with a condition of its own is told of the options.
    s = SatirCoz("7;20;1000;;200;15");
    EXPECT_EQ(s.tur, Satir::Tur::Hatali);
    EXPECT_EQ(s.hata, metin::KosulSecenekIster());
    EXPECT_EQ(SatirCoz("7;20;1000;;200;;").hata, "expected 5 fields product;T;Q;V;D, found 7");
    // A header row of seven names is still a header.
    EXPECT_TRUE(SatirCoz("urun;T;Q;V;D;Kc;Z", Numaralama::Dugme, true).baslikOlabilir);
}

TEST(KurulumSatirTest, ALinesOwnConditionWinsAndAnEmptyOneTakesTheOptions)
{
    TopluHesap hesap(',', Numaralama::Dugme, Kosullar(15.0L, std::nullopt));
    struct Durum {
        std::array<std::string, 2> alanlar;
        long double sikisma, rakim;
        const char* hata;
    } durumlar[] = {
        {{"", ""}, 15, 0, nullptr},
        {{" 30 ", ""}, 30, 0, nullptr},
        {{"", "1900,5"}, 15, 1900.5L, nullptr},
        {{"0", "-500"}, 0, -500, nullptr},
        {{"101", ""}, 0, 0, mesaj::kSikismaAraligi},
        {{"1.5", ""}, 0, 0, mesaj::kSikismaAraligi}, // the other separator
        {{"", "5001"}, 0, 0, mesaj::kRakimAraligi},
        {{"", "x"}, 0, 0, mesaj::kRakimAraligi},
    };
    for (const Durum& d : durumlar) {
        std::string hata;
        const std::optional<KurulumKosullari> k = hesap.KosulBul(d.alanlar, hata);
        if (d.hata) {
            EXPECT_EQ(hata, d.hata) << d.alanlar[0] << ";" << d.alanlar[1];
            EXPECT_FALSE(k);
            continue;
        }
        EXPECT_EQ(hata, "");
        ASSERT_TRUE(k) << d.alanlar[0] << ";" << d.alanlar[1];
        EXPECT_EQ(k->Sikisma, d.sikisma);
        EXPECT_EQ(k->Rakim, d.rakim);
    }
    // A run without conditions has none to give.
    TopluHesap duz(',');
    std::string hata;
    EXPECT_FALSE(duz.KosulBul({"", ""}, hata));
}

// 15 % at 1000 m: every cell, the assessment and the tolerances are the
// engine's own run for the same texts and conditions, the calculator's.
TEST(KurulumTopluTest, FifteenPercentAtAThousandMetresIsTheEnginesRun)
{
    for (const char ayirici : {',', '.'}) {
        TopluHesap hesap(ayirici, Numaralama::Dugme, Kosullar(15.0L, 1000.0L));
        const KurulumKosullari kosullar{15.0L, 1000.0L};
        for (const char* urunAdi : {"ZEDAZIR", "DAREROR"}) {
            const Urun& urun = *UrunBul(urunAdi);
            const Girdiler girdiler{"20", "1000", "", "200"};
            std::vector<std::string> uyarilar;
            const std::vector<std::string> alanlar =
                Alanlar(hesap.Hesapla(urun, girdiler, kosullar, &uyarilar));
            ASSERT_EQ(alanlar.size(), static_cast<std::size_t>(kCiktiAlanSayisi) + kKosulSutunlari.size());

            HesapMotoru motor;
            motor.Baslat(ayirici);
            motor.UrunSec(urun);
            const HesapSonucu sonuc = motor.Hesapla(girdiler, ayirici, kosullar);
            ASSERT_FALSE(sonuc.hata);
            ASSERT_TRUE(sonuc.kurulum);
            Gorunum gorunum;
            gorunum.Uygula(HesapMotoru::sil());
            gorunum.alanlar = girdiler;
            gorunum.Uygula(sonuc);
            for (std::size_t i = 0; i < kHucreSayisi; ++i)
                EXPECT_EQ(alanlar[5 + i], gorunum.hucreler[i]) << urunAdi << " " << kHucreAdlari[i];
            // The installed loss, not the stretched one at sea level.
            HesapMotoru duz;
            duz.Baslat(ayirici);
            duz.UrunSec(urun);
            Gorunum duzGorunum;
            duzGorunum.Uygula(duz.Hesapla(girdiler, ayirici));
            EXPECT_NE(alanlar[5 + 4], duzGorunum.hucreler[4]) << urunAdi;

            const std::size_t k = 5 + kHucreSayisi + 2;
            EXPECT_EQ(alanlar[k], "15");
            EXPECT_EQ(alanlar[k + 1], "1000");
            for (std::size_t i = 0; i < 3; ++i) {
                const std::optional<SikismaPayi>& pay = sonuc.kurulum->sikismaSiniri[i];
                EXPECT_EQ(alanlar[k + 2 + i], pay ? SikismaSiniriMetni(*pay, ayirici) : "") << urunAdi << i;
            }
            EXPECT_EQ(alanlar.back().substr(0, 20), gorunum.sonuc.at(0).substr(0, 20));
            EXPECT_EQ(uyarilar, sonuc.kurulum->uyarilar);
        }
    }
}

// Row N stays row N: the header and every line, good or bad, have the same
// number of fields, and the warnings go to standard error once each.
TEST(KurulumTopluTest, EveryLineHasTheHeadersFieldsAndWarningsAreSaidOnce)
{
    TopluHesap hesap(',', Numaralama::Dugme, Kosullar(std::nullopt, 1000.0L));
    std::istringstream girdi("urun;T;Q;V;D;Kc;Z\n"
                             "1;20;1000;;200\n"
                             "1;20;1000;;200;50\n"
                             "1;20;1000;;200;60;\n"
                             "1;20;1000;;200;101\n"
                             "1;;1000;;200;;\n"
                             "1;20;1000\n");
    std::ostringstream cikti, hatalar;
    EXPECT_EQ(Calistir(girdi, cikti, hatalar, hesap), kDurumHataliSatir);
    std::istringstream satirlar(cikti.str());
    std::string satir;
    std::getline(satirlar, satir);
    EXPECT_EQ(satir, BaslikSatiri(true));
    EXPECT_TRUE(
        satir.ends_with(";bildirim;hata;Sikisma;Rakim;SikismaSiniri;SikismaSiniriUa;SikismaSiniriUu;Sonuc"));
    const std::size_t n = Alanlar(satir).size();
    std::vector<std::vector<std::string>> sonuclar;
    while (std::getline(satirlar, satir)) {
        sonuclar.push_back(Alanlar(satir));
        EXPECT_EQ(sonuclar.back().size(), n) << satir;
    }
    ASSERT_EQ(sonuclar.size(), 6u);
    const std::size_t k = 5 + kHucreSayisi + 2;
    EXPECT_EQ(sonuclar[0][k], "0");
    EXPECT_EQ(sonuclar[0][k + 1], "1000");
    EXPECT_EQ(sonuclar[1][k], "50");
    EXPECT_EQ(sonuclar[3][k - 1], mesaj::kSikismaAraligi);
    EXPECT_EQ(sonuclar[3][k], "101");
    EXPECT_EQ(sonuclar[4][k - 2], kSicaklikGiriniz);
    EXPECT_EQ(sonuclar[5][k - 1], "expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found 3");
    // 50 % puts the suitable diameters beyond 400 mm too; line 4 (60 %)
    // brings no warning that was not said.
    EXPECT_EQ(hatalar.str(),
              std::string("orva-hesap: line 3: ") + mesaj::kSikismaOlcumDisi + "\n" + "orva-hesap: line 3: "
                  + mesaj::kCapOlcumDisi + "\n" + "orva-hesap: line 5: " + mesaj::kSikismaAraligi
                  + ": 1;20;1000;;200;101\n"
                    "orva-hesap: line 7: expected 5 to 7 fields product;T;Q;V;D;Kc;Z, found 3: "
                    "1;20;1000\n");
}
