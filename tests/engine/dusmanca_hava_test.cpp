// Hostile air tables: each one ends the calculation with the text the user
// is shown, leaves the engine usable, and the next calculation works once
// the file is right again.

#include "BellekYuvalari.h"
#include "Hata.h"
#include "HesapMotoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace orva;
namespace fs = std::filesystem;

namespace {

std::string GercekTablo()
{
    std::ifstream girdi(ORVA_DATA_DIR "/havatur.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(girdi), {}};
}

std::vector<std::string> Satirlar(const std::string& tablo)
{
    std::vector<std::string> s;
    std::istringstream girdi(tablo);
    for (std::string satir; std::getline(girdi, satir);)
        s.push_back(satir.substr(0, satir.find('\r')));
    return s;
}

std::string Birlestir(const std::vector<std::string>& satirlar, const std::string& son)
{
    std::string s;
    for (const std::string& satir : satirlar)
        s += satir + son;
    return s;
}

class DusmancaHavaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eski_ = fs::current_path();
        dizin_ = fs::temp_directory_path() / ("orva-dusmanca-" + std::to_string(std::random_device{}()));
        fs::create_directories(dizin_);
        fs::current_path(dizin_);
        Yaz(GercekTablo());
        motor.Baslat(',');
        motor.VarsayilanUrun();
    }
    void TearDown() override
    {
        fs::current_path(eski_);
        fs::remove_all(dizin_);
    }
    void Yaz(const std::string& icerik) { std::ofstream(kHavaDosyasiVirgul, std::ios::binary) << icerik; }
    std::string Hesapla(const char* T = "20")
    {
        y.alanlar = {T, "1000", "", "200"};
        try {
            (void)motor.Hesapla();
        } catch (const Hata& h) {
            return h.what();
        }
        return "";
    }

    BellekYuvalari y{','};
    HesapMotoru motor{y};
    fs::path dizin_, eski_;
};

} // namespace

TEST_F(DusmancaHavaTest, EachBadTableGivesItsMessageAndTheNextRunWorksWhenMended)
{
    const std::string iyi = GercekTablo();
    const std::vector<std::string> satirlar = Satirlar(iyi);
    ASSERT_EQ(satirlar.size(), 71u);
    const std::string eof = "'\x1a' is not a valid floating point value";

    std::vector<std::string> ters(satirlar.rbegin(), satirlar.rend());
    std::vector<std::string> yetmis(satirlar.begin(), satirlar.end() - 1);
    std::string karisik;
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        karisik += satirlar[i] + (i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "\r\r\n");

    struct Durum {
        const char* ad;
        std::string icerik;
        const char* T;
        std::string hata; // empty: the calculation works
    } durumlar[] = {
        {"empty file", "", "20", eof},
        {"header line", "Sicaklik;Yogunluk;Viskozite\r\n" + iyi, "20",
         "'Sicaklik' is not a valid floating point value"},
        {"NUL bytes", std::string("\0\0;\0\r\n", 6) + iyi, "20", "'' is not a valid floating point value"},
        {"binary bytes", "\x7f\x45\x4c\x46\x02\x01;\xff\xfe\r\n" + iyi, "20",
         "'\x7f\x45\x4c\x46\x02\x01' is not a valid floating point value"},
        {"1 MB first line", std::string(1 << 20, '7') + "\r\n" + iyi, "20",
         "'" + std::string(16383, '7') + "' is not a valid floating point value"},
        {"1 MB line after the rows", iyi + std::string(1 << 20, 'x') + "\r\n", "20", ""},
        {"CR-only line ends: one long line", Birlestir(satirlar, "\r"), "20", eof},
        {"mixed line ends", karisik, "20", ""},
        {"70 rows, inside them", Birlestir(yetmis, "\r\n"), "20", ""},
        {"70 rows, near the top of the range", Birlestir(yetmis, "\r\n"), "150", ""},
        {"rows in reverse order", Birlestir(ters, "\r\n"), "20", eof},
    };
    for (const Durum& d : durumlar) {
        Yaz(d.icerik);
        EXPECT_EQ(Hesapla(d.T), d.hata) << d.ad;
        Yaz(iyi);
        EXPECT_EQ(Hesapla(d.T), "") << d.ad << ": mended";
        EXPECT_EQ(y.HucreMetni(Hucre::Te1), d.T) << d.ad;
    }
}

TEST_F(DusmancaHavaTest, ATableChangedOrDeletedBetweenTwoCalculationsIsSeenAtTheNext)
{
    ASSERT_EQ(Hesapla(), "");
    const std::string once = y.HucreMetni(Hucre::Te5);

    // Twice the density everywhere: twice the loss.
    std::string iki;
    for (const std::string& satir : Satirlar(GercekTablo())) {
        std::istringstream alanlar(satir);
        std::string t, ro, mu;
        std::getline(alanlar, t, ';');
        std::getline(alanlar, ro, ';');
        std::getline(alanlar, mu, ';');
        std::replace(ro.begin(), ro.end(), ',', '.');
        std::ostringstream yeni;
        yeni << t << ';' << std::stod(ro) * 2 << ';' << mu << "\r\n";
        std::string s = yeni.str();
        std::replace(s.begin(), s.end(), '.', ',');
        iki += s;
    }
    Yaz(iki);
    ASSERT_EQ(Hesapla(), "");
    EXPECT_NE(y.HucreMetni(Hucre::Te5), once);

    fs::remove(kHavaDosyasiVirgul);
    EXPECT_EQ(Hesapla(), "File not found");
    Yaz(GercekTablo());
    ASSERT_EQ(Hesapla(), "");
    EXPECT_EQ(y.HucreMetni(Hucre::Te5), once);
}
