// Hostile air tables: each one ends the calculation with the text the user
// is shown, leaves the engine usable, and the next calculation works once
// the file is right again.

#include "tests/engine/Pencere.h"
#include "engine/Hata.h"
#include "fuzz/HesapDenetimi.h"
#include "engine/HesapMotoru.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace orva;
namespace fs = std::filesystem;

namespace {

// Reads the shipped table in binary mode, so its CR LF line ends reach the cases below exactly as
// they are on disk.
std::string GercekTablo()
{
    std::ifstream girdi(ORVA_DATA_DIR "/havatur.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(girdi), {}};
}

// Splits on LF and cuts each line at its first CR. "22;1,1961;1,8303E-5\r" becomes the bare row,
// and a line with a CR in its middle loses everything after it.
std::vector<std::string> Satirlar(const std::string& tablo)
{
    std::vector<std::string> s;
    std::istringstream girdi(tablo);
    for (std::string satir; std::getline(girdi, satir);)
        s.push_back(satir.substr(0, satir.find('\r')));
    return s;
}

// Puts `son` after every row, the last one included. An empty vector gives an empty string, which
// is the empty-file case.
std::string Birlestir(const std::vector<std::string>& satirlar, const std::string& son)
{
    std::string s;
    for (const std::string& satir : satirlar)
        s += satir + son;
    return s;
}

// SetUp enters the temporary folder and writes the shipped table into it, and only then starts the
// window.
class DusmancaHavaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        klasor_.Gir();
        Yaz(GercekTablo());
        p.Baslat();
    }
    void Yaz(const std::string& icerik) { testdestegi::DosyaYaz(kHavaDosyasiVirgul, icerik); }
    // Also checks what the run shows against an evaluation of its own.
    std::string Hesapla(const char* T = "20")
    {
        // Temperature T, then "1000", an empty third field and "200". The same texts are handed to
        // Denetle below.
        const std::array<std::string, 4> girdiler = {T, "1000", "", "200"};
        p.sil();
        y.alanlar = girdiler;
        std::string hata, bildirim;
        // A Hata ends the run, and its text becomes the return value. An empty return means the
        // run worked, whether or not it gave a notice.
        try {
            bildirim = p.Hesapla().value_or("");
        } catch (const Hata& h) {
            hata = h.what();
        }
        std::string tablo; // a FIFO would hold this reader up
        // This also skips a directory and a link to /dev/zero, since is_regular_file follows links
        // and a device is not a regular file.
        if (fs::is_regular_file(kHavaDosyasiVirgul)) {
            std::ifstream dosya(kHavaDosyasiVirgul, std::ios::binary);
            tablo.assign(std::istreambuf_iterator<char>(dosya), {});
        }
        // Denetle returns "" when its own evaluation of the table read here agrees with what the
        // window shows. So every call also checks the screen, failures included.
        const denetim::Gorunen gorunen{y.alanlar, y.hucreler, y.sonuc, motor.caplar(), bildirim, hata, ','};
        EXPECT_EQ(denetim::Denetle(UrunTablosu[0], girdiler, tablo, gorunen), "") << T;
        return hata;
    }

    test::Pencere p;
    HesapMotoru& motor = p.motor;
    Gorunum& y = p.y;
    testdestegi::GeciciKlasor klasor_{"orva-dusmanca-"};
};

} // namespace

