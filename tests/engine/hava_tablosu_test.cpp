// The air property tables shipped in data/: their layout, the agreement of
// the comma and the point file, and values a designer can rely on.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kSatirSayisi = 71;

struct Satir {
    double sicaklik;  // C
    double yogunluk;  // kg/m3
    double viskozite; // Pa s
};

struct Tablo {
    std::vector<std::string> satirlar; // without their line endings
    std::vector<Satir> degerler;
};

std::string DosyaMetni(const std::string& ad)
{
    std::ifstream dosya(std::string(ORVA_DATA_DIR) + "/" + ad, std::ios::binary);
    EXPECT_TRUE(dosya.is_open()) << ad;
    std::ostringstream metin;
    metin << dosya.rdbuf();
    return metin.str();
}

double Sayi(std::string alan, char ayirici)
{
    for (char& c : alan) {
        if (c == ayirici)
            c = '.';
    }
    double deger = NAN;
    const auto [son, hata] = std::from_chars(alan.data(), alan.data() + alan.size(), deger);
    EXPECT_TRUE(hata == std::errc() && son == alan.data() + alan.size()) << alan;
    return deger;
}

// Reads a table and checks its form on the way: every line ends in CR LF and
// holds three plain numbers written with the given decimal separator.
Tablo Oku(const std::string& ad, char ayirici)
{
    const std::string metin = DosyaMetni(ad);
    const std::string a = ayirici == ',' ? "," : "\\.";
    const std::regex tamsayi("[+-]?[0-9]+");
    const std::regex ondalik("[+-]?[0-9]+(" + a + "[0-9]+)?([Ee][+-]?[0-9]+)?");

    Tablo tablo;
    std::size_t bas = 0;
    while (bas < metin.size()) {
        const std::size_t son = metin.find("\r\n", bas);
        if (son == std::string::npos) {
            ADD_FAILURE() << ad << ": line " << tablo.satirlar.size() + 1 << " does not end in CR LF";
            break;
        }
        tablo.satirlar.push_back(metin.substr(bas, son - bas));
        bas = son + 2;
    }
    for (const std::string& satir : tablo.satirlar) {
        SCOPED_TRACE(ad + ": ");
        SCOPED_TRACE(satir);
        EXPECT_EQ(satir.find_first_of("\r\n"), std::string::npos);
        std::vector<std::string> alanlar;
        std::stringstream akis(satir);
        for (std::string alan; std::getline(akis, alan, ';');)
            alanlar.push_back(alan);
        if (alanlar.size() != 3) {
            ADD_FAILURE() << "expected three fields";
            continue;
        }
        EXPECT_TRUE(std::regex_match(alanlar[0], tamsayi));
        EXPECT_TRUE(std::regex_match(alanlar[1], ondalik));
        EXPECT_TRUE(std::regex_match(alanlar[2], ondalik));
        tablo.degerler.push_back(
            {Sayi(alanlar[0], ayirici), Sayi(alanlar[1], ayirici), Sayi(alanlar[2], ayirici)});
    }
    return tablo;
}

// Linear interpolation between the first pair of rows that encloses T, the
// way the engine reads the table.
Satir Ara(const std::vector<Satir>& tablo, double T)
{
    for (std::size_t i = 0; i + 1 < tablo.size(); ++i) {
        const Satir& alt = tablo[i];
        const Satir& ust = tablo[i + 1];
        if (alt.sicaklik <= T && T <= ust.sicaklik) {
            const double oran = (T - alt.sicaklik) / (ust.sicaklik - alt.sicaklik);
            return {T, alt.yogunluk - oran * (alt.yogunluk - ust.yogunluk),
                    alt.viskozite - oran * (alt.viskozite - ust.viskozite)};
        }
    }
    ADD_FAILURE() << T << " C is outside the table";
    return {T, NAN, NAN};
}

