// orva-hesap's pieces on string streams: reading the lines, running them in
// one engine, and the result line. Runs in build/bin, beside the real air
// tables; the figures of the worked example were checked by hand against an
// interpolation of data/havatur.csv done apart from the engine.

#include "Mesajlar.h"
#include "Toplu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <random>
#include <sstream>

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
    "Girilen değerlere göre hesaplanan basınç kaybı değerinin ; ASHRAE Handbook, Fundementals "
    "Volume, 1985 'e göre  0,6 - 2,0 Pa/m arasında olması gerekmektedir.||"
    "Lütfen girdiğiniz değerleri kontrol ediniz veya Uygun Alt Değer ve Uygun Üst Değer arasında "
    "bir çap seçiniz.";

// A result line split into its 35 fields: the first 34 ';' separate, the
// rest belongs to the memo.
std::vector<std::string> Alanlar(const std::string& satir)
{
    std::vector<std::string> a;
    std::size_t bas = 0;
    while (a.size() < kCiktiAlanSayisi - 1) {
        const std::size_t son = satir.find(';', bas);
        if (son == std::string::npos)
            break;
        a.push_back(satir.substr(bas, son - bas));
        bas = son + 1;
    }
    a.push_back(satir.substr(bas));
    return a;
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

std::string Hesapla(TopluHesap& hesap, const char* urun, Girdiler girdiler)
{
    return hesap.Hesapla(*UrunBul(urun), girdiler);
}

} // namespace

TEST(UrunBulTest, ByCodeOrByNameElseNothing)
{
    struct Durum {
        const char* metin;
        int kod; // 0: no product
    } durumlar[] = {
        {"1", 1},
        {"12", 12},
        {"5", 5},
        {"01", 1},
        {"7  ", 7},
        {"zedazir", 1},
        {"DAREROR", 5},
        {"dareror   ", 5},
        {"VoVoReZi", 12},
        {"zirovIZ-ezov", 10},
        {"13", 0},
        {"0", 0},
        {"x", 0},
        {"", 0},
        {" 1", 0},
        {"-1", 0},
        {"+1", 0},
        {"1.0", 0},
        {" zedazir", 0},
        {"ZEDAZIR.70", 0},
        {"99999999999999999999", 0},
    };
    for (const Durum& d : durumlar) {
        const Urun* u = UrunBul(d.metin);
        EXPECT_EQ(u ? u->UrunKodu : 0, d.kod) << '"' << d.metin << '"';
    }
}

