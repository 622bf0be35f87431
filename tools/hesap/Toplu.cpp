#include "tools/hesap/Toplu.h"

#include "engine/Hata.h"
#include "engine/Urunler.h"
#include "tools/hesap/Tani.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <exception>

namespace orva::toplu {

namespace {

bool Rakamlar(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string Birlestir(const std::vector<std::string>& satirlar, char ara)
{
    std::string s;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            s.push_back(ara);
        s += satirlar[i];
    }
    return s;
}

} // namespace

const Urun* UrunBul(std::string_view metin)
{
    const std::string_view kod = SagBosluksuz(metin);
    if (Rakamlar(kod)) {
        int deger = 0;
        const auto [son, hata] = std::from_chars(kod.data(), kod.data() + kod.size(), deger);
        if (hata != std::errc() || son != kod.data() + kod.size())
            return nullptr;
        return UrunByKod(deger);
    }
    return UrunByAd(metin);
}

Satir SatirCoz(std::string_view satir)
{
    if (!satir.empty() && satir.back() == '\r')
        satir.remove_suffix(1);
    Satir s;
    s.metin = std::string(satir);
    if (satir.empty() || satir.front() == '#')
        return s;

    const auto ayiricilar = static_cast<std::size_t>(std::count(satir.begin(), satir.end(), ';'));
    if (ayiricilar + 1 != kGirdiAlanSayisi) {
        s.tur = Satir::Tur::Hatali;
        s.hata = "expected 5 fields product;T;Q;V;D, found " + std::to_string(ayiricilar + 1);
        return s;
    }
    std::vector<std::string_view> alanlar;
    for (std::size_t bas = 0;;) {
        const std::size_t son = satir.find(';', bas);
        alanlar.push_back(satir.substr(bas, son == std::string_view::npos ? son : son - bas));
        if (son == std::string_view::npos)
            break;
        bas = son + 1;
    }
    s.urun = UrunBul(alanlar[0]);
    if (!s.urun) {
        s.tur = Satir::Tur::Hatali;
        s.hata = "unknown product \"" + Gorunur(alanlar[0]) + "\" (give a code 1 to 12 or a product name)";
        return s;
    }
    s.tur = Satir::Tur::Hesap;
    for (std::size_t i = 0; i < s.girdiler.size(); ++i)
        s.girdiler[i] = std::string(alanlar[i + 1]);
    return s;
}

std::string BaslikSatiri()
{
    std::string s = "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi";
    for (const char* ad : kHucreAdlari)
        s.append(";").append(ad);
    return s + ";bildirim;hata;Sonuc";
}

std::string SonucSatiri(int urunKodu, const Gorunum& gorunum, const std::string& bildirim,
                        const std::string& hata)
{
    std::string s = std::to_string(urunKodu);
    for (const std::string& alan : gorunum.alanlar)
        s.append(";").append(alan);
    for (const std::string& hucre : gorunum.hucreler)
        s.append(";").append(hucre);
    s.append(";").append(bildirim);
    s.append(";").append(hata);
    // Last, since the assessment lines themselves hold a ';'.
    s.append(";").append(Birlestir(gorunum.sonuc, '|'));
    return s;
}

TopluHesap::TopluHesap(char ayirici) : ayirici_(ayirici) { motor_.Baslat(ayirici); }

std::string TopluHesap::Hesapla(const Urun& urun, const Girdiler& girdiler)
{
    // The product's button (which clears the window), the four texts typed,
    // HESAPLA: the window as it shows the run's value.
    motor_.UrunSec(urun);
    Gorunum gorunum;
    gorunum.Uygula(HesapMotoru::sil());
    gorunum.alanlar = girdiler;
    const HesapSonucu sonuc = motor_.Hesapla(girdiler, ayirici_);
    gorunum.Uygula(sonuc);
    // An error is what the general error display would show.
    const std::string hata = sonuc.hata ? GenelHataMetni(sonuc.hataMetni()) : std::string();
    return SonucSatiri(urun.UrunKodu, gorunum, sonuc.bildirim.value_or(""), hata);
}

Secenekler SecenekleriCoz(const std::vector<std::string>& argumanlar)
{
    Secenekler s;
    auto hatali = [&s](std::string neden) {
        s.is = Secenekler::Is::Hatali;
        s.hata = std::move(neden);
        return s;
    };
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& a = argumanlar[i];
        if (a == "--help" || a == "-h") {
            s.is = Secenekler::Is::Yardim;
            return s;
        }
        if (a == "--version") {
            s.is = Secenekler::Is::Surum;
            return s;
        }
        std::string deger;
        if (a == "--ayirici") {
            if (i + 1 == argumanlar.size())
                return hatali("--ayirici needs a value: , or .");
            deger = argumanlar[++i];
        } else if (a.starts_with("--ayirici=")) {
            deger = a.substr(10);
        } else {
            return hatali("unknown option or argument '" + a + "'");
        }
        if (deger != "," && deger != ".")
            return hatali("--ayirici takes , or . (not '" + deger + "')");
        s.ayirici = deger[0];
    }
    return s;
}

