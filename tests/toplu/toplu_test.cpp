// orva-hesap's pieces on string streams: reading the lines, running them in
// one engine, and the result line. Runs in build/bin, beside the real air
// tables; the figures of the worked example were checked by hand against an
// interpolation of data/havatur.csv done apart from the engine.

#include "engine/Mesajlar.h"
#include "tools/toplu/Toplu.h"

#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif
#if defined(__linux__)
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace orva;
using namespace orva::toplu;
namespace fs = std::filesystem;

namespace {

const char* const kBaslik =
    "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi;Te1;Te2;Te3;Te4;Te5;Te6;Te7;Te8;te9;"
    "Ua1;Ua2;Ua3;Ua4;Ua5;Ua6;Ua7;Ua8;ua9;Uu1;Uu2;Uu3;Uu4;Uu5;Uu6;Uu7;Uu8;Uu9;bildirim;hata;Sonuc";

// ZEDAZIR, T 20, Q 1000, D 200, decimal comma: air of 1.20435 kg/m3 and
// 18.2055 uPa s, 10.483 Pa/m at 200 mm; in band at 280 mm (1.749) and 315 mm (0.937).
const char* const kOrnekSatir =
    "1;20;1000;8,84194128288307;200,00;"
    "20;1000,00;8,84;200,00;10,48;20,97;10,48;31,45;52,41;"
    "20;1000,00;4,51;280;1,75;4,90;2,45;7,35;12,25;"
    "20;1000,00;3,56;315;0,94;2,96;1,48;4,44;7,40;;;"
    "\"Girilen değerlere göre hesaplanan basınç kaybı değerinin ; ASHRAE Handbook, Fundementals "
    "Volume, 1985 'e göre  0,6 - 2,0 Pa/m arasında olması gerekmektedir.||"
    "Lütfen girdiğiniz değerleri kontrol ediniz veya Uygun Alt Değer ve Uygun Üst Değer arasında "
    "bir çap seçiniz.\"";

// A result line split into its fields as a CSV reader splits it.
std::vector<std::string> Alanlar(const std::string& satir)
{
    std::vector<std::string> a;
    std::string hata;
    EXPECT_TRUE(AlanlaraBol(satir, a, hata)) << hata << ": " << satir;
    return a;
}

// The result line of a line that could not run, with nothing typed to show.
std::string HataliSatir(const std::string& hata)
{
    std::string s(33, ';');
    AlanYaz(s, hata);
    return s + ";";
}

// Field n (1-based, as in --help).
std::string AlanAt(const std::string& satir, int n) { return Alanlar(satir).at(n - 1); }

bool HucrelerBos(const std::string& satir)
{
    const auto a = Alanlar(satir);
    for (int n = 6; n <= 32; ++n)
        if (!a.at(n - 1).empty())
            return false;
    return true;
}

struct Toplu {
    std::string cikti, hatalar;
    int durum;
};

Toplu Calistir(const std::string& girdi, TopluHesap& hesap)
{
    std::istringstream g(girdi);
    std::ostringstream c, h;
    const int durum = orva::toplu::Calistir(g, c, h, hesap);
    return {c.str(), h.str(), durum};
}

// Hands out its text at most `parca` bytes a read, as a pipe fed in pieces does.
class ParcaliKaynak : public Kaynak {
public:
    ParcaliKaynak(std::string metin, std::size_t parca) : metin_(std::move(metin)), parca_(parca) {}
    long Oku(char* hedef, std::size_t n) override
    {
        n = std::min({n, parca_, metin_.size() - okunan_});
        metin_.copy(hedef, n, okunan_);
        okunan_ += n;
        return static_cast<long>(n);
    }

private:
    std::string metin_;
    std::size_t parca_;
    std::size_t okunan_ = 0;
};

Toplu Calistir(const std::string& girdi, TopluHesap& hesap, std::size_t parca)
{
    ParcaliKaynak kaynak(girdi, parca);
    std::ostringstream c, h;
    AkisHedefi hedef(c);
    const int durum = orva::toplu::Calistir(kaynak, hedef, h, hesap);
    return {c.str(), h.str(), durum};
}

// A literal's bytes, NULs included.
template <std::size_t N> std::string Bayt(const char (&metin)[N]) { return std::string(metin, N - 1); }

std::string Hesapla(TopluHesap& hesap, const char* urun, const Girdiler& girdiler)
{
    return hesap.Hesapla(*UrunBul(urun), girdiler);
}

} // namespace

TEST(UrunBulTest, ByButtonNumberOrOldCodeOrByNameElseNothing)
{
    using N = Numaralama;
    struct Durum {
        const char* metin;
        N numaralama;
        const char* urun; // nullptr: no product
    } durumlar[] = {
        // Numbers follow the buttons, top to bottom; the old codes on request.
        {"1", N::Dugme, "ZEDAZIR"},
        {"5", N::Dugme, "ZIROVIZ-EZOV"},
        {"7", N::Dugme, "DAREROR "},
        {"12", N::Dugme, "VOVOREZI"},
        {"5", N::Eski, "DAREROR "},
        {"7", N::Eski, "RIZODAVAD-EZERI"},
        {"10", N::Eski, "ZIROVIZ-EZOV"},
        {"01", N::Dugme, "ZEDAZIR"},
        {" 7\t", N::Dugme, "DAREROR "},
        {"13", N::Dugme, nullptr},
        {"13", N::Eski, nullptr},
        {"0", N::Dugme, nullptr},
        {"-1", N::Dugme, nullptr},
        {"+1", N::Dugme, nullptr},
        {"1.0", N::Dugme, nullptr},
        {"1 2", N::Dugme, nullptr},
        {"99999999999999999999", N::Dugme, nullptr},
        // Names: blanks around them and case by either language's rules.
        {"zedazir", N::Dugme, "ZEDAZIR"},
        {"ZEDAZİR", N::Dugme, "ZEDAZIR"},
        {"zedazır", N::Dugme, "ZEDAZIR"},
        {"  Zedazİr  ", N::Eski, "ZEDAZIR"},
        {"DAREROR", N::Dugme, "DAREROR "},
        {"dareror   ", N::Dugme, "DAREROR "},
        {"VoVoReZi", N::Dugme, "VOVOREZI"},
        {"zirovİZ-ezov", N::Dugme, "ZIROVIZ-EZOV"},
        {"x", N::Dugme, nullptr},
        {"", N::Dugme, nullptr},
        {"ZEDAZIR.70", N::Dugme, nullptr},
        {"ZEDAZ IR", N::Dugme, nullptr},
        {"ZEDAZÏR", N::Dugme, nullptr},
        {"ZEDAZ\xC4", N::Dugme, nullptr},
    };
    for (const Durum& d : durumlar) {
        const Urun* u = UrunBul(d.metin, d.numaralama);
        EXPECT_STREQ(u ? u->Ad : nullptr, d.urun) << '"' << d.metin << '"';
    }
    // Each product's number in each numbering finds it again.
    for (const Urun& u : UrunTablosu)
        for (N n : {N::Dugme, N::Eski})
            EXPECT_EQ(UrunBul(std::to_string(UrunNumarasi(u, n)), n), &u) << u.Ad;
}