TEST(SatirCozTest, SkippedLinesBadLinesAndTheFieldsAsTyped)
{
    for (const char* atla : {"", "\r", "#", "# 1;20;1000;;200", "#1;20;1000;;200\r"})
        EXPECT_EQ(SatirCoz(atla).tur, Satir::Tur::Atla) << '"' << atla << '"';

    struct Hatali {
        const char* satir;
        const char* hata;
    } hatalilar[] = {
        {"1;20;1000;200", "expected 5 fields product;T;Q;V;D, found 4"},
        {"1;20;1000;;200;", "expected 5 fields product;T;Q;V;D, found 6"},
        {"1", "expected 5 fields product;T;Q;V;D, found 1"},
        {" ", "expected 5 fields product;T;Q;V;D, found 1"},
        {" #1;20;1000;;200", "unknown product \" #1\" (give a code 1 to 12 or a product name)"},
        {"13;20;1000;;200", "unknown product \"13\" (give a code 1 to 12 or a product name)"},
        {";20;1000;;200\r", "unknown product \"\" (give a code 1 to 12 or a product name)"},
    };
    for (const Hatali& h : hatalilar) {
        const Satir s = SatirCoz(h.satir);
        EXPECT_EQ(s.tur, Satir::Tur::Hatali) << h.satir;
        EXPECT_EQ(s.hata, h.hata);
    }

    // Texts go to the fields untouched, blanks included; only the CR goes.
    const Satir s = SatirCoz("dareror ; 20;1000,0;;200 \r");
    ASSERT_EQ(s.tur, Satir::Tur::Hesap);
    EXPECT_EQ(s.urun->UrunKodu, 5);
    EXPECT_EQ(s.girdiler, (Girdiler{" 20", "1000,0", "", "200 "}));
    EXPECT_EQ(s.metin, "dareror ; 20;1000,0;;200 ");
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
    const long double kayip = hesap.Motor().Kayit().BasincKaybi;
    const long double hiz = hesap.Motor().Kayit().Hiz; // last candidate of the searches
    EXPECT_NEAR(static_cast<double>(kayip), 10.4827699045575, 1e-9);

    // A run that stops: the former results are gone with the selection ...
    std::string s = Hesapla(hesap, "1", {"20", "", "", ""});
    EXPECT_EQ(AlanAt(s, 33), mesaj::kEnAzIkiDeger);
    EXPECT_TRUE(HucrelerBos(s));
    EXPECT_EQ(AlanAt(s, 35), "");
    // ... but the working record is the engine's, and stays.
    EXPECT_EQ(hesap.Motor().Kayit().BasincKaybi, kayip);
    EXPECT_EQ(hesap.Motor().Kayit().Hiz, hiz);

    // The airflow completed before the stop stays in its field and in the record.
    s = Hesapla(hesap, "1", {"20", "", "5", "-200"});
    EXPECT_EQ(AlanAt(s, 3), "565,486677646163");
    EXPECT_EQ(AlanAt(s, 33), mesaj::kSifirdanBuyuk);
    EXPECT_NEAR(static_cast<double>(hesap.Motor().Kayit().Debi), 565.486677646163, 1e-9);
    EXPECT_EQ(hesap.Motor().Kayit().BasincKaybi, kayip);
    EXPECT_TRUE(hesap.Motor().HizGirildi() && !hesap.Motor().DebiGirildi() && hesap.Motor().CapGirildi());

    // The product of each line is selected: PVC multiplier 1.074, and the short
    // series (82..203 mm) of RIZODAVAD-EZERI, where nothing is in band.
    s = Hesapla(hesap, "DAREROR", {"20", "1000", "", "200"});
    EXPECT_EQ(AlanAt(s, 1), "5");
    EXPECT_EQ(AlanAt(s, 10), "11,26");
    s = Hesapla(hesap, "7", {"20", "1000", "", "200"});
    EXPECT_EQ(AlanAt(s, 1), "7");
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
        {"1", {"", "1000", "5", ""}, ";1000;5;265,96", SicaklikMesaji(1), ""},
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
                             "ZEDAZIR  ;20;1000;;200",
                             hesap);
    EXPECT_EQ(t.cikti, std::string(kBaslik) + "\n" + kOrnekSatir + "\n" + kOrnekSatir + "\n");
    EXPECT_EQ(t.hatalar,
              "orva-hesap: line 4: unknown product \"13\" (give a code 1 to 12 or a product name): "
              "13;20;1000;;200\n"
              "orva-hesap: line 5: expected 5 fields product;T;Q;V;D, found 4: 1;20;1000;200\n"
              "orva-hesap: line 6: unknown product \"x\" (give a code 1 to 12 or a product name): "
              "x;20;1000;;200\n");
    EXPECT_EQ(t.durum, 1);

    // A NUL in a bad line is shown, not sent raw.
    const Toplu nul = Calistir(std::string("x\0y;20;1000;;200\n", 17), hesap);
    EXPECT_EQ(nul.hatalar, "orva-hesap: line 1: unknown product \"x\\0y\" (give a code 1 to 12 or a product "
                           "name): x\\0y;20;1000;;200\n");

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
            TopluHesap hesap(',');
            const Toplu t = Calistir(iyi + "\n" + d.satir + son, hesap);
            const int hesaplar = 1 + (son.empty() ? 0 : 1) + (d.hata.empty() ? 1 : 0);
            std::string beklenen = std::string(kBaslik) + "\n";
            for (int i = 0; i < hesaplar; ++i)
                beklenen += std::string(kOrnekSatir) + "\n";
            EXPECT_EQ(t.cikti, beklenen) << d.ad;
            EXPECT_EQ(t.hatalar, d.hata) << d.ad;
            EXPECT_EQ(t.durum, d.hata.empty() ? kDurumTamam : kDurumHataliSatir) << d.ad;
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

// Takes `kalan` bytes, then refuses everything, as a full disk or a closed
// pipe does.
class DolanCikti : public std::streambuf {
public:
    explicit DolanCikti(std::size_t kalan) : kalan_(kalan) {}
    std::string yazilan;

protected:
    int_type overflow(int_type c) override
    {
        if (kalan_ == 0 || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        --kalan_;
        yazilan.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t kalan_;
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

TEST(TopluTest, OutputThatCannotBeWrittenStopsTheBatchAtOnce)
{
    const std::string baslik = std::string(kBaslik) + "\n";
    const std::string satir = std::string(kOrnekSatir) + "\n";
    struct Durum {
        std::size_t kalan;      // bytes the output takes
        std::size_t hesaplanan; // lines the batch may have computed
    } durumlar[] = {
        {0, 0},
        {baslik.size() + 10, 1},
        {baslik.size() + satir.size() + 10, 2},
    };
    for (const Durum& d : durumlar) {
        std::istringstream girdi("1;20;1000;;200\n1;20;1000;;200\n1;20;1000;;200\n1;20;1000;;200\n");
        DolanCikti tampon(d.kalan);
        std::ostream cikti(&tampon);
        std::ostringstream hatalar;
        TopluHesap hesap(',');
        EXPECT_EQ(Calistir(girdi, cikti, hatalar, hesap), kDurumGirdiCikti) << d.kalan;
        EXPECT_EQ(hatalar.str(), "orva-hesap: cannot write the results\n") << d.kalan;
        // Not one line more was read than the one whose result failed.
        std::string kalan(std::istreambuf_iterator<char>(girdi), {});
        EXPECT_EQ(kalan.size(), (4 - d.hesaplanan) * 15) << d.kalan;
    }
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
    void SetUp() override
    {
        eskiDizin_ = fs::current_path();
        dizin_ = fs::temp_directory_path() / ("orva-hesap-toplu-" + std::to_string(std::random_device{}()));
        fs::create_directories(dizin_);
        fs::current_path(dizin_);
    }
    void TearDown() override
    {
        fs::current_path(eskiDizin_);
        fs::remove_all(dizin_);
    }
    fs::path eskiDizin_, dizin_;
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
