// The air lookups over a snapshot of the table's rows, on the core alone: this
// program links orva_cekirdek without the file reader above it.

#include "engine/Cekirdek.h"
#include "engine/Hata.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orva;

namespace {

HavaAlani Sayi(long double deger) { return HavaAlani{deger, nullptr}; }
HavaAlani Bozuk(const char* metin)
{
    return HavaAlani{0, std::make_exception_ptr(Hata(HataTuru::Donusum, metin))};
}

// 71 rows from -30 in steps of 4: density 1 + t/1000, viscosity (100 + t)E-7.
HavaSatirlari Tablo()
{
    HavaSatirlari h;
    for (int i = 0; i < kHavaSatirSayisi; ++i) {
        const long double t = -30 + 4 * i;
        h.satirlar.push_back({Sayi(t), Sayi(1 + t / 1000), Sayi((100 + t) * 1e-7L)});
    }
    h.son = std::make_exception_ptr(Hata(HataTuru::Donusum, "the end"));
    return h;
}

std::string Hatasi(const std::function<void()>& is)
{
    try {
        is();
    } catch (const Hata& h) {
        return h.what();
    }
    return "";
}

} // namespace

TEST(HavaSatirlari, TheIntervalAndTheValuesOfTheFirstRowOfEachEnd)
{
    HavaSatirlari h = Tablo();
    const HavaAraligi a = HavaAraligiBul(h, 20);
    EXPECT_EQ(a.TAlt, 18);
    EXPECT_EQ(a.TUst, 22);
    EXPECT_EQ(a.RoAlt, 1 + 18 / 1000.0L);
    EXPECT_EQ(a.MuUst, (100 + 22) * 1e-7L);
    EXPECT_EQ(HavaAraligiBul(h, 250).TAlt, 246); // the last row
    // A later row repeating 18: its ends come from the first row of 18.
    h.satirlar[13] = {Sayi(18), Sayi(5), Sayi(5)};
    h.satirlar[14] = {Sayi(26), Sayi(6), Sayi(6)};
    EXPECT_EQ(HavaAraligiBul(h, 20).RoAlt, 1 + 18 / 1000.0L);
    EXPECT_EQ(HavaAraligiBul(h, 20).TUst, 26);
}

// One rule: a field throws its error when a lookup reaches it, and whatever
// is not among the rows throws what lies past them.
TEST(HavaSatirlari, ErrorsWhereTheLookupMeetsThem)
{
    HavaSatirlari h = Tablo();
    h.satirlar[50][0] = Bozuk("row 50");
    h.satirlar[5][2] = Bozuk("viscosity of 5");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, 100); }), "");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, 200); }), "row 50");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, -10); }), "viscosity of 5");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(Tablo(), 251); }), "the end");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(Tablo(), -31); }), "the end");
    EXPECT_EQ(Hatasi([&] { (void)SatirBul(Tablo(), 19); }), "the end");

    // Fewer rows: what lies past the last is met where the next would be.
    h = Tablo();
    h.satirlar.resize(10);
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, 0); }), "");
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, 20); }), "the end");
    h.son = nullptr;
    EXPECT_EQ(Hatasi([&] { (void)HavaAraligiBul(h, 20); }),
              "The air table ends before the temperature sought");
    try {
        (void)HavaAraligiBul(h, 20);
    } catch (const Hata& hata) {
        EXPECT_EQ(hata.tur(), HataTuru::AralikYok) << "no interval, not a text that is no number";
    }
}

TEST(HavaSatirlari, ShownValuesAreTheSameWhateverTheSeparator)
{
    EXPECT_EQ(GosterildigiGibi(1.005L), 1.01L);
    EXPECT_EQ(GosterildigiGibi(-2.004L), -2.0L);
    EXPECT_EQ(GenelGosterildigiGibi(8.841941282883074L), 8.84194128288307L);
    EXPECT_EQ(GenelGosterildigiGibi(-0.0L), 0.0L);
}