TEST(CsvTest, FieldsReadAndWrittenAsRfc4180WithSemicolons)
{
    struct Durum {
        const char* kayit;
        std::vector<std::string> alanlar; // empty: bad
    } durumlar[] = {
        {"a;b;;c", {"a", "b", "", "c"}},
        {"", {""}},
        {";", {"", ""}},
        {"\"VAZORAD-ARU\";\"20\";1000;;200", {"VAZORAD-ARU", "20", "1000", "", "200"}},
        {"\"a;b\";\"say \"\"x\"\"\";\"\"", {"a;b", "say \"x\"", ""}},
        {"\"line\nbreak\";x", {"line\nbreak", "x"}},
        {"a\"b;c", {"a\"b", "c"}}, // a quote inside an unquoted field is text
        {" \"a\";b", {" \"a\"", "b"}},
        {"\"open;b", {}},
        {"\"a\"b;c", {}},
        {"\"a\" ;c", {}},
    };
    for (const Durum& d : durumlar) {
        std::vector<std::string> alanlar;
        std::string hata;
        const bool iyi = AlanlaraBol(d.kayit, alanlar, hata);
        EXPECT_EQ(iyi, !d.alanlar.empty()) << d.kayit;
        if (iyi)
            EXPECT_EQ(alanlar, d.alanlar) << d.kayit;
        else
            EXPECT_NE(hata, "") << d.kayit;
    }

    // Written: quoted only when it must be, and read back the same.
    struct Yazilan {
        const char* alan;
        const char* yazilan;
    } yazilanlar[] = {
        {"8,84", "8,84"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"'abc' is not", "'abc' is not"},
    };
    for (const Yazilan& y : yazilanlar) {
        std::string s;
        AlanYaz(s, y.alan);
        EXPECT_EQ(s, y.yazilan);
        EXPECT_EQ(Alanlar(s + ";x"), (std::vector<std::string>{y.alan, "x"}));
    }
}

TEST(SatirCozTest, SkippedLinesBadLinesAndTheFieldsAsTyped)
{
    for (const char* atla : {"", "\r", "#", "# 1;20;1000;;200", "#1;20;1000;;200\r"})
        EXPECT_EQ(SatirCoz(atla).tur, Satir::Tur::Atla) << '"' << atla << '"';

    struct Hatali {
        const char* satir;
        const char* hata;
        bool baslikOlabilir;
    } hatalilar[] = {
        {"1;20;1000;200", "expected 5 fields product;T;Q;V;D, found 4", false},
        {"1;20;1000;;200;", "expected 5 fields product;T;Q;V;D, found 6", false},
        {"1", "expected 5 fields product;T;Q;V;D, found 1", false},
        {" ", "expected 5 fields product;T;Q;V;D, found 1", true},
        {" #1;20;1000;;200", "unknown product \" #1\" (give a code 1 to 12 or a product name)", false},
        {"13;20;1000;;200", "unknown product \"13\" (give a code 1 to 12 or a product name)", false},
        {";20;1000;;200\r", "unknown product \"\" (give a code 1 to 12 or a product name)", false},
        {"\"1;20;1000;;200", "a quote is not closed by the end of the line", false},
        {"\"1\"x;20;1000;;200", "expected ';' after a closing quote", false},
        // Header rows: no product, no field that looks like a number.
        {"Ürün;T (°C);Q (m3/h);V (m/s);D (mm)",
         "unknown product \"Ürün\" (give a code 1 to 12 or a product name)", true},
        {"x;-5;Q;V;D", "unknown product \"x\" (give a code 1 to 12 or a product name)", false},
        {"x;T;Q; ,5;D", "unknown product \"x\" (give a code 1 to 12 or a product name)", false},
        {"x\x1B;T;Q;V;D", "unknown product \"x\\x1B\" (give a code 1 to 12 or a product name)", false},
        {"Ürün;T (°C);Q (m³/h);V (m/s);D (mm)",
         "unknown product \"Ürün\" (give a code 1 to 12 or a product name)", true},
        {"\"urun\";\"T\";\"Q\";\"V\";\"D\"",
         "unknown product \"urun\" (give a code 1 to 12 or a product name)", true},
        {"product;T;Q;V", "expected 5 fields product;T;Q;V;D, found 4", true},
        {"ZEDAZIR;T;Q;V;D", nullptr, false}, // a product: a calculation, whose T is no number
    };
    for (const Hatali& h : hatalilar) {
        const Satir s = SatirCoz(h.satir);
        EXPECT_EQ(s.tur, h.hata ? Satir::Tur::Hatali : Satir::Tur::Hesap) << h.satir;
        EXPECT_EQ(s.hata, h.hata ? h.hata : "") << h.satir;
        EXPECT_EQ(s.baslikOlabilir, h.baslikOlabilir) << h.satir;
    }

    // Number texts go to the fields untouched, blanks included; only the CR
    // goes, and the quotes of a quoted field.
    Satir s = SatirCoz(" dareror ; 20;1000,0;\"\";200 \r");
    ASSERT_EQ(s.tur, Satir::Tur::Hesap);
    EXPECT_STREQ(s.urun->Ad, "DAREROR ");
    EXPECT_EQ(s.girdiler, (Girdiler{" 20", "1000,0", "", "200 "}));
    EXPECT_EQ(s.metin, " dareror ; 20;1000,0;\"\";200 ");
    EXPECT_FALSE(s.kodAnlamiDegisti);
    // A number whose product the old codes named otherwise is marked.
    EXPECT_TRUE(SatirCoz("7;20;1000;;200").kodAnlamiDegisti);
    EXPECT_FALSE(SatirCoz("6;20;1000;;200").kodAnlamiDegisti);
    EXPECT_FALSE(SatirCoz("7;20;1000;;200", Numaralama::Eski).kodAnlamiDegisti);
    // A line that cannot run keeps its four texts to show.
    s = SatirCoz("x;20;1000;;200");
    EXPECT_EQ(s.girdiler, (Girdiler{"20", "1000", "", "200"}));
    EXPECT_EQ(HataliSonucSatiri(s),
              ";20;1000;;200" + std::string(29, ';')
                  + "\"unknown product \"\"x\"\" (give a code 1 to 12 or a product name)\";");
}

