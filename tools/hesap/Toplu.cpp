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

bool Bosluk(char c) { return c == ' ' || c == '\t'; }

std::string_view Kirp(std::string_view s)
{
    while (!s.empty() && Bosluk(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Bosluk(s.back()))
        s.remove_suffix(1);
    return s;
}

// A name as it is compared: ASCII letters in capitals, and the four Turkish
// and English i's (i, I, dotted İ, dotless ı) as one, so that a name typed by
// either language's rules matches. Product names are ASCII capitals, hyphens
// and digits; anything else is kept as it is and so matches nothing.
std::string Katla(std::string_view s)
{
    std::string k;
    k.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= 'a' && c <= 'z') {
            k.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if (s.substr(i).starts_with("\xC4\xB0") || s.substr(i).starts_with("\xC4\xB1")) {
            k.push_back('I'); // U+0130, U+0131
            ++i;
        } else {
            k.push_back(c);
        }
    }
    return k;
}

bool Rakam(char c) { return c >= '0' && c <= '9'; }

// A field that could be a number or a code: a digit first, or a sign or
// separator and then a digit, blanks before it aside.
bool SayiGibi(std::string_view alan)
{
    alan = Kirp(alan);
    if (!alan.empty()
        && (alan.front() == '-' || alan.front() == '+' || alan.front() == ',' || alan.front() == '.'))
        alan.remove_prefix(1);
    return !alan.empty() && Rakam(alan.front());
}

