// The air table is read once per calculation and kept while the file system
// reports the file unchanged. Whatever happens to the file between two
// calculations (edited, edited again within the same clock tick to the same
// size, replaced, removed, damaged below the rows in use, read with another
// separator), the next calculation must give exactly what an engine that has
// never seen the file gives.

#include "tests/engine/Pencere.h"
#include "engine/Hata.h"
#include "engine/HesapMotoru.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace orva;
namespace fs = std::filesystem;

namespace {

using testdestegi::DosyaOku;
// The shipped table with every density scaled by `carpan` percent, written
// with as many characters as the original, so the file keeps its size.
std::string Olcekli(const std::string& tablo, int yuzde)
{
    std::istringstream g(tablo);
    std::string satir, sonuc;
    while (std::getline(g, satir)) {
        const std::size_t a = satir.find(';');
        const std::size_t b = satir.find(';', a + 1);
        std::string ro = satir.substr(a + 1, b - a - 1); // "1,2046"
        const std::size_t virgul = ro.find(',');
        const long rakamlar = std::stol(ro.substr(0, virgul) + ro.substr(virgul + 1));
        std::string yeni = std::to_string(rakamlar * yuzde / 100);
        yeni.insert(yeni.begin(), ro.size() - 1 > yeni.size() ? ro.size() - 1 - yeni.size() : 0, '0');
        yeni.insert(virgul, ",");
        sonuc += satir.substr(0, a + 1) + yeni + satir.substr(b) + "\n";
    }
    return sonuc;
}

struct Sonuc {
    std::string hata;
    std::vector<std::string> hucreler;
    bool operator==(const Sonuc&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Sonuc& s)
{
    o << (s.hata.empty() ? "" : "error " + s.hata + ": ");
    for (const std::string& h : s.hucreler)
        o << h << ';';
    return o;
}

class HavaKopyasiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gercek_ = DosyaOku(klasor_.eski() / kHavaDosyasiVirgul); // the shipped table, beside the tests
        ASSERT_FALSE(gercek_.empty());
        klasor_.Gir();
        Yaz(gercek_);
        kimlik_ = &DosyaKimligiAl;
        p_.Baslat();
    }
    void Yaz(const std::string& icerik) { testdestegi::DosyaYaz(kHavaDosyasiVirgul, icerik); }

    // A fresh selection of RIZODAVAD-EZERI (-30 to 250 deg C), the texts typed, HESAPLA.
    static Sonuc Calistir(test::Pencere& p, const char* T)
    {
        p.UrunSec(*UrunByKod(7));
        p.y.alanlar = {T, "1000", "", "200"};
        Sonuc s;
        try {
            (void)p.Hesapla();
        } catch (const Hata& h) {
            s.hata = h.what();
        }
        s.hucreler.assign(p.y.hucreler.begin(), p.y.hucreler.end());
        return s;
    }
    // The long-lived engine, and one that reads the file for the first time.
    Sonuc Bu(const char* T = "20") { return Calistir(p_, T); }
    Sonuc Yeni(const char* T = "20")
    {
        test::Pencere p{p_.ayirici};
        p.motor.Baslat(',');
        return Calistir(p, T);
    }
    long Okuma() const { return p_.motor.havaKopyasi().okumaSayisi(); }

    // What the long-lived engine hears from the file system; a test may stand in for it.
    static inline HavaTablosu::KimlikIslevi kimlik_ = &DosyaKimligiAl;
    test::Pencere p_{',', [](const std::string& ad) { return kimlik_(ad); }};
    std::string gercek_;
    testdestegi::GeciciKlasor klasor_{"orva-kopya-"};
};

} // namespace