TEST(TopluTest, TheWorkedExampleWholeLine)
{
    TopluHesap hesap(',');
    const Toplu t = Calistir("1;20;1000;;200\n", hesap);
    EXPECT_EQ(t.cikti, std::string(kBaslik) + "\n" + kOrnekSatir + "\n");
    EXPECT_EQ(t.hatalar, "");
    EXPECT_EQ(t.durum, 0);

    // The memo stays whole as the last field, its own ';' included.
    const auto a = Alanlar(kOrnekSatir);
    ASSERT_EQ(a.size(), 35u);
    EXPECT_EQ(a[34], std::string(mesaj::kBantDisiIlk) + "||" + mesaj::kBantDisiUygunVar);
    EXPECT_EQ(BaslikSatiri(), kBaslik);
}

TEST(TopluTest, EachLineIsAFreshSelectionInTheSameEngine)
{
    TopluHesap hesap(',');
    ASSERT_EQ(Hesapla(hesap, "1", {"20", "1000", "", "200"}), kOrnekSatir);
    const long double kayip = hesap.motor().kayit().BasincKaybi;
    const long double hiz = hesap.motor().kayit().Hiz; // last candidate of the searches
    EXPECT_NEAR(static_cast<double>(kayip), 10.4827699045575, 1e-9);

    // A run that stops: the former results are gone with the selection ...
    std::string s = Hesapla(hesap, "1", {"20", "", "", ""});
    EXPECT_EQ(AlanAt(s, 33), mesaj::kEnAzIkiDeger);
    EXPECT_TRUE(HucrelerBos(s));
    EXPECT_EQ(AlanAt(s, 35), "");
    // ... but the working record is the engine's, and stays.
    EXPECT_EQ(hesap.motor().kayit().BasincKaybi, kayip);
    EXPECT_EQ(hesap.motor().kayit().Hiz, hiz);

    // The airflow completed before the stop stays in its field and in the record.
    s = Hesapla(hesap, "1", {"20", "", "5", "-200"});
    EXPECT_EQ(AlanAt(s, 3), "565,486677646163");
    EXPECT_EQ(AlanAt(s, 33), mesaj::kSifirdanBuyuk);
    EXPECT_NEAR(static_cast<double>(hesap.motor().kayit().Debi), 565.486677646163, 1e-9);
    EXPECT_EQ(hesap.motor().kayit().BasincKaybi, kayip);
    EXPECT_TRUE(hesap.motor().HizGirildi() && !hesap.motor().DebiGirildi() && hesap.motor().CapGirildi());

    // The product of each line is selected: PVC multiplier 1.074, and the short
    // series (82..203 mm) of RIZODAVAD-EZERI, where nothing is in band.
    s = Hesapla(hesap, "DAREROR", {"20", "1000", "", "200"});
    EXPECT_EQ(AlanAt(s, 1), "7");
    EXPECT_EQ(AlanAt(s, 10), "11,26");
    s = Hesapla(hesap, "9", {"20", "1000", "", "200"});
    EXPECT_EQ(AlanAt(s, 1), "9");
    EXPECT_EQ(AlanAt(s, 19), "");
    EXPECT_EQ(AlanAt(s, 28), "");
    EXPECT_EQ(AlanAt(s, 35), std::string(mesaj::kBantDisiIlk) + "||" + mesaj::kBantDisiUygunYok);
    // ... and the next line has its own series again.
    EXPECT_EQ(Hesapla(hesap, "zedazir", {"20", "1000", "", "200"}), kOrnekSatir);
}

TEST(TopluTest, NoticesAndErrorsAreResults)
{
    struct Durum {
        const char* urun;
        Girdiler girdiler;
        const char* alanlar; // fields 2..5 after the run
        std::string bildirim, hata;
    } durumlar[] = {
        {"1", {"20", "abc", "", "200"}, "20;abc;;200", "", "'abc' is not a valid floating point value."},
        {"1",
         {"20,5", "1000", "", "200"},
         "20,5;1000;8,84194128288307;200,00",
         "",
         "'20,5' is not a valid integer value."},
        {"1", {"20", "1000", "", "0"}, "20;1000;;0", "", "Floating point division by zero."},
        {"1", {"151", "1000", "", "200"}, "151;1000;8,84194128288307;200,00", SicaklikMesaji(1), ""},
        {"dareror", {"81", "1000", "5", ""}, "81;1000;5;265,96", SicaklikMesaji(5), ""},
        // An empty temperature: the window's notice, and no run.
        {"1", {"", "1000", "5", ""}, ";1000;5;", kSicaklikGiriniz, ""},
        {"dareror", {"", "", "", ""}, ";;;", kSicaklikGiriniz, ""},
        {"1", {"20", "1000", "", ""}, "20;1000;;", mesaj::kHizVeyaCap, ""},
        // A NUL is shown, not the end of the message.
        {"1",
         {"20",
          std::string("10,\0"
                      "5",
                      5),
          "", "200"},
         "",
         "",
         "'10,\\05' is not a valid floating point value."},
    };
    TopluHesap hesap(',');
    for (const Durum& d : durumlar) {
        const std::string s = Hesapla(hesap, d.urun, d.girdiler);
        const auto a = Alanlar(s);
        ASSERT_EQ(a.size(), 35u) << s;
        if (*d.alanlar) {
            EXPECT_EQ(a[1] + ";" + a[2] + ";" + a[3] + ";" + a[4], d.alanlar) << s;
        }
        EXPECT_EQ(a[32], d.bildirim) << s;
        EXPECT_EQ(a[33], d.hata) << s;
        EXPECT_TRUE(HucrelerBos(s)) << s;
        EXPECT_EQ(a[34], "") << s;
    }
}