bool DenetimVar(std::string_view alan)
{
    return std::any_of(alan.begin(), alan.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A row that names the columns: no product in front, and nothing that looks
// like a number in any field ("Q (m3/h)" is a name, "20" is not). A control
// character is no part of a name: a line of UTF-16 text is not taken for
// one and skipped unseen.
bool BaslikGibi(const std::vector<std::string>& alanlar, Numaralama numaralama)
{
    return !alanlar.empty() && !UrunBul(alanlar[0], numaralama)
           && std::none_of(alanlar.begin(), alanlar.end(),
                           [](const std::string& a) { return SayiGibi(a) || DenetimVar(a); });
}

} // namespace

int UrunNumarasi(const Urun& urun, Numaralama numaralama)
{
    if (numaralama == Numaralama::Eski)
        return urun.UrunKodu;
    return static_cast<int>(&urun - UrunTablosu.data()) + 1;
}

const Urun* UrunBul(std::string_view metin, Numaralama numaralama)
{
    const std::string_view ad = Kirp(metin);
    if (Rakamlar(ad)) {
        int deger = 0;
        const auto [son, hata] = std::from_chars(ad.data(), ad.data() + ad.size(), deger);
        if (hata != std::errc() || son != ad.data() + ad.size())
            return nullptr;
        if (numaralama == Numaralama::Eski)
            return UrunByKod(deger);
        return deger >= 1 && deger <= kUrunSayisi ? &UrunTablosu[static_cast<std::size_t>(deger - 1)]
                                                  : nullptr;
    }
    const std::string aranan = Katla(ad);
    for (const Urun& u : UrunTablosu)
        if (SagBosluksuz(u.Ad) == aranan)
            return &u;
    return nullptr;
}

bool AlanlaraBol(std::string_view kayit, std::vector<std::string>& alanlar, std::string& hata)
{
    alanlar.clear();
    std::size_t i = 0;
    for (;;) {
        std::string alan;
        if (i < kayit.size() && kayit[i] == '"') {
            for (++i;; ++i) {
                if (i == kayit.size()) {
                    hata = metin::TirnakKapanmadi();
                    return false;
                }
                if (kayit[i] != '"') {
                    alan.push_back(kayit[i]);
                } else if (i + 1 < kayit.size() && kayit[i + 1] == '"') {
                    alan.push_back('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
            if (i < kayit.size() && kayit[i] != ';') {
                hata = metin::TirnakSonrasi();
                return false;
            }
        } else {
            // Unquoted: up to the next ';'; a quote inside is kept as it is.
            const std::size_t son = std::min(kayit.find(';', i), kayit.size());
            alan.assign(kayit.substr(i, son - i));
            i = son;
        }
        alanlar.push_back(std::move(alan));
        if (i == kayit.size())
            return true;
        ++i; // the ';'
    }
}

void AlanYaz(std::string& satir, std::string_view alan)
{
    if (alan.find_first_of(";\"\r\n") == std::string_view::npos) {
        satir.append(alan);
        return;
    }
    satir.push_back('"');
    for (char c : alan) {
        if (c == '"')
            satir.push_back('"');
        satir.push_back(c);
    }
    satir.push_back('"');
}

Satir SatirCoz(std::string_view satir, Numaralama numaralama)
{
    if (!satir.empty() && satir.back() == '\r')
        satir.remove_suffix(1);
    Satir s;
    s.metin = std::string(satir);
    if (satir.empty() || satir.front() == '#')
        return s;

    std::vector<std::string> alanlar;
    std::string neden;
    if (!AlanlaraBol(satir, alanlar, neden)) {
        s.tur = Satir::Tur::Hatali;
        s.hata = neden;
        return s;
    }
    if (alanlar.size() != kGirdiAlanSayisi) {
        s.tur = Satir::Tur::Hatali;
        s.hata = metin::AlanSayisi(alanlar.size());
        s.baslikOlabilir = BaslikGibi(alanlar, numaralama);
        return s;
    }
    for (std::size_t i = 0; i < s.girdiler.size(); ++i)
        s.girdiler[i] = alanlar[i + 1];
    s.urun = UrunBul(alanlar[0], numaralama);
    if (!s.urun) {
        s.tur = Satir::Tur::Hatali;
        s.hata = metin::BilinmeyenUrun(Gorunur(alanlar[0]));
        s.baslikOlabilir = BaslikGibi(alanlar, numaralama);
        return s;
    }
    s.tur = Satir::Tur::Hesap;
    if (numaralama == Numaralama::Dugme && Rakamlar(Kirp(alanlar[0]))) {
        const Urun* eski = UrunBul(alanlar[0], Numaralama::Eski);
        s.kodAnlamiDegisti = eski != s.urun;
    }
    return s;
}

std::string BaslikSatiri()
{
    std::string s = "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi";
    for (const char* ad : kHucreAdlari)
        s.append(";").append(ad);
    return s + ";bildirim;hata;Sonuc";
}

std::string SonucSatiri(std::string_view kod, const Gorunum& gorunum, const std::string& bildirim,
                        const std::string& hata)
{
    std::string s(kod);
    for (const std::string& alan : gorunum.alanlar) {
        s.push_back(';');
        AlanYaz(s, alan);
    }
    for (const std::string& hucre : gorunum.hucreler) {
        s.push_back(';');
        AlanYaz(s, hucre);
    }
    s.push_back(';');
    AlanYaz(s, bildirim);
    s.push_back(';');
    AlanYaz(s, hata);
    s.push_back(';');
    AlanYaz(s, Birlestir(gorunum.sonuc, '|'));
    return s;
}

std::string HataliSonucSatiri(const Satir& satir)
{
    Gorunum gorunum;
    gorunum.alanlar = satir.girdiler;
    return SonucSatiri("", gorunum, "", satir.hata);
}

TopluHesap::TopluHesap(char ayirici, Numaralama numaralama) : ayirici_(ayirici), numaralama_(numaralama)
{
    motor_.Baslat(ayirici);
}

std::string TopluHesap::Hesapla(const Urun& urun, const Girdiler& girdiler)
{
    // The product's button (which clears the window), the four texts typed,
    // HESAPLA: the window as it shows the run's value.
    motor_.UrunSec(urun);
    Gorunum gorunum;
    gorunum.Uygula(HesapMotoru::sil());
    gorunum.alanlar = girdiler;
    const std::string kod = std::to_string(UrunNumarasi(urun, numaralama_));
    // The window does not let the temperature field be left empty: it says
    // so, and no run starts.
    if (girdiler[static_cast<std::size_t>(Alan::Sicaklik)].empty())
        return SonucSatiri(kod, gorunum, kSicaklikGiriniz, "");
    const HesapSonucu sonuc = motor_.Hesapla(girdiler, ayirici_);
    gorunum.Uygula(sonuc);
    // An error is what the general error display would show.
    const std::string hata = sonuc.hata ? GenelHataMetni(sonuc.hataMetni()) : std::string();
    return SonucSatiri(kod, gorunum, sonuc.bildirim.value_or(""), hata);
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
        if (a == "--eski-kodlar") {
            s.numaralama = Numaralama::Eski;
            continue;
        }
        std::string deger;
        if (a == "--ayirici") {
            if (i + 1 == argumanlar.size())
                return hatali(metin::AyiriciDegerIster());
            deger = argumanlar[++i];
        } else if (a.starts_with("--ayirici=")) {
            deger = a.substr(10);
        } else {
            return hatali(metin::BilinmeyenSecenek(a));
        }
        if (deger != "," && deger != ".")
            return hatali(metin::AyiriciDegeri(deger));
        s.ayirici = deger[0];
    }
    return s;
}

char AyiriciSec(std::string_view yerel) { return yerel == "," ? ',' : '.'; }

const char* const kSurum = ORVA_SURUM;

} // namespace orva::toplu
