// Looking up density and viscosity in the air table file: the interval
// search, the exact row lookup, and what a bad or missing file does.

#include "tests/engine/Pencere.h"
#include "engine/Hata.h"
#include "engine/HesapMotoru.h"
#include "engine/SayiMetni.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace orva;
namespace fs = std::filesystem;

namespace {

// Row of temperature t: density 1 + t/1000, viscosity (10 + t/10) E-6, each
// row distinct so that a wrong row shows.
std::string Satir(int t, char a = ',')
{
    char satir[64];
    std::snprintf(satir, sizeof satir, "%d;%.3f;%.1fE-6", t, 1 + t / 1000.0, 10 + t / 10.0);
    std::string s = satir;
    for (char& c : s)
        if (c == '.')
            c = a;
    return s;
}

// Replaces the whole row of temperature t.
std::string SatirDegistir(std::string tablo, int t, const std::string& yeni)
{
    const std::string eski = Satir(t) + "\r\n";
    tablo.replace(tablo.find(eski), eski.size(), yeni);
    return tablo;
}

std::string Tablo(int ilk = -30, int satirSayisi = 71, char a = ',')
{
    std::string s;
    for (int i = 0; i < satirSayisi; ++i)
        s += Satir(ilk + 4 * i, a) + "\r\n";
    return s;
}

class HavaAramaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        klasor_.Gir();
        Yaz(Tablo());
        p.Baslat();
    }
    void Yaz(const std::string& icerik, const char* ad = kHavaDosyasiVirgul)
    {
        testdestegi::DosyaYaz(dizin_ / ad, icerik);
    }
    // Both lookups for T, as the run does them; returns the error text, if any.
    std::string Ara(const std::string& T)
    {
        try {
            const HavaSatirlari& hava = motor.Hava(',');
            motor.Taralikbul(hava, SayiOku(T, ','));
            motor.RoMuBul(hava, motor.kayit().TAlt, motor.kayit().TUst);
        } catch (const Hata& h) {
            return h.what();
        }
        return "";
    }
    std::string Hesapla(const char* T)
    {
        y.alanlar = {T, "1000", "", "200"};
        try {
            (void)p.Hesapla();
        } catch (const Hata& h) {
            sonTur = h.tur();
            return h.what();
        }
        return "";
    }
    long double L(const char* s) { return SayiOku(s, ','); }

    test::Pencere p;
    HataTuru sonTur{}; // the kind of the last error Hesapla met
    HesapMotoru& motor = p.motor;
    Gorunum& y = p.y;
    testdestegi::GeciciKlasor klasor_{"orva-hava-"};
    const fs::path& dizin_ = klasor_.yol();
};

} // namespace

TEST_F(HavaAramaTest, FindsTheIntervalAndBothRows)
{
    struct Durum {
        const char* T;
        int alt, ust;
    } durumlar[] = {
        {"-30", -30, -26}, // the first row starts the first pair
        {"-26", -30, -26}, // an inner row ends the pair before it
        {"20", 18, 22},    {"22", 18, 22}, {"249", 246, 250}, {"250", 246, 250}, // the last row
    };
    for (const Durum& d : durumlar) {
        ASSERT_EQ(Ara(d.T), "") << d.T;
        const HesapKaydi& k = motor.kayit();
        EXPECT_EQ(k.TAlt, d.alt) << d.T;
        EXPECT_EQ(k.TUst, d.ust) << d.T;
        EXPECT_EQ(k.RoAlt, SayiOku(std::to_string(1000 + d.alt) + "E-3", ',')) << d.T;
        EXPECT_EQ(k.MuUst, SayiOku(std::to_string(100 + d.ust) + "E-7", ',')) << d.T;
        EXPECT_FALSE(motor.havaKopyasi().okuyucuAcik());
    }
}

TEST_F(HavaAramaTest, TheFileNameFollowsTheSeparator)
{
    // Only the point file exists: a comma engine cannot find its table.
    fs::remove(dizin_ / kHavaDosyasiVirgul);
    Yaz(Tablo(-30, 71, '.'), kHavaDosyasiNokta);
    EXPECT_EQ(Hesapla("20"), "File not found");

    test::Pencere nokta{'.'};
    nokta.Baslat();
    nokta.y.alanlar = {"20", "1000", "", "200"};
    (void)nokta.Hesapla();
    EXPECT_EQ(nokta.y.Metin(Alan::HavaHizi), "8.84194128288307");
    EXPECT_FALSE(nokta.y.HucreMetni(Hucre::Te5).empty());
}

