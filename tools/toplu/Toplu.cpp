#include "tools/toplu/Toplu.h"

#include "engine/Hata.h"
#include "engine/SayiMetni.h"
#include "engine/Urunler.h"
#include "tools/toplu/Tani.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <exception>
#include <limits>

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

// A condition as typed: a number with the run's separator, or NaN for
// anything else, which the engine's range check refuses with its message.
long double KosulOku(const std::string& metin, char ayirici)
{
    try {
        return SayiOku(metin, ayirici);
    } catch (const std::exception&) {
        return std::numeric_limits<long double>::quiet_NaN();
    }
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

Satir SatirCoz(std::string_view satir, Numaralama numaralama, bool kosullu)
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
    const std::size_t n = alanlar.size();
    const bool kosulAlaniVar = n > kGirdiAlanSayisi && n <= kKosulluGirdiAlanSayisi;
    // Without conditions for the run a line of six or seven fields is what
    // it always was, a bad line, unless it is a product's line that carries
    // conditions: that one is told of the options.
    const bool kendiKosulu = kosulAlaniVar && !kosullu && UrunBul(alanlar[0], numaralama)
                             && std::any_of(alanlar.begin() + kGirdiAlanSayisi, alanlar.end(),
                                            [](const std::string& a) { return !Kirp(a).empty(); });
    if (n < kGirdiAlanSayisi || (n > kGirdiAlanSayisi && !(kosullu && kosulAlaniVar))) {
        s.tur = Satir::Tur::Hatali;
        s.hata = kendiKosulu ? metin::KosulSecenekIster() : metin::AlanSayisi(n, kosullu);
        s.baslikOlabilir = BaslikGibi(alanlar, numaralama);
        return s;
    }
    for (std::size_t i = 0; i < s.girdiler.size(); ++i)
        s.girdiler[i] = alanlar[i + 1];
    for (std::size_t i = kGirdiAlanSayisi; i < n; ++i)
        s.kosullar[i - kGirdiAlanSayisi] = alanlar[i];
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

std::string BaslikSatiri(bool kosullu)
{
    std::string s = "kod;Sicaklik;HavaDebisi;HavaHizi;KanalCapi";
    for (const char* ad : kHucreAdlari)
        s.append(";").append(ad);
    s += ";bildirim;hata";
    if (kosullu)
        for (const char* ad : kKosulSutunlari)
            s.append(";").append(ad);
    return s + ";Sonuc";
}

std::string SonucSatiri(std::string_view kod, const Gorunum& gorunum, const std::string& bildirim,
                        const std::string& hata, const KosulAlanlari* kosul)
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
    if (kosul)
        for (const std::string& alan : *kosul) {
            s.push_back(';');
            AlanYaz(s, alan);
        }
    s.push_back(';');
    AlanYaz(s, Birlestir(gorunum.sonuc, '|'));
    return s;
}

std::string HataliSonucSatiri(const Satir& satir, bool kosullu)
{
    Gorunum gorunum;
    gorunum.alanlar = satir.girdiler;
    KosulAlanlari kosul{};
    kosul[0] = satir.kosullar[0];
    kosul[1] = satir.kosullar[1];
    return SonucSatiri("", gorunum, "", satir.hata, kosullu ? &kosul : nullptr);
}

TopluHesap::TopluHesap(char ayirici, Numaralama numaralama, const KosulSecenekleri& kosullar)
    : ayirici_(ayirici), numaralama_(numaralama), kosullar_(kosullar)
{
    motor_.Baslat(ayirici);
}

std::optional<KurulumKosullari> TopluHesap::KosulBul(const std::array<std::string, 2>& alanlar,
                                                     std::string& hata) const
{
    hata.clear();
    if (!kosullar_.Var())
        return std::nullopt;
    KurulumKosullari k{kosullar_.sikisma.value_or(0.0L), kosullar_.rakim.value_or(0.0L)};
    if (!Kirp(alanlar[0]).empty())
        k.Sikisma = KosulOku(alanlar[0], ayirici_);
    if (!Kirp(alanlar[1]).empty())
        k.Rakim = KosulOku(alanlar[1], ayirici_);
    if (const std::optional<std::string> neden = KurulumHatasi(k)) {
        hata = *neden;
        return std::nullopt;
    }
    return k;
}