const char* const kSurum = ORVA_SURUM;

const char* const kKisaKullanim = "Usage: orva-hesap [--ayirici , | --ayirici .] < calculations > results\n"
                                  "Try 'orva-hesap --help' for more information.\n";

const char* const kKullanim =
    R"(Usage: orva-hesap [--ayirici , | --ayirici .] < calculations > results

Friction pressure loss of air in ORVA flexible ducts, for many ducts at once.
Each input line is one calculation, done exactly as in the calculator window:
the product's button is clicked, the four fields are typed, HESAPLA is pressed.

INPUT (standard input), one calculation per line, fields separated by ';':

    product;T;Q;V;D

  product  a product code 1 to 12 or a product name (ZEDAZIR, DAREROR, ...);
           case and trailing blanks are ignored
  T        air temperature, deg C, a whole number
  Q        airflow, m3/h
  V        air velocity, m/s
  D        duct diameter, mm

  T, Q, V and D are texts as typed into the window's fields, numbers written
  with the decimal separator in use; an empty field is an empty input. Give T
  and two of Q, V and D (with Q and V given, D is computed from them).
  Empty lines and lines beginning with '#' are skipped. A CR at the end of a
  line (Windows files) is removed. Texts are UTF-8.

OUTPUT (standard output): a header line, then one line per calculation,
fields separated by ';':

  1      kod          the product code
  2-5    Sicaklik;HavaDebisi;HavaHizi;KanalCapi
                      the four fields after the run (a missing Q or V
                      completed, D recomputed)
  6-14   Te1..Te8;te9 theoretical column
  15-23  Ua1..Ua8;ua9 suitable lower diameter
  24-32  Uu1..Uu9     suitable upper diameter
                      rows of each column: T, Q, V, D, loss per metre (Pa/m),
                      90 deg elbow, 45 deg elbow, S piece, U piece (Pa);
                      an empty cell has no value
  33     bildirim     the notice the window would show (why the run
                      stopped), or empty
  34     hata         the error the window would show (a text that is not a
                      number, a missing air table, an arithmetic fault), or
                      empty
  35     Sonuc        the assessment lines joined by '|'. Always the last
                      field: it contains ';' itself.

  The batch behaves as one window kept open: the engine's working values
  carry from line to line, while every line starts from a fresh product
  selection (Q, V, D and the results cleared, T set to 20, then the line's
  texts typed in).

OPTIONS

  --ayirici ,   decimal comma: numbers are read and written as 8,84 and the
                air table havatur.csv is used
  --ayirici .   decimal point: 8.84, and the air table havaen.csv
                Without this option the decimal separator of the locale is
                used (LC_ALL, LC_NUMERIC, LANG).
  -h, --help    show this text
  --version     show the program's version

The air table (havatur.csv for a decimal comma, havaen.csv otherwise) is read
from the current directory, as the calculator does: run the program in the
folder that holds it. It is looked at again each time new input has been
read, so an edit counts from the next line that arrives after it.

The results are written in blocks of whole lines, and always before the
program waits for more input: a program that sends one line at a time and
waits gets each result before it sends the next.

EXIT STATUS

  0  every line was run
  1  some line was bad: an unknown product, not 5 fields, or longer than
     65536 bytes. Each bad line is reported on standard error with its line
     number and text (control characters written out, as \0 or \x1B), and
     gets no output line; the other lines still run.
  2  wrong command line
  3  the input could not be read or the results could not be written (a
     directory as input, a full disk, a file grown to its size limit). Said
     on standard error; the batch stops there, the results written before it
     stand. The output holds whole lines only: when a result line could not
     be written whole to a file, the part written is cut off again, so the
     file ends with the last whole line.

  An error or a notice of the calculation itself is a result (fields 33 and
  34), not a bad line.

  When the program reading the results goes away (| head -1, a closed
  pipe), orva-hesap ends at its next write, silently, by the signal SIGPIPE,
  as other filters do (status 141 in the shell). Where SIGPIPE is ignored it
  says "Broken pipe" and exits with 3.

GLOSSARY

  kod         product code            Sicaklik    temperature
  HavaDebisi  airflow                 HavaHizi    air velocity
  KanalCapi   duct diameter           bildirim    notice
  hata        error                   Sonuc       assessment
  ayirici     decimal separator
  Te          teorik: theoretical
  Ua, Uu      uygun alt, uygun üst: suitable lower, suitable upper

EXAMPLE

  $ echo '1;20;1000;;200' | orva-hesap --ayirici ,
  ZEDAZIR at 20 deg C, 1000 m3/h through 200 mm: HavaHizi 8,84194128288307,
  KanalCapi 200,00, a loss of 10,48 Pa/m (Te5), suitable diameters 280 mm
  (1,75 Pa/m) and 315 mm (0,94 Pa/m).
)";

} // namespace orva::toplu