TEST_F(HavaAramaTest, BadFilesEndTheRunWithTheirError)
{
    using enum HataTuru;
    struct Durum {
        std::string icerik;
        const char* T;
        std::string hata;
        HataTuru tur;
    } durumlar[] = {
        {"Sicaklik;Yogunluk;Viskozite\r\n" + Tablo(), "20", "'Sicaklik' is not a valid floating point value",
         Donusum},
        // The table starts at 0: -10 lies below it, the search reads past the
        // end. No interval, though the text is that of the end mark read as a number.
        {Tablo(0), "-10", "'\x1a' is not a valid floating point value", AralikYok},
        {Tablo(-30, 20), "150", "'\x1a' is not a valid floating point value", AralikYok},
        {"", "20", "'\x1a' is not a valid floating point value", AralikYok},
        {SatirDegistir(Tablo(), 18, "18;1,018\r\n"), "20", "'' is not a valid floating point value", Donusum},
        {SatirDegistir(Tablo(), 18, "18,5x;1;1\r\n"), "20", "'18,5x' is not a valid floating point value",
         Donusum},
        // Zero viscosity and a zero-width interval are arithmetic faults.
        {"-30;1,2;0\r\n-26;1,2;0\r\n", "-30", "Floating point division by zero", SifiraBolme},
        {"-30;1,2;1E-5\r\n-30;1,2;1E-5\r\n", "-30", "Invalid floating point operation", GecersizIslem},
        {"-30;-1,2;1E-5\r\n-26;-1,2;1E-5\r\n", "-30", "Invalid floating point operation", GecersizIslem},
    };
    for (const Durum& d : durumlar) {
        Yaz(d.icerik);
        EXPECT_EQ(Hesapla(d.T), d.hata) << d.icerik.substr(0, 40);
        EXPECT_EQ(sonTur, d.tur) << d.icerik.substr(0, 40);
    }
}

TEST_F(HavaAramaTest, SpacesAndAFourthFieldAreIgnored)
{
    std::string s;
    for (int i = 0; i < 71; ++i) {
        std::string satir = Satir(-30 + 4 * i);
        s += "  " + satir.replace(satir.find(';'), 1, " ; ") + " ;yorum\n";
    }
    Yaz(s);
    ASSERT_EQ(Ara("20"), "");
    EXPECT_EQ(motor.kayit().RoAlt, L("1,018"));
    EXPECT_EQ(motor.kayit().MuUst, L("12,2E-6"));
}

TEST_F(HavaAramaTest, AFailedLookupLeavesTheReaderOpenAndTheNextRunStillWorks)
{
    ASSERT_EQ(Hesapla("20"), "");
    const std::string te5 = y.HucreMetni(Hucre::Te5);

    fs::remove(dizin_ / kHavaDosyasiVirgul);
    EXPECT_EQ(Hesapla("20"), "File not found");
    EXPECT_FALSE(motor.havaKopyasi().okuyucuAcik());
    EXPECT_EQ(y.HucreMetni(Hucre::Te5), te5);

    // A broken row: the table's lines are read and the reader closed before
    // any number is converted, so the conversion error leaves it closed ...
    Yaz(SatirDegistir(Tablo(), 22, "x;1;1\r\n"));
    EXPECT_EQ(Hesapla("30"), "'x' is not a valid floating point value");
    EXPECT_FALSE(motor.havaKopyasi().okuyucuAcik());

    // ... and the next calculation reads from the first line.
    Yaz(Tablo());
    EXPECT_EQ(Hesapla("20"), "");
    EXPECT_EQ(y.HucreMetni(Hucre::Te5), te5);
    EXPECT_FALSE(motor.havaKopyasi().okuyucuAcik());
}

TEST_F(HavaAramaTest, AFieldWrittenBeforeTheErrorKeepsItsValue)
{
    ASSERT_EQ(Ara("-28"), ""); // MuAlt from the row of -30
    const long double muAlt = motor.kayit().MuAlt;
    Yaz(SatirDegistir(Tablo(), 18, "18;1,018;bad\r\n"));
    EXPECT_EQ(Ara("20"), "'bad' is not a valid floating point value");
    EXPECT_EQ(motor.kayit().RoAlt, L("1,018")); // the row of 18 matched; its viscosity failed
    EXPECT_EQ(motor.kayit().MuAlt, muAlt);
}

// A run looks both ends up in the table it found them in; asked for a
// temperature no row holds, a lookup meets the end of the table, as the
// interval search does.
TEST_F(HavaAramaTest, ARowThatIsNotThereMeetsTheEndOfTheTable)
{
    ASSERT_EQ(Ara("-28"), ""); // RoUst from the row of -26
    const long double roUst = motor.kayit().RoUst;
    // Still 71 rows, but none of 22 any more.
    Yaz(SatirDegistir(Tablo(), 22, Satir(23) + "\r\n"));
    try {
        motor.RoMuBul(motor.Hava(','), 18, 22);
        ADD_FAILURE() << "no error";
    } catch (const Hata& h) {
        EXPECT_EQ(std::string(h.what()), "'\x1a' is not a valid floating point value");
        EXPECT_EQ(h.tur(), HataTuru::AralikYok);
    }
    EXPECT_EQ(motor.kayit().RoAlt, L("1,018"));
    EXPECT_EQ(motor.kayit().RoUst, roUst);
}