TEST(HavaTablosuDosyaTest, IkiDosyaYalnizcaOndalikAyiriciylaAyrilir)
{
    const Tablo tur = Oku("havatur.csv", ',');
    const Tablo en = Oku("havaen.csv", '.');
    ASSERT_EQ(tur.satirlar.size(), kSatirSayisi);
    ASSERT_EQ(en.satirlar.size(), kSatirSayisi);
    ASSERT_EQ(tur.degerler.size(), kSatirSayisi);
    for (std::size_t i = 0; i < kSatirSayisi; ++i) {
        std::string noktali = tur.satirlar[i];
        for (char& c : noktali) {
            if (c == ',')
                c = '.';
        }
        EXPECT_EQ(noktali, en.satirlar[i]) << "row " << i + 1;
    }
}

TEST(HavaTablosuDosyaTest, SicakliklarEksi30dan250yeDortDereceArayla)
{
    const Tablo tablo = Oku("havatur.csv", ',');
    ASSERT_EQ(tablo.degerler.size(), kSatirSayisi);
    for (std::size_t i = 0; i < kSatirSayisi; ++i) {
        EXPECT_EQ(tablo.degerler[i].sicaklik, -30.0 + 4.0 * static_cast<double>(i)) << "row " << i + 1;
    }
}

// Dry air at 101 325 Pa: density from the reference equation of state for
// air, viscosity from the Lemmon-Jacobsen correlation. 20 C and 100 C fall
// between rows, so these also cover the interpolation.
TEST(HavaTablosuDosyaTest, KontrolNoktalarindaDegerlerGuvenilir)
{
    struct Nokta {
        double sicaklik, yogunluk, viskozite;
    };
    const Nokta noktalar[] = {
        {20.0, 1.2046, 18.21e-6},
        {100.0, 0.9459, 21.90e-6},
    };
    struct Dosya {
        const char* ad;
        char ayirici;
    };
    for (const Dosya& f : {Dosya{"havatur.csv", ','}, Dosya{"havaen.csv", '.'}}) {
        const Tablo tablo = Oku(f.ad, f.ayirici);
        ASSERT_EQ(tablo.degerler.size(), kSatirSayisi) << f.ad;
        for (const Nokta& n : noktalar) {
            SCOPED_TRACE(std::string(f.ad) + " at " + std::to_string(n.sicaklik) + " C");
            const Satir s = Ara(tablo.degerler, n.sicaklik);
            EXPECT_NEAR(s.yogunluk, n.yogunluk, 0.0015 * n.yogunluk);
            EXPECT_NEAR(s.viskozite, n.viskozite, 0.005 * n.viskozite);
        }
    }
}

// Row by row: density falls and viscosity rises with temperature; each
// density stays within the small real-gas correction of the ideal-gas value
// p M / (R T); the viscosity curve is smooth. A mistyped digit in any row
// breaks one of these.
TEST(HavaTablosuDosyaTest, HerSatirFizikselOlarakTutarli)
{
    constexpr double kP = 101325.0;    // Pa
    constexpr double kM = 28.9586e-3;  // kg/mol
    constexpr double kR = 8.314462618; // J/(mol K)
    const Tablo tablo = Oku("havaen.csv", '.');
    ASSERT_EQ(tablo.degerler.size(), kSatirSayisi);
    const std::vector<Satir>& d = tablo.degerler;
    for (std::size_t i = 0; i < kSatirSayisi; ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const double ideal = kP * kM / (kR * (d[i].sicaklik + 273.15));
        EXPECT_NEAR(d[i].yogunluk / ideal, 1.0, 0.0015);
        if (i > 0) {
            EXPECT_LT(d[i].yogunluk, d[i - 1].yogunluk);
            EXPECT_GT(d[i].viskozite, d[i - 1].viskozite);
        }
        if (i > 0 && i + 1 < kSatirSayisi) {
            const double egrilik = d[i - 1].viskozite - 2 * d[i].viskozite + d[i + 1].viskozite;
            EXPECT_LE(std::fabs(egrilik), 3e-4 * d[i].viskozite);
        }
    }
}

} // namespace
