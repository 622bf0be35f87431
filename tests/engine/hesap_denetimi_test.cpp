// The evaluation fuzz_hesap checks every run with: it passes the engine's
// results and flags the wrong ones, among them what the engine showed when a
// NUL byte in the air table cut a viscosity short.

#include "fuzz/HesapDenetimi.h"
#include "engine/Urunler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

using namespace orva;

namespace {

// Returns the shipped comma table byte for byte, because binary mode keeps its CR LF line ends.
std::string GercekTablo()
{
    std::ifstream girdi(ORVA_DATA_DIR "/havatur.csv", std::ios::binary);
    return {std::istreambuf_iterator<char>(girdi), {}};
}

// Row 22 deg C with a NUL in its viscosity: 1,8<NUL>303E-5.
std::string NulluTablo()
{
    std::string t = GercekTablo();
    // In "22;1,1961;1,8303E-5" the first 13 characters are "22;", "1,1961;" and "1,8" (3 + 7 + 3),
    // so inserting at p + 13 puts the NUL right after "1,8" and leaves every other row as it was.
    const std::size_t p = t.find("22;1,1961;1,8303E-5");
    EXPECT_NE(p, std::string::npos);
    t.insert(p + 13, 1, '\0');
    return t;
}

// What a result line of orva-hesap shows: fields 2..5, the 27 cells, the
// notice, the error, the memo lines joined by '|'.
denetim::Gorunen Gorunen(const std::string& satir)
{
    // Only the first 34 ';' end fields, so each line given here must hold at least 34 of them.
    // Field 0, the row number, is skipped; 1..4 are the inputs, 5..31 the cells, 32 the notice and
    // 33 the error. Everything after the 34th ';' is the memo.
    std::vector<std::string> alanlar;
    std::size_t bas = 0;
    while (alanlar.size() < 34) {
        const std::size_t son = satir.find(';', bas);
        alanlar.push_back(satir.substr(bas, son - bas));
        bas = son + 1;
    }
    denetim::Gorunen y;
    for (int i = 0; i < 4; ++i)
        y.alanlar[static_cast<std::size_t>(i)] = alanlar[static_cast<std::size_t>(i) + 1];
    for (int i = 0; i < kHucreSayisi; ++i)
        y.hucreler[static_cast<std::size_t>(i)] = alanlar[static_cast<std::size_t>(i) + 5];
    y.bildirim = alanlar[32];
    y.hata = alanlar[33];
    // Splitting "a||b" on '|' gives "a", "" and "b", which is how kIlk yields its empty middle
    // line.
    std::istringstream memo(satir.substr(bas));
    for (std::string s; std::getline(memo, s, '|');)
        y.sonuc.push_back(s);
    // getline gives no empty piece after a final '|', so a memo ending in '|' would lose its empty
    // last line without this. A line that ends in ';' has no memo, so sonuc stays empty.
    if (satir.back() == '|')
        y.sonuc.push_back("");
    y.caplar = CapSerisi("3");
    return y;
}

// ZEDAZIR, T 20, Q 1000, D 200.
const std::array<std::string, 4> kGirdiler = {"20", "1000", "", "200"};
// Memo of the worked example: its first line, the empty line made by "||", and the third line.
const char* const kIlk = "Girilen değerlere göre hesaplanan basınç kaybı değerinin ; ASHRAE Handbook, "
                         "Fundementals Volume, 1985 'e göre  0,6 - 2,0 Pa/m arasında olması gerekmektedir.||"
                         "Lütfen girdiğiniz değerleri kontrol ediniz veya Uygun Alt Değer ve Uygun Üst Değer "
                         "arasında bir çap seçiniz.";
// The worked example as the engine shows it with the real table: Te5 10,48 Pa/m at 200 mm, lower
// suitable 280 mm at 1,75, upper 315 mm at 0,94, and an empty notice and error.
const std::string kDogru = std::string("1;20;1000;8,84194128288307;200,00;"
                                       "20;1000,00;8,84;200,00;10,48;20,97;10,48;31,45;52,41;"
                                       "20;1000,00;4,51;280;1,75;4,90;2,45;7,35;12,25;"
                                       "20;1000,00;3,56;315;0,94;2,96;1,48;4,44;7,40;;;")
                           + kIlk;
// What the engine showed for NulluTablo before a NUL stayed in its field.
const std::string kNulluEski = std::string("1;20;1000;8,84194128288307;200,00;"
                                           "20;1000,00;8,84;200,00;328,91;657,81;328,91;986,72;1644,53;"
                                           "20;1000,00;1,69;457;1,70;7,77;3,88;11,65;19,42;"
                                           "20;1000,00;1,37;508;0,90;4,57;2,29;6,86;11,43;;;")
                               + kIlk;

// Returns the complaint of denetim::Denetle for product UrunTablosu[0] and kGirdiler, and an empty
// string when the run passes. The optional edit changes the parsed view, so a case can falsify one
// shown value without writing a new line.
std::string Denetle(const std::string& satir, const std::string& tablo,
                    const std::function<void(denetim::Gorunen&)>& degistir = {})
{
    denetim::Gorunen y = Gorunen(satir);
    if (degistir)
        degistir(y);
    return denetim::Denetle(UrunTablosu[0], kGirdiler, tablo, y);
}

} // namespace

