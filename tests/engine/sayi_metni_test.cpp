#include "engine/Hata.h"
#include "engine/SayiMetni.h"
#include "engine/SayiMetniIc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <random>
#include <string>

using namespace orva;

namespace {

std::string DonusumHatasi(const std::string& metin, char ayirici)
{
    try {
        SayiOku(metin, ayirici);
    } catch (const Hata& h) {
        EXPECT_EQ(h.tur(), HataTuru::Donusum);
        return h.what();
    }
    return "(no error)";
}

} // namespace

TEST(SayiOkuTest, AcceptsWhatAUserTypesOrAFileHolds)
{
    struct Durum {
        const char* metin;
        char ayirici;
        long double beklenen;
    } durumlar[] = {
        {"20", ',', 20.0L},
        {"-12,5", ',', -12.5L},
        {"+3", ',', 3.0L},
        {"  1,5  ", ',', 1.5L},
        {"1,", ',', 1.0L},
        {",5", ',', 0.5L},
        {"0,1", ',', 0.1L},
        {"1,8213E-5", ',', 1.8213e-5L},
        {"2,5e+3", ',', 2500.0L},
        {"1.5", '.', 1.5L},
        {"8,84194128288307", ',', 8.84194128288307L},
        {"0000,0001", ',', 0.0001L},
        {"1e-6000", ',', 0.0L},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SayiOku(d.metin, d.ayirici), d.beklenen) << d.metin;
}