TEST_F(HavaKopyasiTest, AnUnchangedFileIsReadOnceAndEveryChangeCountsAtTheNextCalculation)
{
    // A file is trusted only once its last change is a while back.
    std::this_thread::sleep_for(std::chrono::milliseconds(kDamgaPayi / 1'000'000 + 200));
    const Sonuc ilk = Bu();
    ASSERT_EQ(ilk.hata, "");
    EXPECT_EQ(ilk, Yeni());
    const long okuma = Okuma();
    for (const char* T : {"20", "21", "150", "-30"}) {
        const Sonuc s = Bu(T);
        EXPECT_EQ(s, Yeni(T)) << T;
    }
    EXPECT_EQ(Okuma(), okuma) << "an unchanged file is not read again";

    // Edited in place to the same size.
    const std::string olcekli = Olcekli(gercek_, 90);
    ASSERT_EQ(olcekli.size(), gercek_.size());
    Yaz(olcekli);
    const Sonuc duzenlendi = Bu();
    EXPECT_NE(duzenlendi.hucreler, ilk.hucreler);
    EXPECT_EQ(duzenlendi, Yeni());

    // Replaced by another file.
    testdestegi::DosyaYaz("baska.csv", Olcekli(gercek_, 80));
    fs::rename("baska.csv", kHavaDosyasiVirgul);
    const Sonuc degisti = Bu();
    EXPECT_NE(degisti.hucreler, duzenlendi.hucreler);
    EXPECT_EQ(degisti, Yeni());

    // Removed, then back.
    fs::remove(kHavaDosyasiVirgul);
    EXPECT_EQ(Bu().hata, "File not found");
    Yaz(gercek_);
    EXPECT_EQ(Bu(), ilk);
}

TEST_F(HavaKopyasiTest, TwoEditsWithinOneClockTickToTheSameSizeAreBothSeen)
{
    for (int yuzde : {95, 85, 95, 75}) {
        Yaz(Olcekli(gercek_, yuzde));
        const Sonuc s = Bu();
        ASSERT_EQ(s.hata, "") << yuzde;
        EXPECT_EQ(s, Yeni()) << yuzde;
    }

    // Where the file system stamps changes coarsely, edits within one tick
    // to the same size keep the identity the same. Such a file, changed just
    // now, is read again at every calculation ...
    static std::int64_t degisme;
    degisme = DosyaSaati();
    kimlik_ = ([](const std::string&) -> std::optional<DosyaKimligi> {
        return DosyaKimligi{1, 2, 3, degisme, degisme};
    });
    for (int yuzde : {95, 85}) {
        Yaz(Olcekli(gercek_, yuzde));
        EXPECT_EQ(Bu(), Yeni()) << yuzde;
    }
    // ... and only one whose last change lies well back is kept.
    degisme -= 2 * kDamgaPayi;
    const Sonuc eski = Bu();
    const long okuma = Okuma();
    Yaz(Olcekli(gercek_, 95));
    EXPECT_EQ(Bu(), eski) << "same identity, trusted copy";
    EXPECT_EQ(Okuma(), okuma);
}

TEST_F(HavaKopyasiTest, DamageBelowTheRowsInUseChangesNothingAboveIt)
{
    // The row of 102 deg C has no density and the row of 150 no temperature:
    // 20 deg C never reaches them, 120 reaches the first only as a
    // temperature, 250 fails at the second; each time as a fresh engine does.
    std::string bozuk = gercek_;
    bozuk.replace(bozuk.find("\n102;") + 5, 6, "abcdef");
    bozuk.replace(bozuk.find("\n150;") + 1, 3, "x50");
    Yaz(bozuk);
    for (const char* T : {"20", "120", "250", "20", "250", "-30"}) {
        const Sonuc s = Bu(T);
        EXPECT_EQ(s, Yeni(T)) << T;
        if (std::string(T) == "250")
            EXPECT_EQ(s.hata, "'x50' is not a valid floating point value");
        else
            EXPECT_EQ(s.hata, "") << T;
    }
}

TEST_F(HavaKopyasiTest, ASeparatorChangedWhileRunningReadsTheNumbersAgain)
{
    ASSERT_EQ(Bu().hata, "");
    // The window follows the system's separator; the file name stays.
    p_.ayirici = '.';
    const Sonuc s = Bu();
    EXPECT_EQ(s.hata, "'1,2126' is not a valid floating point value");
    EXPECT_EQ(s, Yeni());
    p_.ayirici = ',';
    EXPECT_EQ(Bu(), Yeni());
}