TEST(TopluTest, BadLinesAreReportedAndTheRestRun)
{
    TopluHesap hesap(',');
    const Toplu t = Calistir("# ZEDAZIR, Q 1000, D 200\n"
                             "1;20;1000;;200\r\n"
                             "\n"
                             "13;20;1000;;200\n"
                             "1;20;1000;200\r\n"
                             "x;20;1000;;200\r\n"
                             "  ZEDAZIR  ;20;1000;;200",
                             hesap);
    // One output line for every line that is not empty or a comment, in order.
    EXPECT_EQ(t.cikti, std::string(kBaslik) + "\n" + kOrnekSatir + "\n" + ";20;1000;;200"
                           + std::string(29, ';')
                           + "\"unknown product \"\"13\"\" (give a code 1 to 12 or a product name)\";\n"
                           + HataliSatir("expected 5 fields product;T;Q;V;D, found 4") + "\n"
                           + ";20;1000;;200" + std::string(29, ';')
                           + "\"unknown product \"\"x\"\" (give a code 1 to 12 or a product name)\";\n"
                           + kOrnekSatir + "\n");
    EXPECT_EQ(t.hatalar,
              "orva-hesap: line 4: unknown product \"13\" (give a code 1 to 12 or a product name): "
              "13;20;1000;;200\n"
              "orva-hesap: line 5: expected 5 fields product;T;Q;V;D, found 4: 1;20;1000;200\n"
              "orva-hesap: line 6: unknown product \"x\" (give a code 1 to 12 or a product name): "
              "x;20;1000;;200\n");
    EXPECT_EQ(t.durum, 1);

    // A header row, the first line after comments, has no line of its own:
    // the output's header stands for it. Later, such a line is a bad line.
    struct Baslikli {
        const char* girdi;
        int satirlar; // results, the header not counted
        int durum;
    } baslikli[] = {
        {"# a sheet\n\nÜrün;T;Q;V;D\n1;20;1000;;200\n", 1, kDurumTamam},
        {"\"Ürün\";\"T (°C)\";\"Q\";\"V\";\"D\"\r\n1;20;1000;;200\r\n", 1, kDurumTamam},
        {"1;20;1000;;200\nÜrün;T;Q;V;D\n", 2, kDurumHataliSatir},
        {"Ürün;T;Q;V;D\nÜrün;T;Q;V;D\n", 1, kDurumHataliSatir},
        {"ZEDAZIR;T;Q;V;D\n", 1, kDurumTamam}, // a product: run, its T no number
    };
    for (const Baslikli& b : baslikli) {
        TopluHesap h(',');
        const Toplu bt = Calistir(b.girdi, h);
        EXPECT_EQ(std::count(bt.cikti.begin(), bt.cikti.end(), '\n'), b.satirlar + 1) << b.girdi << bt.cikti;
        EXPECT_EQ(bt.durum, b.durum) << b.girdi;
    }

    // Control characters in a bad line are shown, not sent raw to the
    // terminal; a line that looks like a file in another form names the cause
    // once.
    struct Gosterilen {
        std::string girdi, hatalar;
    } gosterilenler[] = {
        {Bayt("x\0y;20;1000;;200\n"),
         "orva-hesap: line 1: unknown product \"x\\0y\" (give a code 1 to 12 or a product name): "
         "x\\0y;20;1000;;200\n"},
        // Retitles and clears a terminal when sent raw.
        {"\033]0;X\007\033[2J;20;1000;;200\n",
         "orva-hesap: line 1: expected 5 fields product;T;Q;V;D, found 6: "
         "\\x1B]0;X\\x07\\x1B[2J;20;1000;;200\n"},
        // CR alone ends the lines: one line, named as such.
        {"1;20;1000;;200\r1;20;;5;200\r",
         "orva-hesap: line 1: expected 5 fields product;T;Q;V;D, found 9: 1;20;1000;;200\\x0D1;20;;5;200\n"
         "orva-hesap: line 1: the line holds carriage returns: lines that end in a CR alone (as in old Mac "
         "files) read as one line; end them with LF or CR LF\n"},
        // UTF-16 with its byte order mark, little-endian: the cause said at the first line only.
        {Bayt("\xFF\xFE"
              "1\0;\0;\0;\0;\0\n\0"
              "2\0;\0;\0;\0;\0\n\0"),
         "orva-hesap: line 1: unknown product \"\xFF\xFE"
         "1\\0\" (give a code 1 to 12 or a product name): \xFF\xFE"
         "1\\0;\\0;\\0;\\0;\\0\n"
         "orva-hesap: line 1: the input looks like UTF-16 text; give it as UTF-8\n"
         "orva-hesap: line 2: unknown product \"\\02\\0\" (give a code 1 to 12 or a product name): "
         "\\02\\0;\\0;\\0;\\0;\\0\n"
         "orva-hesap: line 3: expected 5 fields product;T;Q;V;D, found 1: \\0\n"},
        // Big-endian, no mark: the NULs between the characters tell.
        {Bayt("\0"
              "1\0;\0;\0;\0;\0\n"),
         "orva-hesap: line 1: unknown product \"\\01\\0\" (give a code 1 to 12 or a product name): "
         "\\01\\0;\\0;\\0;\\0;\\0\n"
         "orva-hesap: line 1: the input looks like UTF-16 text; give it as UTF-8\n"},
        // Over-long, with CRs in it.
        {std::string(40000, '7') + "\r" + std::string(40000, '7') + "\n",
         "orva-hesap: line 1: longer than 65536 bytes: " + std::string(60, '7')
             + "...\n"
               "orva-hesap: line 1: the line holds carriage returns: lines that end in a CR alone (as in old "
               "Mac "
               "files) read as one line; end them with LF or CR LF\n"},
    };
    for (const Gosterilen& g : gosterilenler) {
        TopluHesap h(',');
        const Toplu t = Calistir(g.girdi, h);
        EXPECT_EQ(t.hatalar, g.hatalar) << g.girdi;
        EXPECT_EQ(t.durum, kDurumHataliSatir) << g.girdi;
    }

    // Nothing bad: status 0, also with nothing to run; a byte order mark
    // in front of the first line is not part of it.
    for (const char* girdi : {"", "#\n\n",
                              "\xEF\xBB\xBF"
                              "1;20;1000;;200\n",
                              "\xEF\xBB\xBF#\n"}) {
        TopluHesap h(',');
        const Toplu iyi = Calistir(girdi, h);
        EXPECT_EQ(iyi.durum, 0) << girdi;
        EXPECT_EQ(iyi.hatalar, "") << girdi;
    }
}

