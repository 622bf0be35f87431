// --help and the manual page (docs/man/orva-hesap.1, docs/man/tr/orva-hesap.1)
// are written apart, one as plain text and one in troff, in English and in
// Turkish; they must not drift. In each language both must name the same
// options, the same exit statuses with the same meaning, the same output
// fields at the same positions, the same products and codes, and the same
// files, variables and limits.

#include "tools/toplu/Toplu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace orva::toplu;

namespace {

// What differs between the languages: the page, the headings, the phrases.
struct DilBilgisi {
    Dil dil;
    const char* sayfa;
    const char* secenekler;  // the heading in both
    const char* cikisDurumu; // the heading in both
    const char* cikti;       // --help's heading
    const char* ciktiBicimi; // the page's heading
    std::vector<const char*> ifadeler;
};

const std::vector<DilBilgisi>& Diller()
{
    static const std::vector<DilBilgisi> diller{
        {Dil::Ingilizce,
         ORVA_MAN_DIR "/orva-hesap.1",
         "OPTIONS",
         "EXIT STATUS",
         "OUTPUT",
         "OUTPUT FORMAT",
         {"havatur.csv", "havaen.csv", "lc_all", "lc_numeric", "lang", "65536 bytes", "sigpipe",
          "broken pipe", "141", "exits with 3", "utf-8", "lines beginning with", "--eski-kodlar",
          "lütfen bir sıcaklık değeri giriniz.", "a field cannot hold a line break",
          "row n of the results is row n of the sheet", "the engine's working values carry from line to line",
          "every line starts from a fresh product selection",
          "an edit counts from the next line that arrives after it",
          // One sentence, split across two lines of source.
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
          "a program that sends one line at a time and waits gets each result before it sends "
          "the next",
          // The installed conditions: the fields, the header rule, where the warnings go.
          "its own conditions in a sixth and seventh field", "sikismasiniriuu",
          "a field that is not empty wins over the option", "the header follows the options alone",
          "each such warning is said once on standard error"}},
        {Dil::Turkce,
         ORVA_MAN_DIR "/tr/orva-hesap.1",
         "SEÇENEKLER",
         "ÇIKIŞ DURUMU",
         "ÇIKTI",
         "ÇIKTI BİÇİMİ",
         {"havatur.csv",
          "havaen.csv",
          "lc_all",
          "lc_numeric",
          "lang",
          "65536 bayttan uzun",
          "sigpipe",
          "broken pipe",
          "141",
          "3 ile çıkar",
          "utf-8",
          "ile başlayan satırlar",
          "--eski-kodlar",
          "lütfen bir sıcaklık değeri giriniz.",
          "bir alan satır sonu içeremez",
          "sonuçların n. satırı sayfanın n. satırıdır",
          "motorun çalışma değerleri satırdan satıra taşınır",
          "her satır ise yeni bir ürün seçimiyle başlar",
          "bir değişiklik, ondan sonra gelen satırdan itibaren geçerlidir",
          "bir sonrakini göndermeden önce sonucu alır",
          "kendi koşullarını altıncı ve yedinci alanda verebilir",
          "sikismasiniriuu",
          "boş olmayan alan seçeneğe üstün gelir",
          "yalnız seçeneklere göre belirlenir",
          "her uyarı standart hatada bir kez"}},
    };
    return diller;
}

// The parameter's name in gtest's listings: the page.
void PrintTo(const DilBilgisi& d, std::ostream* os) { *os << d.sayfa; }

// Every test runs in both languages, the help in the language of the page.
class Kilavuz : public ::testing::TestWithParam<DilBilgisi> {
protected:
    void SetUp() override { DilSec(GetParam().dil); }
    void TearDown() override { DilSec(Dil::Ingilizce); }
};

std::string KilavuzMetni(const char* yol)
{
    std::ifstream dosya(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(dosya), {});
}

std::vector<std::string> Satirlar(const std::string& metin)
{
    std::vector<std::string> s;
    std::istringstream girdi(metin);
    for (std::string satir; std::getline(girdi, satir);)
        s.push_back(satir);
    return s;
}

// A heading of --help: a line at the margin whose first word is in capitals
// (a byte above ASCII counts as one, for Ç, İ, Ü).
bool BaslikSatiri(const std::string& satir)
{
    const std::string kelime = satir.substr(0, satir.find(' '));
    return kelime.size() >= 2 && std::all_of(kelime.begin(), kelime.end(), [](char c) {
               return std::isupper(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
           });
}

// The lines of a section: in --help from its heading (a line that starts with
// it) to the next heading; in the page from ".SH NAME" to the next ".SH".
std::vector<std::string> YardimBolumu(const std::string& baslik)
{
    std::vector<std::string> bolum;
    bool icinde = false;
    for (const std::string& satir : Satirlar(metin::Kullanim())) {
        if (BaslikSatiri(satir))
            icinde = satir == baslik || satir.starts_with(baslik + " ");
        else if (icinde)
            bolum.push_back(satir);
    }
    return bolum;
}

std::vector<std::string> KilavuzBolumu(const std::string& sayfa, const std::string& baslik)
{
    std::vector<std::string> bolum;
    bool icinde = false;
    for (const std::string& satir : Satirlar(KilavuzMetni(sayfa.c_str()))) {
        if (satir.starts_with(".SH "))
            icinde = satir == ".SH " + baslik || satir == ".SH \"" + baslik + "\"";
        else if (icinde)
            bolum.push_back(satir);
    }
    return bolum;
}

// Troff's escapes as plain text: \- a hyphen, \(en a dash, fonts dropped.
std::string Duz(std::string s)
{
    s = std::regex_replace(s, std::regex(R"(\\f[BIRP])"), "");
    s = std::regex_replace(s, std::regex(R"(\\-)"), "-");
    s = std::regex_replace(s, std::regex(R"(\\\(en)"), "-");
    return s;
}

// The page as running text: request names dropped, quotes of the font
// requests dropped, escapes resolved, blanks collapsed; lowercase.
std::string DuzMetin(const std::vector<std::string>& satirlar)
{
    std::string metin;
    for (std::string satir : satirlar) {
        if (satir.starts_with(".")) {
            const std::size_t bosluk = satir.find(' ');
            satir = bosluk == std::string::npos ? "" : satir.substr(bosluk + 1);
            satir.erase(std::remove(satir.begin(), satir.end(), '"'), satir.end());
        }
        metin += Duz(satir) + " ";
    }
    return std::regex_replace(metin, std::regex(R"(\s+)"), " ");
}

std::string Kucuk(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::set<std::string> Secenekler(const std::string& metin)
{
    std::set<std::string> s;
    const std::regex secenek(R"((^|[\s,])(--?[a-z][a-z-]*[a-z]|-[a-z]))");
    for (auto it = std::sregex_iterator(metin.begin(), metin.end(), secenek); it != std::sregex_iterator();
         ++it)
        s.insert((*it)[2]);
    return s;
}

// An exit status's meaning: its text up to the first ':', '(' or '.'.
std::string Anlam(const std::string& metin)
{
    std::string s = Kucuk(metin.substr(0, metin.find_first_of(":(.")));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The names in a field's entry: identifiers, what stands in quotes left out.
std::vector<std::string> Adlar(std::string metin)
{
    metin = std::regex_replace(metin, std::regex(R"("[^"]*")"), " ");
    std::vector<std::string> adlar;
    const std::regex ad(R"([A-Za-z][A-Za-z0-9]*)");
    for (auto it = std::sregex_iterator(metin.begin(), metin.end(), ad); it != std::sregex_iterator(); ++it)
        adlar.push_back(it->str());
    return adlar;
}

TEST_P(Kilavuz, AyniSecenekler)
{
    const DilBilgisi& d = GetParam();
    ASSERT_FALSE(KilavuzMetni(d.sayfa).empty()) << d.sayfa;
    std::string yardim;
    for (const std::string& s : YardimBolumu(d.secenekler))
        yardim += s + "\n";
    const std::set<std::string> beklenen{"--ayirici", "--eski-kodlar", "--help",   "-h",
                                         "--rakim",   "--sikisma",     "--version"};
    EXPECT_EQ(Secenekler(yardim), beklenen);
    EXPECT_EQ(Secenekler(DuzMetin(KilavuzBolumu(d.sayfa, d.secenekler))), beklenen);
}

TEST_P(Kilavuz, AyniCikisDurumlari)
{
    const DilBilgisi& d = GetParam();
    std::map<int, std::string> yardim, kilavuz;
    const std::regex durum(R"(^  (\d)  (.*)$)");
    std::smatch m;
    for (const std::string& s : YardimBolumu(d.cikisDurumu))
        if (std::regex_match(s, m, durum))
            yardim[std::stoi(m[1])] = Anlam(m[2]);
    // .TP, then ".B n", then the first line of its meaning.
    const std::vector<std::string> bolum = KilavuzBolumu(d.sayfa, d.cikisDurumu);
    for (std::size_t i = 0; i + 2 < bolum.size(); ++i)
        if (bolum[i] == ".TP" && std::regex_match(bolum[i + 1], m, std::regex(R"(^\.B (\d)$)")))
            kilavuz[std::stoi(m[1])] = Anlam(Duz(bolum[i + 2]));
    EXPECT_EQ(yardim.size(), 4u);
    EXPECT_EQ(yardim, kilavuz);
}

TEST_P(Kilavuz, AyniAlanlarAyniYerlerde)
{
    const DilBilgisi& d = GetParam();
    // "  6-14   Te1..Te8;te9 theoretical column" in --help.
    std::map<std::string, std::vector<std::string>> yardim, kilavuz;
    const std::regex satir(R"(^  (\d+(-\d+)?)\s+(\S+)(\s.*)?$)");
    std::smatch m;
    for (const std::string& s : YardimBolumu(d.cikti))
        if (std::regex_match(s, m, satir))
            yardim[m[1]] = Adlar(m[3]);
    // .TP, the position (2\(en5), then ".B name" or ".BR a ", " b ...".
    const std::vector<std::string> bolum = KilavuzBolumu(d.sayfa, d.ciktiBicimi);
    for (std::size_t i = 0; i + 2 < bolum.size(); ++i) {
        if (!bolum[i].starts_with(".TP"))
            continue;
        const std::string yer = Duz(bolum[i + 1]);
        if (std::regex_match(yer, std::regex(R"(\d+(-\d+)?)")) && bolum[i + 2].starts_with(".B"))
            kilavuz[yer] = Adlar(bolum[i + 2].substr(bolum[i + 2].find(' ')));
    }
    EXPECT_EQ(yardim.size(), 8u);
    EXPECT_EQ(yardim, kilavuz);
    EXPECT_EQ(kilavuz.at("35"), std::vector<std::string>{"Sonuc"});
}

TEST_P(Kilavuz, AyniDosyalarDegiskenlerSinirlarVeUrunler)
{
    const DilBilgisi& d = GetParam();
    const std::string yardim = Kucuk(std::regex_replace(metin::Kullanim(), std::regex(R"(\s+)"), " "));
    const std::string kilavuz = Kucuk(DuzMetin(Satirlar(KilavuzMetni(d.sayfa))));
    std::vector<std::string> ifadeler(d.ifadeler.begin(), d.ifadeler.end());
    // Every product with its code, by the buttons and the old one: "7 dareror 5".
    for (const orva::Urun& u : orva::UrunTablosu)
        ifadeler.push_back(Kucuk(std::to_string(UrunNumarasi(u, Numaralama::Dugme)) + " "
                                 + std::string(orva::SagBosluksuz(u.Ad)) + " "
                                 + std::to_string(UrunNumarasi(u, Numaralama::Eski))));
    for (const std::string& ifade : ifadeler) {
        EXPECT_NE(yardim.find(ifade), std::string::npos) << "--help lacks: " << ifade;
        EXPECT_NE(kilavuz.find(ifade), std::string::npos) << d.sayfa << " lacks: " << ifade;
    }
}

INSTANTIATE_TEST_SUITE_P(IkiDil, Kilavuz, ::testing::ValuesIn(Diller()),
                         [](const ::testing::TestParamInfo<DilBilgisi>& i) {
                             return i.param.dil == Dil::Turkce ? std::string("Turkce")
                                                               : std::string("Ingilizce");
                         });

} // namespace
