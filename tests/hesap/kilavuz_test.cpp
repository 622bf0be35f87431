// --help and the manual page (docs/man/orva-hesap.1) are written apart, one as
// plain text and one in troff; they must not drift. Both must name the same
// options, the same exit statuses with the same meaning, the same output
// fields at the same positions, and the same files, variables and limits.

#include "tools/hesap/Toplu.h"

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

std::string Kilavuz()
{
    std::ifstream dosya(ORVA_MAN_DIR "/orva-hesap.1", std::ios::binary);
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

// The lines of a section: in --help from its heading (a line that starts with
// it) to the next line in capitals at the margin; in the page from ".SH NAME"
// to the next ".SH".
std::vector<std::string> YardimBolumu(const std::string& baslik)
{
    std::vector<std::string> bolum;
    bool icinde = false;
    for (const std::string& satir : Satirlar(kKullanim)) {
        const bool baslikSatiri = !satir.empty() && std::isupper(static_cast<unsigned char>(satir[0]));
        if (baslikSatiri)
            icinde = satir.starts_with(baslik);
        else if (icinde)
            bolum.push_back(satir);
    }
    return bolum;
}

std::vector<std::string> KilavuzBolumu(const std::string& baslik)
{
    std::vector<std::string> bolum;
    bool icinde = false;
    for (const std::string& satir : Satirlar(Kilavuz())) {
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
    const std::regex secenek(R"((^|[\s,])(--?[a-z]+))");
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

TEST(Kilavuz, AyniSecenekler)
{
    ASSERT_FALSE(Kilavuz().empty()) << ORVA_MAN_DIR "/orva-hesap.1";
    std::string yardim;
    for (const std::string& s : YardimBolumu("OPTIONS"))
        yardim += s + "\n";
    const std::set<std::string> beklenen{"--ayirici", "--help", "-h", "--version"};
    EXPECT_EQ(Secenekler(yardim), beklenen);
    EXPECT_EQ(Secenekler(DuzMetin(KilavuzBolumu("OPTIONS"))), beklenen);
}

TEST(Kilavuz, AyniCikisDurumlari)
{
    std::map<int, std::string> yardim, kilavuz;
    const std::regex durum(R"(^  (\d)  (.*)$)");
    std::smatch m;
    for (const std::string& s : YardimBolumu("EXIT STATUS"))
        if (std::regex_match(s, m, durum))
            yardim[std::stoi(m[1])] = Anlam(m[2]);
    // .TP, then ".B n", then the first line of its meaning.
    const std::vector<std::string> bolum = KilavuzBolumu("EXIT STATUS");
    for (std::size_t i = 0; i + 2 < bolum.size(); ++i)
        if (bolum[i] == ".TP" && std::regex_match(bolum[i + 1], m, std::regex(R"(^\.B (\d)$)")))
            kilavuz[std::stoi(m[1])] = Anlam(Duz(bolum[i + 2]));
    EXPECT_EQ(yardim.size(), 4u);
    EXPECT_EQ(yardim, kilavuz);
}

TEST(Kilavuz, AyniAlanlarAyniYerlerde)
{
    // "  6-14   Te1..Te8;te9 theoretical column" in --help.
    std::map<std::string, std::vector<std::string>> yardim, kilavuz;
    const std::regex satir(R"(^  (\d+(-\d+)?)\s+(\S+)(\s.*)?$)");
    std::smatch m;
    for (const std::string& s : YardimBolumu("OUTPUT"))
        if (std::regex_match(s, m, satir))
            yardim[m[1]] = Adlar(m[3]);
    // .TP, the position (2\(en5), then ".B name" or ".BR a ", " b ...".
    const std::vector<std::string> bolum = KilavuzBolumu("OUTPUT FORMAT");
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

TEST(Kilavuz, AyniDosyalarDegiskenlerVeSinirlar)
{
    const std::string yardim = Kucuk(std::regex_replace(kKullanim, std::regex(R"(\s+)"), " "));
    const std::string kilavuz = Kucuk(DuzMetin(Satirlar(Kilavuz())));
    for (const char* ifade :
         {"havatur.csv", "havaen.csv", "lc_all", "lc_numeric", "lang", "65536 bytes", "sigpipe",
          "broken pipe", "141", "exits with 3", "utf-8", "lines beginning with",
          "the engine's working values carry from line to line",
          "every line starts from a fresh product selection",
          "an edit counts from the next line that arrives after it",
          // One sentence, split across two lines of source.
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
          "a program that sends one line at a time and waits gets each result before it sends "
          "the next"}) {
        EXPECT_NE(yardim.find(ifade), std::string::npos) << "--help lacks: " << ifade;
        EXPECT_NE(kilavuz.find(ifade), std::string::npos) << "orva-hesap.1 lacks: " << ifade;
    }
}

} // namespace