TEST(TopluTest, AnOverlongLineIsABadLineAndTheNextRuns)
{
    const std::string iyi = "1;20;1000;;200";
    const std::string uzun = "orva-hesap: line 2: longer than 65536 bytes: ";
    struct Durum {
        const char* ad;
        std::string satir;
        std::string hata; // empty: a calculation
    } durumlar[] = {
        {"65536 bytes", iyi + std::string(kEnUzunSatir - iyi.size(), ' '), ""},
        {"65537 bytes", std::string(kEnUzunSatir + 1, '7'), uzun + std::string(60, '7') + "...\n"},
        {"65536 bytes and a CR", std::string(kEnUzunSatir, ';') + "\r",
         uzun + std::string(60, ';') + "...\n"},
        {"8 MB of ';' after a NUL", std::string(1, '\0') + std::string(8 << 20, ';'),
         uzun + "\\0" + std::string(59, ';') + "...\n"},
    };
    for (const Durum& d : durumlar) {
        for (const std::string& son : {"\n" + iyi + "\n", std::string()}) { // a line after it, or none
            // All at once, and in pieces that end anywhere in a line.
            for (std::size_t parca : {std::size_t{0}, std::size_t{7}, std::size_t{4093}}) {
                TopluHesap hesap(',');
                std::string girdi = iyi + "\n";
                girdi.append(d.satir).append(son);
                const Toplu t = parca ? Calistir(girdi, hesap, parca) : Calistir(girdi, hesap);
                std::string beklenen = std::string(kBaslik) + "\n" + kOrnekSatir + "\n";
                // The long line's own result line says why it did not run.
                if (d.hata.empty())
                    beklenen += std::string(kOrnekSatir) + "\n";
                else
                    beklenen += HataliSatir(d.hata.substr(d.hata.find("longer"),
                                                          d.hata.size() - d.hata.find("longer") - 1))
                                + "\n";
                if (!son.empty())
                    beklenen += std::string(kOrnekSatir) + "\n";
                EXPECT_EQ(t.cikti, beklenen) << d.ad << ", pieces of " << parca;
                EXPECT_EQ(t.hatalar, d.hata) << d.ad << ", pieces of " << parca;
                EXPECT_EQ(t.durum, d.hata.empty() ? kDurumTamam : kDurumHataliSatir) << d.ad;
            }
        }
    }
}

namespace {

// Hands out its text, then fails the way a read of a directory or a broken
// disk does.
class BozukGirdi : public std::streambuf {
public:
    explicit BozukGirdi(std::string metin) : metin_(std::move(metin))
    {
        setg(metin_.data(), metin_.data(), metin_.data() + metin_.size());
    }

protected:
    int_type underflow() override
    {
        errno = EIO;
        throw std::ios_base::failure("read error");
    }

private:
    std::string metin_;
};

// A file on a disk that fills up: takes `yer` bytes, the part of a write
// that still fits, then fails; where it may, it cuts back what it is asked
// to (a regular file), else not (a pipe).
class DolanDosya : public Hedef {
public:
    DolanDosya(std::size_t yer, bool kesilir) : yer_(yer), kesilir_(kesilir) {}
    std::string icerik;

    long Yaz(const char* veri, std::size_t n) override
    {
        if (icerik.size() >= yer_) {
            errno = ENOSPC;
            return -1;
        }
        n = std::min(n, yer_ - icerik.size());
        icerik.append(veri, n);
        return static_cast<long>(n);
    }
    bool GeriAl(std::size_t n) override
    {
        if (kesilir_)
            icerik.resize(icerik.size() - n);
        return kesilir_;
    }

private:
    std::size_t yer_;
    bool kesilir_;
};

} // namespace

TEST(TopluTest, AnInputThatCannotBeReadIsReportedAndStops)
{
    BozukGirdi tampon("1;20;1000;;200\n1;20;1000;;200\n");
    std::istream girdi(&tampon);
    std::ostringstream cikti, hatalar;
    TopluHesap hesap(',');
    EXPECT_EQ(Calistir(girdi, cikti, hatalar, hesap), kDurumGirdiCikti);
    EXPECT_EQ(hatalar.str(), "orva-hesap: cannot read the input: Input/output error\n");
    // What came before the failure stands.
    EXPECT_EQ(cikti.str(), std::string(kBaslik) + "\n" + kOrnekSatir + "\n" + kOrnekSatir + "\n");
}