TEST(SayiOkuTest, RefusesEverythingElseNamingTheText)
{
    struct Durum {
        const char* metin;
        char ayirici;
    } durumlar[] = {
        {"", ','},      {" ", ','},    {",", ','},    {"-", ','},     {"+,", ','},
        {"1,2,3", ','}, {"1-", ','},   {"--1", ','},  {"a", ','},     {"1E", ','},
        {"1E+", ','},   {"1.5", ','},  {"1,5", '.'},  {"1 5", ','},   {"1E5000", ','},
        {"12a", ','},   {"\x1a", ','}, {"0x10", ','}, {"1e3,5", ','}, {"\t1", ','},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(DonusumHatasi(d.metin, d.ayirici),
                  "'" + std::string(d.metin) + "' is not a valid floating point value")
            << d.metin;
}

TEST(SayiOkuTest, AHugePasteStaysExactAndCheap)
{
    EXPECT_EQ(SayiOku("0," + std::string(100000, '0') + "1", ','), 0.0L);
    EXPECT_EQ(SayiOku("1" + std::string(200000, '0') + ",5E-200000", ','), 1.0L);
    // 1 + 2^-64 lies exactly halfway between two long doubles: alone it rounds
    // to even, but a non-zero digit thousands of places later tips it upwards.
    const std::string yarim = "1,0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(SayiOku(yarim, ','), 1.0L);
    EXPECT_EQ(SayiOku(yarim + std::string(3000, '0') + "1", ','), 1.0L + 0x1p-63L);
}

TEST(TamsayiOkuTest, WholeNumbersOnly)
{
    EXPECT_EQ(TamsayiOku("20"), 20);
    EXPECT_EQ(TamsayiOku("-30"), -30);
    EXPECT_EQ(TamsayiOku("+5"), 5);
    EXPECT_EQ(TamsayiOku(" 7 "), 7);
    EXPECT_EQ(TamsayiOku("2147483647"), 2147483647);
    EXPECT_EQ(TamsayiOku("-2147483648"), -2147483647 - 1);
    for (const char* kotu :
         {"", "-", "20,5", "1e2", "2147483648", "-2147483649", "99999999999999999999", "2 0", "a"}) {
        try {
            TamsayiOku(kotu);
            ADD_FAILURE() << kotu;
        } catch (const Hata& h) {
            EXPECT_EQ(std::string(h.what()), "'" + std::string(kotu) + "' is not a valid integer value");
        }
    }
}

TEST(IkiOndalikTest, EighteenDigitsThenHalfAwayFromZero)
{
    struct Durum {
        long double deger;
        const char* beklenen;
    } durumlar[] = {
        {200.0L, "200,00"},
        {SayiOku("1,005", ','), "1,01"}, // binary 1.00499999..., 18 digits make it a half
        {SayiOku("2,675", ','), "2,68"},
        {-SayiOku("1,005", ','), "-1,01"},
        {0.004999L, "0,00"},
        {0.005L, "0,01"},
        {-0.001L, "0,00"},
        {0.0L, "0,00"},
        {9.995L, "10,00"},
        {0.995L, "1,00"},
        {3.36960L, "3,37"},
        {1e17L, "100000000000000000,00"},
        {123456789.125L, "123456789,13"},
        {1e-30L, "0,00"},
        {1e19L, "1E19"}, // past 18 integer digits the general format takes over
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(IkiOndalik(d.deger, ','), d.beklenen) << static_cast<double>(d.deger);
    EXPECT_EQ(IkiOndalik(1234.5L, '.'), "1234.50");
}

TEST(GenelBicimTest, FifteenDigitsFixedOrScientific)
{
    struct Durum {
        long double deger;
        const char* beklenen;
    } durumlar[] = {
        {2.5L, "2,5"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {160.0L, "160"},
        {-2.5L, "-2,5"},
        {0.1L, "0,1"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {0.00001L, "0,00001"},
        {0.0000123456L, "0,0000123456"},
        {0.000001L, "1E-6"},
        {0.0000025L, "2,5E-6"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {9999999999999999.0L, "1E16"},
        {0.9999999999999999L, "1"},
        {1.5e300L, "1,5E300"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(GenelBicim(d.deger, ','), d.beklenen) << static_cast<double>(d.deger);
    EXPECT_EQ(GenelBicim(8.5L, '.'), "8.5");
}

TEST(SayiMetniTest, WhatAFormatWritesReadsBackToTheSameText)
{
    const long double degerler[] = {8.84194128288307L, 1.0L / 7.0L, 1e-7L / 3.0L, 6.02214076e23L,
                                    -1234.5678L,       3.6e-4940L,  1.1e4930L,    0.3L};
    for (long double x : degerler) {
        for (char a : {',', '.'}) {
            std::string genel = GenelBicim(x, a);
            EXPECT_EQ(GenelBicim(SayiOku(genel, a), a), genel);
            std::string iki = IkiOndalik(x, a);
            EXPECT_EQ(IkiOndalik(SayiOku(iki, a), a), iki);
        }
    }
}

// Reading must give the value the C library's strtold gives for the same
// digits, bit for bit, whichever way the reader gets there: short texts with
// exponents near the edges of exact powers of ten, long ones, tiny and huge.
TEST(SayiOkuTest, AgreesWithStrtoldBitForBit)
{
#if defined(_WIN32)
    // No strtold_l there; this test program never leaves the "C" locale.
    auto strtoldC = [](const char* s) { return std::strtold(s, nullptr); };
#else
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    ASSERT_NE(c, locale_t(nullptr));
    auto strtoldC = [c](const char* s) { return strtold_l(s, nullptr, c); };
#endif
    std::mt19937_64 rastgele(20261212);
    auto rakam = [&] { return static_cast<char>('0' + rastgele() % 10); };
    for (int i = 0; i < 200000; ++i) {
        std::string tam, kesir;
        const int tamBoy = static_cast<int>(rastgele() % 22);
        const int kesirBoy = static_cast<int>(rastgele() % 22);
        for (int k = 0; k < tamBoy; ++k)
            tam += rakam();
        for (int k = 0; k < kesirBoy; ++k)
            kesir += rakam();
        if (tam.empty() && kesir.empty())
            tam = "0";
        std::string us;
        if (rastgele() % 3 == 0)
            us = "E" + std::to_string(static_cast<int>(rastgele() % 90) - 45);
        const std::string isaret = rastgele() % 4 == 0 ? "-" : "";
        auto sayi = [&](char ayirici) {
            std::string s = isaret;
            s += tam;
            if (!kesir.empty()) {
                s += ayirici;
                s += kesir;
            }
            s += us;
            return s;
        };
        const std::string virgullu = sayi(',');
        const std::string noktali = sayi('.');

        const long double beklenen = strtoldC(noktali.c_str());
        const long double okunan = orva::SayiOku(virgullu, ',');
        ASSERT_EQ(std::memcmp(&beklenen, &okunan, 10), 0)
            << virgullu << ": " << static_cast<double>(okunan) << " vs " << static_cast<double>(beklenen);
    }
#if !defined(_WIN32)
    freelocale(c);
#endif
}

// The formats take every value to 18 significant digits first. The exact
// 128-bit division that does it for ordinary magnitudes must give the digits
// of the general conversion for every value it accepts: random bit patterns
// over its whole range, values one unit of the last place beside decimal
// midpoints, and the velocities and losses the calculator actually formats.
TEST(SayiMetniTest, FastEighteenDigitsAgreeWithTheGeneralConversion)
{
    std::mt19937_64 rastgele(20261213);
    long kabul = 0;
    auto dene = [&](long double x) {
        std::string hizli, genel;
        if (!OnSekizRakamKarsilastir(x, hizli, genel))
            return;
        ++kabul;
        ASSERT_EQ(hizli, genel) << static_cast<double>(x);
    };
    std::uniform_real_distribution<double> us(-3.0, 19.0);
    for (int i = 0; i < 300000; ++i) {
        // A random mantissa at a random magnitude.
        const long double x = std::ldexp(static_cast<long double>(rastgele() | (1ULL << 63)),
                                         static_cast<int>(rastgele() % 80) - 70);
        dene(x);
        // Next to a decimal with 19 significant digits ending in 5: the
        // rounding of the 18th digit turns on the last bits.
        const long double ondalik =
            std::pow(10.0L, static_cast<long double>(us(rastgele))) * (1 + (rastgele() % 1000) / 1000.0L);
        long double orta =
            std::nearbyint(ondalik * 1e18L / std::pow(10.0L, std::floor(std::log10(ondalik)))) + 0.5L;
        orta = orta * std::pow(10.0L, std::floor(std::log10(ondalik))) / 1e18L;
        dene(orta);
        dene(std::nextafter(orta, 0.0L));
        dene(std::nextafter(orta, 1e30L));
    }
    for (int k = 0; k < 20; ++k)
        for (long double x : {1.0L, 2.5L, 0.01L, 0.1L, 8.84194128288307L, 1000.0L, 999999999999999999.0L,
                              0.0999999999999999999L, 9.999999999999999999L})
            dene(x * (k + 1));
    EXPECT_GT(kabul, 300000); // the fast path took most of them
}

// Reading the general format back without the text gives the bits reading
// the text gives: values of every magnitude and sign, and the velocities the
// searches round this way.
TEST(SayiMetniTest, TheGeneralFormatsValueIsTheValueOfItsText)
{
    std::mt19937_64 rastgele(20261214);
    auto dene = [](long double x) {
        for (char a : {',', '.'}) {
            const long double metinden = SayiOku(GenelBicim(x, a), a);
            const long double dogrudan = GenelBicimDegeri(x, a);
            ASSERT_EQ(std::memcmp(&metinden, &dogrudan, 10), 0) << GenelBicim(x, a);
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const long double x = std::ldexp(static_cast<long double>(rastgele() | (1ULL << 63)),
                                         static_cast<int>(rastgele() % 200) - 150);
        dene(rastgele() % 2 ? x : -x);
        dene(1000.0L * 4
             / (std::pow(static_cast<long double>(rastgele() % 800 + 1) / 1000, 2) * 3.14159265358979323846L
                * 3600));
    }
    for (long double x :
         {0.0L, -0.0L, 1.0L, 1e-5L, 9.99999999999999999e-6L, 1e15L, 999999999999999.5L, 1e300L, 1e-300L})
        dene(x);
}