TEST_F(DusmancaHavaTest, EachBadTableGivesItsMessageAndTheNextRunWorksWhenMended)
{
    const std::string iyi = GercekTablo();
    const std::vector<std::string> satirlar = Satirlar(iyi);
    // The cases below index rows of the shipped table, so its row count is pinned.
    ASSERT_EQ(satirlar.size(), 71u);
    // The text a run shows when its search reaches the end of the table without an enclosing pair.
    const std::string eof = "'\x1a' is not a valid floating point value";

    // A NUL byte in a number: read up to it, 1,8 passed for 1,8303E-5 and
    // the loss shown was 328,91 Pa/m instead of 10,48, with no error.
    std::vector<std::string> nullu = satirlar, nulluViskozite = satirlar;
    ASSERT_EQ(nullu[13], "22;1,1961;1,8303E-5");
    // "22;1,1" is six bytes long, so the NUL lands inside the density and gives "1,1\0961", the
    // text expected below.
    nullu[13].insert(6, 1, '\0');
    // "22;1,1961;1,8" is thirteen bytes long, so the NUL splits the viscosity into "1,8\0303E-5".
    nulluViskozite[13].insert(13, 1, '\0');
    std::vector<std::string> nulluSicaklik = satirlar;
    // The NUL goes after the first three bytes of the first row, giving the expected '-30\0'.
    nulluSicaklik[0].insert(3, 1, '\0');
    // A row that fits the limit exactly, and one byte more.
    const std::string dolgu = ";" + std::string(1024 - satirlar[0].size() - 2, ' ');
    std::vector<std::string> sinirda = satirlar, siniriAsan = satirlar;
    sinirda[0] += dolgu;
    siniriAsan[0] += dolgu + " ";

    // Reversed rows never enclose 20 in the order read, so the search runs to the end.
    std::vector<std::string> ters(satirlar.rbegin(), satirlar.rend());
    // Rows past the 71st: a 72nd row never holds T, or it would stand
    // without its density and viscosity.
    std::vector<std::string> yetmisIki = satirlar;
    // A 72nd row at 254 is not needed for T = 150, which lies inside the first 71.
    yetmisIki.push_back("254;0,6;2,8E-5");
    std::vector<std::string> ikiserli; // -30, -28 ... 110, then 150
    ikiserli.reserve(72);
    for (int i = 0; i < 71; ++i)
        ikiserli.push_back(std::to_string(-30 + 2 * i) + ";1,2;1,8E-5");
    // With T = 120, the 71st row (110) and this row (150) would enclose it. The expected eof shows
    // that the pair is never formed.
    ikiserli.push_back("150;0,8;2,4E-5");
    std::vector<std::string> yuzSicak;
    yuzSicak.reserve(100);
    // Rows 1000 to 1099 lie wholly above 20, so none encloses it.
    for (int i = 0; i < 100; ++i)
        yuzSicak.push_back(std::to_string(1000 + i) + ";0,6;2,8E-5");
    std::vector<std::string> yetmis(satirlar.begin(), satirlar.end() - 1);
    std::string karisik;
    // Row i ends in LF, CR LF or CR CR LF as i mod 3 is 0, 1 or 2. All three forms must read as
    // the same table.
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
        {"NUL bytes", std::string("\0\0;\0\r\n", 6) + iyi, "20",
         "'\\0\\0' is not a valid floating point value"},
        {"NUL inside a density", Birlestir(nullu, "\r\n"), "20",
         "'1,1\\0961' is not a valid floating point value"},
        {"NUL inside a viscosity", Birlestir(nulluViskozite, "\r\n"), "20",
         "'1,8\\0303E-5' is not a valid floating point value"},
        {"NUL after a temperature", Birlestir(nulluSicaklik, "\r\n"), "20",
         "'-30\\0' is not a valid floating point value"},
        {"binary bytes", "\x7f\x45\x4c\x46\x02\x01;\xff\xfe\r\n" + iyi, "20",
         "'\x7f\x45\x4c\x46\x02\x01' is not a valid floating point value"},
        {"1 MB first line", std::string(1 << 20, '7') + "\r\n" + iyi, "20", "Line too long"},
        {"a fourth field of 8 MB on the first row",
         satirlar[0] + ";" + std::string(8 << 20, 'x') + "\r\n" + iyi, "20", "Line too long"},
        {"row of 1024 bytes with its CR LF", Birlestir(sinirda, "\r\n"), "20", ""},
        {"row of 1025 bytes with its CR LF", Birlestir(siniriAsan, "\r\n"), "20", "Line too long"},
        {"2000 CRs in a row", std::string(2000, '\r') + iyi, "20", "Line too long"},
        {"1 MB line after the rows", iyi + std::string(1 << 20, 'x') + "\r\n", "20", ""},
        {"CR-only line ends: one long line", Birlestir(satirlar, "\r"), "20", "Line too long"},
        {"mixed line ends", karisik, "20", ""},
        {"70 rows, inside them", Birlestir(yetmis, "\r\n"), "20", ""},
        {"70 rows, near the top of the range", Birlestir(yetmis, "\r\n"), "150", ""},
        {"rows in reverse order", Birlestir(ters, "\r\n"), "20", eof},
        {"72 rows, T inside the 71", Birlestir(yetmisIki, "\r\n"), "150", ""},
        {"72 rows, T inside the 71, synthetic", Birlestir(ikiserli, "\r\n"), "100", ""},
        {"72 rows, T between the 71st and the 72nd", Birlestir(ikiserli, "\r\n"), "120", eof},
        {"100 rows, none enclosing T", Birlestir(yuzSicak, "\r\n"), "20", eof},
    };
    // Each bad table is followed at once by the good one. The mended run must work, and cell Te1
    // must still show the T typed.
    for (const Durum& d : durumlar) {
        Yaz(d.icerik);
        EXPECT_EQ(Hesapla(d.T), d.hata) << d.ad;
        Yaz(iyi);
        EXPECT_EQ(Hesapla(d.T), "") << d.ad << ": mended";
        EXPECT_EQ(y.HucreMetni(Hucre::Te1), d.T) << d.ad;
    }
}