TEST(TopluTest, OnlyWholeLinesAreLeftWhenTheOutputFills)
{
    const std::string baslik = std::string(kBaslik) + "\n";
    const std::string satir = std::string(kOrnekSatir) + "\n";
    const std::string hepsi = baslik + satir + satir + satir;
    const std::string dolu = "orva-hesap: cannot write the results: No space left on device\n";
    const std::string yarim = "orva-hesap: the last result line in the output is incomplete\n";
    for (std::size_t yer : {std::size_t{0}, baslik.size() - 1, baslik.size(), baslik.size() + 10,
                            baslik.size() + 2 * satir.size() - 1, hepsi.size() - 1, hepsi.size()}) {
        for (bool kesilir : {true, false}) {
            std::istringstream girdi("1;20;1000;;200\n1;20;1000;;200\n1;20;1000;;200\n");
            AkisKaynagi kaynak(girdi);
            DolanDosya dosya(yer, kesilir);
            std::ostringstream hatalar;
            TopluHesap hesap(',');
            const int durum = Calistir(kaynak, dosya, hatalar, hesap);
            const std::string ad = std::to_string(yer) + (kesilir ? " bytes, a file" : " bytes, a pipe");
            if (yer == hepsi.size()) {
                EXPECT_EQ(durum, kDurumTamam) << ad;
                EXPECT_EQ(dosya.icerik, hepsi) << ad;
                continue;
            }
            EXPECT_EQ(durum, kDurumGirdiCikti) << ad;
            // A file keeps the whole lines that fitted; a pipe keeps what it took.
            const std::size_t tamSatirlar = hepsi.substr(0, yer).rfind('\n') + 1; // npos + 1 == 0
            EXPECT_EQ(dosya.icerik, hepsi.substr(0, kesilir ? tamSatirlar : yer)) << ad;
            EXPECT_EQ(hatalar.str(), !kesilir && yer != tamSatirlar ? dolu + yarim : dolu) << ad;
        }
    }
}

#if defined(__linux__)
// The real thing: a file that grows past the process's size limit fails the
// write with EFBIG, part of a line written; the file is cut back to its
// last whole line, also one that held lines before the batch appended to it.
TEST(TopluTest, AFileSizeLimitLeavesTheFileAtItsLastWholeLine)
{
    StandartAkislariHazirla(); // SIGXFSZ would end the process mid-line
    const std::string baslik = std::string(kBaslik) + "\n";
    const std::string satir = std::string(kOrnekSatir) + "\n";
    const fs::path yol = fs::temp_directory_path() / ("orva-hesap-sinir-" + std::to_string(::getpid()));
    struct Durum {
        std::string onceki; // what the file held
        int bayraklar;
    } durumlar[] = {
        {"", O_WRONLY | O_CREAT | O_TRUNC},
        {"onceki;satir\n", O_WRONLY | O_APPEND},
    };
    for (const Durum& d : durumlar) {
        {
            std::ofstream(yol, std::ios::binary) << d.onceki;
        }
        const int fd = ::open(yol.c_str(), d.bayraklar, 0600);
        ASSERT_GE(fd, 0);
        rlimit eski{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski), 0);
        rlimit sinir = eski;
        sinir.rlim_cur = d.onceki.size() + baslik.size() + satir.size() + 100; // inside the second result
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &sinir), 0);
        std::istringstream girdi("1;20;1000;;200\n1;20;1000;;200\n1;20;1000;;200\n");
        AkisKaynagi kaynak(girdi);
        DosyaHedefi hedef(fd);
        std::ostringstream hatalar;
        TopluHesap hesap(',');
        const int durum = Calistir(kaynak, hedef, hatalar, hesap);
        ::setrlimit(RLIMIT_FSIZE, &eski);
        ::close(fd);
        EXPECT_EQ(durum, kDurumGirdiCikti);
        EXPECT_EQ(hatalar.str(), "orva-hesap: cannot write the results: File too large\n");
        std::ifstream dosya(yol, std::ios::binary);
        const std::string icerik((std::istreambuf_iterator<char>(dosya)), {});
        EXPECT_EQ(icerik, std::string(d.onceki).append(baslik).append(satir)) << d.onceki;
    }
    fs::remove(yol);
}
#endif

// The cut-back itself, on a real file through the system's own calls (on
// Windows those of the system, not of the C runtime): what follows starts
// where the cut ended, after what the file held before.
TEST(TopluTest, ARegularFileIsCutBackToItsLastWholeLine)
{
    const fs::path yol = fs::temp_directory_path() / "orva-hesap-geri-al.txt";
    for (const std::string onceki : {"", "onceki;satir\n"}) {
        {
            std::ofstream(yol, std::ios::binary) << onceki;
        }
#if defined(_WIN32)
        const int fd = ::_wopen(yol.c_str(), _O_WRONLY | _O_BINARY);
        ASSERT_GE(fd, 0);
        ::_lseeki64(fd, 0, SEEK_END);
#else
        const int fd = ::open(yol.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ::lseek(fd, 0, SEEK_END);
#endif
        {
            DosyaHedefi hedef(fd);
            EXPECT_EQ(hedef.Yaz("abc\nde", 6), 6);
            EXPECT_TRUE(hedef.GeriAl(2));
            EXPECT_EQ(hedef.Yaz("f\n", 2), 2);
        }
#if defined(_WIN32)
        ::_close(fd);
#else
        ::close(fd);
#endif
        std::ifstream dosya(yol, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dosya), {}), onceki + "abc\nf\n");
    }
    fs::remove(yol);
}

TEST(TopluTest, DecimalPoint)
{
    TopluHesap hesap('.');
    std::string s = Hesapla(hesap, "1", {"20", "1000", "", "200"});
    EXPECT_EQ(AlanAt(s, 4), "8.84194128288307");
    EXPECT_EQ(AlanAt(s, 5), "200.00");
    EXPECT_EQ(AlanAt(s, 7), "1000.00");
    EXPECT_EQ(AlanAt(s, 10), "10.48");
    EXPECT_EQ(AlanAt(s, 18), "280");
    EXPECT_EQ(AlanAt(s, 19), "1.75");
    // The assessment is the same text whatever the separator.
    EXPECT_EQ(AlanAt(s, 35), std::string(mesaj::kBantDisiIlk) + "||" + mesaj::kBantDisiUygunVar);

    s = Hesapla(hesap, "1", {"20", "1000,5", "", "200"});
    EXPECT_EQ(AlanAt(s, 34), "'1000,5' is not a valid floating point value.");
}