TEST(HesapDenetimiTest, PassesTheEngineAndFlagsAWrongResult)
{
    const auto hucre = [](Hucre h, const char* metin) {
        return [=](denetim::Gorunen& y) { y.hucreler[static_cast<std::size_t>(h)] = metin; };
    };
    struct Durum {
        const char* ad;
        std::string satir, tablo;
        std::function<void(denetim::Gorunen&)> degistir;
        std::string sikayet; // the start of it; empty: none
    } durumlar[] = {
        {"the worked example", kDogru, GercekTablo(), {}, ""},
        {"the same with the table's line ends LF only",
         kDogru,
         [] {
             std::string t = GercekTablo();
             // Removing every '\r' leaves LF-only line ends, which the check must read as the same
             // table.
             std::erase(t, '\r');
             return t;
         }(),
         {},
         ""},
        {"the NUL table, as the engine showed it before",
         kNulluEski,
         NulluTablo(),
         {},
         "results although the air table gives no density and viscosity at 20"},
        {"the NUL table, as it shows it now",
         kDogru.substr(0, 34) + std::string(27, ';')
             + ";'1,8\\0303E-5' is not a valid floating point value.;",
         NulluTablo(),
         {},
         ""},
        {"the worked example with the NUL table",
         kDogru,
         NulluTablo(),
         {},
         "results although the air table gives no density"},
        {"a loss one hundredth off", kDogru, GercekTablo(), hucre(Hucre::Te5, "10,47"), "Te5 10,47"},
        {"a fitting off", kDogru, GercekTablo(), hucre(Hucre::Te8, "31,55"), "a fitting loss"},
        {"the lower search past a diameter in band", kDogru, GercekTablo(),
         [](denetim::Gorunen& y) {
             // Moving the lower column to 315 with its loss 0,94 makes the search look as if it
             // skipped 280, which kDogru shows in band.
             y.hucreler[static_cast<int>(Hucre::Ua4)] = "315";
             y.hucreler[static_cast<int>(Hucre::Ua5)] = "0,94";
         },
         "the search passed 280"},
        {"a suitable diameter out of band", kDogru, GercekTablo(), hucre(Hucre::Uu4, "356"),
         "the suitable diameter 356 is not in band"},
        {"no suitable diameter shown", kDogru, GercekTablo(),
         [](denetim::Gorunen& y) {
             // Blanking only the loss rows of both suitable columns is enough to count as showing
             // no suitable diameter.
             for (Hucre h : {Hucre::Ua5, Hucre::Uu5})
                 y.hucreler[static_cast<int>(h)] = "";
         },
         "no suitable diameter shown, but 280 is in band"},
        {"a completed velocity off", kDogru, GercekTablo(),
         [](denetim::Gorunen& y) { y.alanlar[static_cast<int>(Alan::HavaHizi)] = "8,8419"; },
         "the completed velocity"},
        {"a temperature out of range", kDogru, GercekTablo(),
         [](denetim::Gorunen& y) { y.alanlar[static_cast<int>(Alan::Sicaklik)] = "151"; },
         "results for a temperature outside"},
        {"a run that shows nothing at all",
         kDogru.substr(0, 34) + std::string(29, ';'),
         GercekTablo(),
         {},
         "the run ended without a result"},
    };
    // A case with an empty sikayet passes only on an empty complaint. Otherwise the complaint
    // needs only to begin with sikayet.
    for (const Durum& d : durumlar) {
        const std::string s = Denetle(d.satir, d.tablo, d.degistir);
        if (d.sikayet.empty())
            EXPECT_EQ(s, "") << d.ad;
        else
            EXPECT_TRUE(s.starts_with(d.sikayet)) << d.ad << ": " << s;
    }
}

// ',' is the separator. Surrounding spaces are allowed and either side of the comma may be empty
// ("3," is 3, ",5" is 0.5). A point, a second comma, a bare exponent, an overflowing exponent or a
// control byte gives no value.
TEST(HesapDenetimiTest, ReadsNumbersAsTheFieldsHoldThem)
{
    struct Durum {
        const char* metin;
        std::optional<long double> deger;
    } durumlar[] = {
        {"1,5", 1.5L},        {" -2,5E1 ", -25.0L},      {"3,", 3.0L},           {",5", 0.5L},
        {"+7", 7.0L},         {"1.5", std::nullopt},     {"", std::nullopt},     {"1,5,", std::nullopt},
        {"1E", std::nullopt}, {"1e99999", std::nullopt}, {"\x1a", std::nullopt}, {"--1", std::nullopt},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(denetim::Sayi(d.metin, ','), d.deger) << d.metin;
    // The literal is split so that "\0" is not read together with "303" as a longer octal escape.
    // The length 10 keeps the NUL and the six characters after it, which the const char*
    // constructor would drop.
    EXPECT_EQ(denetim::Sayi(std::string("1,8\0"
                                        "303E-5",
                                        10),
                            ','),
              std::nullopt);
}