#ifndef _WIN32
// mkfifo exists only off Windows, so this test is built only there.
TEST_F(DusmancaHavaTest, WhatIsNotARegularFileIsRefusedAtOnce)
{
    struct Durum {
        const char* ad;
        std::function<bool()> hazirla; // false: cannot be made here
    } durumlar[] = {
        {"FIFO", [] { return ::mkfifo(kHavaDosyasiVirgul, 0600) == 0; }},
        {"directory", [] { return fs::create_directory(kHavaDosyasiVirgul); }},
        {"link to /dev/zero",
         [] {
             // The error_code overload turns a failure to create the link into a false return
             // rather than an exception.
             std::error_code ec;
             fs::create_symlink("/dev/zero", kHavaDosyasiVirgul, ec);
             return !ec;
         }},
    };
    for (const Durum& d : durumlar) {
        // Each maker must start with no file at the table's name.
        fs::remove(kHavaDosyasiVirgul);
        if (!d.hazirla()) {
            ADD_FAILURE() << d.ad << ": could not be made";
            continue;
        }
        EXPECT_EQ(Hesapla(), "File access denied") << d.ad;
        // The special object is removed first, so Yaz then makes a fresh regular file instead of
        // writing into what stood there.
        fs::remove(kHavaDosyasiVirgul);
        Yaz(GercekTablo());
        EXPECT_EQ(Hesapla(), "") << d.ad << ": mended";
    }
}
#endif

TEST_F(DusmancaHavaTest, ATableChangedOrDeletedBetweenTwoCalculationsIsSeenAtTheNext)
{
    ASSERT_EQ(Hesapla(), "");
    // The loss cell from the shipped table is kept to compare against after each change.
    const std::string once = y.HucreMetni(Hucre::Te5);

    // Twice the density everywhere: twice the loss.
    std::string iki;
    for (const std::string& satir : Satirlar(GercekTablo())) {
        std::istringstream alanlar(satir);
        std::string t, ro, mu;
        std::getline(alanlar, t, ';');
        std::getline(alanlar, ro, ';');
        std::getline(alanlar, mu, ';');
        // The point is needed for std::stod. Then "1,2046" reads as 1.2046, doubles to 2.4092, and
        // goes back to "2,4092" through the replace below. The temperature and viscosity fields
        // have no points, so that replace leaves them as they were.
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
    // With the file gone, the run must fail rather than reuse the doubled table.
    EXPECT_EQ(Hesapla(), "File not found");
    Yaz(GercekTablo());
    ASSERT_EQ(Hesapla(), "");
    // The same cell text as the first run shows that nothing of the doubled table was kept.
    EXPECT_EQ(y.HucreMetni(Hucre::Te5), once);
}