// In a folder of its own holding one air table, to see which file is read.
class HavaDosyasiTest : public ::testing::Test {
protected:
    void SetUp() override { klasor_.Gir(); }
    testdestegi::GeciciKlasor klasor_{"orva-hesap-toplu-"};
    const fs::path& dizin_ = klasor_.yol();
};

TEST_F(HavaDosyasiTest, TheSeparatorChoosesTheAirTable)
{
    struct Durum {
        char ayirici;
        const char* dosya; // the only table present
        const char* hata;
    } durumlar[] = {
        {',', "havatur.csv", ""},
        {',', "havaen.csv", "File not found."},
        {'.', "havaen.csv", ""},
        {'.', "havatur.csv", "File not found."},
    };
    for (const Durum& d : durumlar) {
        fs::remove_all(dizin_ / "havatur.csv");
        fs::remove_all(dizin_ / "havaen.csv");
        fs::copy_file(fs::path(ORVA_DATA_DIR) / d.dosya, dizin_ / d.dosya);
        TopluHesap hesap(d.ayirici);
        const std::string s = Hesapla(hesap, "1", {"20", "1000", "", "200"});
        EXPECT_EQ(AlanAt(s, 34), d.hata) << d.ayirici << " " << d.dosya;
        EXPECT_EQ(AlanAt(s, 10), *d.hata ? "" : d.ayirici == ',' ? "10,48" : "10.48") << d.dosya;
    }
}

#if defined(__linux__)
// A program that feeds orva-hesap through a pipe, a line at a time, and waits
// for each result before it sends the next: each result comes while the
// input stays open, and an edit of the air table while the input waited
// counts from the next line; the lines of one read share one look at it.
TEST_F(HavaDosyasiTest, LinesFedOneByOneGetTheirResultsAndSeeTheAirTableAsItIsThen)
{
    const fs::path tablo = dizin_ / "havatur.csv";
    fs::copy_file(fs::path(ORVA_DATA_DIR) / "havatur.csv", tablo);
    int girdi[2], cikti[2];
    ASSERT_EQ(::pipe(girdi), 0);
    ASSERT_EQ(::pipe(cikti), 0);
    TopluHesap hesap(',');
    std::ostringstream hatalar;
    int durum = -1;
    std::thread toplu([&] {
        DosyaKaynagi kaynak(girdi[0]);
        DosyaHedefi hedef(cikti[1]);
        durum = Calistir(kaynak, hedef, hatalar, hesap);
        ::close(cikti[1]);
    });

    std::string gelen;
    // Waits for the output's n-th line, at most 30 s: a result kept back
    // until more input comes never arrives.
    auto satirlar = [&](long n) {
        for (;;) {
            if (std::count(gelen.begin(), gelen.end(), '\n') >= n)
                return true;
            pollfd p{cikti[0], POLLIN, 0};
            char tampon[4096];
            if (::poll(&p, 1, 30000) <= 0)
                return false;
            const ssize_t k = ::read(cikti[0], tampon, sizeof tampon);
            if (k <= 0)
                return false;
            gelen.append(tampon, static_cast<std::size_t>(k));
        }
    };
    auto gonder = [&](const std::string& metin) {
        EXPECT_EQ(::write(girdi[1], metin.data(), metin.size()), static_cast<ssize_t>(metin.size()));
    };
    const std::string satir = "1;20;1000;;200\n";
    gonder(satir);
    EXPECT_TRUE(satirlar(2)) << gelen;
    fs::remove(tablo);
    gonder(satir);
    EXPECT_TRUE(satirlar(3)) << gelen;
    fs::copy_file(fs::path(ORVA_DATA_DIR) / "havatur.csv", tablo);
    gonder(satir + satir + satir);
    EXPECT_TRUE(satirlar(6)) << gelen;
    ::close(girdi[1]);
    toplu.join();
    satirlar(7); // to the end of the output
    ::close(girdi[0]);
    ::close(cikti[0]);

    EXPECT_EQ(durum, kDurumTamam);
    EXPECT_EQ(hatalar.str(), "");
    const std::string ornek = std::string(kOrnekSatir) + "\n";
    const std::string yok =
        "1;20;1000;8,84194128288307;200,00;" + std::string(27, ';') + ";File not found.;\n";
    EXPECT_EQ(gelen, std::string(kBaslik) + "\n" + ornek + yok + ornek + ornek + ornek);
    // Three reads brought calculations: three looks at the table.
    EXPECT_EQ(hesap.motor().havaKopyasi().okumaSayisi(), 3);
}
#endif