std::string TopluHesap::Hesapla(const Urun& urun, const Girdiler& girdiler,
                                const std::optional<KurulumKosullari>& kurulum,
                                std::vector<std::string>* uyarilar)
{
    // The product's button (which clears the window), the four texts typed,
    // HESAPLA: the window as it shows the run's value.
    motor_.UrunSec(urun);
    Gorunum gorunum;
    gorunum.Uygula(HesapMotoru::sil());
    gorunum.alanlar = girdiler;
    const std::string kod = std::to_string(UrunNumarasi(urun, numaralama_));
    // The conditions used, and later the tolerances, in a run that has them.
    KosulAlanlari kosul{};
    const KosulAlanlari* kosulAlanlari = nullptr;
    if (kosullar_.Var()) {
        const KurulumKosullari k = kurulum.value_or(KurulumKosullari{});
        kosul[0] = GenelBicim(k.Sikisma, ayirici_);
        kosul[1] = GenelBicim(k.Rakim, ayirici_);
        kosulAlanlari = &kosul;
    }
    // The window does not let the temperature field be left empty: it says
    // so, and no run starts.
    if (girdiler[static_cast<std::size_t>(Alan::Sicaklik)].empty())
        return SonucSatiri(kod, gorunum, kSicaklikGiriniz, "", kosulAlanlari);
    const HesapSonucu sonuc = motor_.Hesapla(girdiler, ayirici_, kurulum);
    gorunum.Uygula(sonuc);
    if (sonuc.kurulum) {
        for (std::size_t i = 0; i < sonuc.kurulum->sikismaSiniri.size(); ++i)
            if (const std::optional<SikismaPayi>& pay = sonuc.kurulum->sikismaSiniri[i])
                kosul[2 + i] = SikismaSiniriMetni(*pay, ayirici_);
        if (uyarilar)
            uyarilar->insert(uyarilar->end(), sonuc.kurulum->uyarilar.begin(), sonuc.kurulum->uyarilar.end());
    }
    // An error is what the general error display would show.
    const std::string hata = sonuc.hata ? GenelHataMetni(sonuc.hataMetni()) : std::string();
    return SonucSatiri(kod, gorunum, sonuc.bildirim.value_or(""), hata, kosulAlanlari);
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
        // Installed conditions for the run: read once the separator is known.
        if (a == "--sikisma" || a == "--rakim" || a.starts_with("--sikisma=") || a.starts_with("--rakim=")) {
            const bool sikisma = a.starts_with("--sikisma");
            const std::string ad = sikisma ? "--sikisma" : "--rakim";
            std::string d;
            if (a == ad) {
                if (i + 1 == argumanlar.size())
                    return hatali(metin::KosulDegerIster(ad));
                d = argumanlar[++i];
            } else {
                d = a.substr(ad.size() + 1);
            }
            (sikisma ? s.sikisma : s.rakim) = d;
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

bool KosulSecenekleriniOku(const Secenekler& secenekler, char ayirici, KosulSecenekleri& kosullar,
                           std::string& hata)
{
    kosullar = {};
    if (secenekler.sikisma) {
        const long double k = KosulOku(*secenekler.sikisma, ayirici);
        if (!(k >= kSikismaEnAz && k <= kSikismaEnCok)) {
            hata = metin::SikismaDegeri(*secenekler.sikisma);
            return false;
        }
        kosullar.sikisma = k;
    }
    if (secenekler.rakim) {
        const long double z = KosulOku(*secenekler.rakim, ayirici);
        if (!(z >= kRakimEnAz && z <= kRakimEnCok)) {
            hata = metin::RakimDegeri(*secenekler.rakim);
            return false;
        }
        kosullar.rakim = z;
    }
    return true;
}

char AyiriciSec(std::string_view yerel) { return yerel == "," ? ',' : '.'; }

const char* const kSurum = ORVA_SURUM;

} // namespace orva::toplu