TEST(SecenekTest, CommandLine)
{
    using Is = Secenekler::Is;
    struct Durum {
        std::vector<std::string> argumanlar;
        Is is;
        std::optional<char> ayirici;
    } durumlar[] = {
        {{}, Is::Hesapla, std::nullopt},
        {{"--ayirici", ","}, Is::Hesapla, ','},
        {{"--ayirici", "."}, Is::Hesapla, '.'},
        {{"--ayirici=,"}, Is::Hesapla, ','},
        {{"--ayirici", ",", "--ayirici", "."}, Is::Hesapla, '.'},
        {{"--eski-kodlar", "--ayirici", "."}, Is::Hesapla, '.'},
        {{"--help"}, Is::Yardim, std::nullopt},
        {{"--ayirici", ",", "-h"}, Is::Yardim, std::nullopt},
        {{"--version"}, Is::Surum, std::nullopt},
        {{"--ayirici", ".", "--version"}, Is::Surum, std::nullopt},
        {{"--version", "--help"}, Is::Surum, std::nullopt},
        {{"-V"}, Is::Hatali, std::nullopt},
        {{"--ayirici"}, Is::Hatali, std::nullopt},
        {{"--ayirici", ";"}, Is::Hatali, std::nullopt},
        {{"--ayirici", ",,"}, Is::Hatali, std::nullopt},
        {{"--ayirici="}, Is::Hatali, std::nullopt},
        {{"--virgul"}, Is::Hatali, std::nullopt},
        {{"girdi.txt"}, Is::Hatali, std::nullopt},
        {{"-"}, Is::Hatali, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        const Secenekler s = SecenekleriCoz(d.argumanlar);
        std::string ad;
        for (const std::string& a : d.argumanlar)
            ad += a + " ";
        EXPECT_EQ(s.is, d.is) << ad;
        if (d.is == Is::Hatali) {
            EXPECT_NE(s.hata, "") << ad;
        } else if (d.is == Is::Hesapla) {
            EXPECT_EQ(s.ayirici, d.ayirici) << ad;
        }
    }
}

TEST(SecenekTest, OldCodesAndTheLocalesSeparator)
{
    EXPECT_EQ(SecenekleriCoz({}).numaralama, Numaralama::Dugme);
    EXPECT_EQ(SecenekleriCoz({"--ayirici", ",", "--eski-kodlar"}).numaralama, Numaralama::Eski);
    // The locale's separator taken whole; anything but ',' and '.' is '.'.
    struct Durum {
        const char* yerel;
        char ayirici;
    } durumlar[] = {
        {",", ','}, {".", '.'}, {"\xD9\xAB", '.'}, {",\xD9\xAB", '.'}, {"", '.'}, {"'", '.'}, {",,", '.'},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(AyiriciSec(d.yerel), d.ayirici) << d.yerel;
}

// A file written for the old codes must not run other products unnoticed:
// the first number whose product changed says so, once; --eski-kodlar reads
// and writes the old codes.
TEST(TopluTest, NumbersFollowTheButtonsAndTheChangeIsSaid)
{
    const std::string girdi = "1;20;1000;;200\n7;20;1000;;200\n\"9\";20;1000;;200\n";
    // The output's line n, 0 the header.
    auto satir = [](const std::string& cikti, int n) {
        std::istringstream akis(cikti);
        std::string s;
        for (int i = 0; i <= n; ++i)
            std::getline(akis, s);
        return s;
    };
    TopluHesap dugme(',');
    const Toplu d = Calistir(girdi, dugme);
    EXPECT_EQ(AlanAt(satir(d.cikti, 2), 1), "7");
    EXPECT_EQ(AlanAt(satir(d.cikti, 2), 10), "11,26"); // DAREROR's PVC multiplier
    EXPECT_EQ(AlanAt(satir(d.cikti, 3), 1), "9");
    EXPECT_EQ(d.hatalar,
              "orva-hesap: line 2: product codes follow the window's buttons: 7 is DAREROR "
              "(RIZODAVAD-EZERI in the old codes); give --eski-kodlar for files written for them\n");
    EXPECT_EQ(d.durum, kDurumTamam);

    TopluHesap eski(',', Numaralama::Eski);
    const Toplu e = Calistir("5;20;1000;;200\n", eski);
    EXPECT_EQ(e.hatalar, "");
    EXPECT_EQ(AlanAt(satir(e.cikti, 1), 1), "5");
    EXPECT_EQ(AlanAt(satir(e.cikti, 1), 10), "11,26");
}

TEST(DilTest, TurkishInATurkishLocaleEnglishOtherwise)
{
    struct Durum {
        const char *lcAll, *lcMessages, *lang;
        Dil dil;
    } durumlar[] = {
        {nullptr, nullptr, "tr_TR.UTF-8", Dil::Turkce},
        {nullptr, nullptr, "tr", Dil::Turkce},
        {"", "tr_TR.utf8", "en_US.UTF-8", Dil::Turkce},
        {"C", nullptr, "tr_TR.UTF-8", Dil::Ingilizce},
        {"en_GB.UTF-8", "tr_TR.UTF-8", nullptr, Dil::Ingilizce},
        {nullptr, nullptr, "tru", Dil::Ingilizce},
        {nullptr, nullptr, nullptr, Dil::Ingilizce},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(DilBul(d.lcAll, d.lcMessages, d.lang), d.dil) << (d.lang ? d.lang : "-");

    // The same batch in Turkish: its messages and the reason in hata.
    DilSec(Dil::Turkce);
    TopluHesap hesap(',');
    const Toplu t = Calistir("x;20;1000;;200\n", hesap);
    DilSec(Dil::Ingilizce);
    EXPECT_EQ(t.hatalar,
              "orva-hesap: satır 1: bilinmeyen ürün \"x\" (1 ile 12 arası bir kod ya da bir ürün adı "
              "verin): x;20;1000;;200\n");
    EXPECT_NE(t.cikti.find(";\"bilinmeyen ürün \"\"x\"\""), std::string::npos) << t.cikti;
}

TEST(TopluTest, ALongRunShowsItsProgressOnlyWhereAsked)
{
    std::string girdi;
    for (int i = 0; i < 600; ++i)
        girdi += "1;20;1000;;\n"; // stops at once: the notice
    for (bool ilerleme : {false, true}) {
        Calistirma ayar;
        ayar.ilerleme = ilerleme;
        ayar.ilerlemeAraligi = std::chrono::milliseconds(0);
        std::istringstream g(girdi);
        std::ostringstream c, h;
        TopluHesap hesap(',');
        EXPECT_EQ(Calistir(g, c, h, hesap, ayar), kDurumTamam);
        // Drawn over itself and blanked at the end, never in the results.
        const std::string beklenen = "\rorva-hesap: 256 lines\rorva-hesap: 512 lines\r"
                                     + std::string(std::string_view("orva-hesap: 512 lines").size(), ' ')
                                     + "\r";
        EXPECT_EQ(h.str(), ilerleme ? beklenen : "");
        const std::string cikti = c.str();
        EXPECT_EQ(std::count(cikti.begin(), cikti.end(), '\n'), 601);
    }
}
