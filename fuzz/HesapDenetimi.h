#pragma once
// An evaluation of a finished calculation apart from the engine: the air
// table read again by its own reader, numbers read by the C library, the loss
// chain written out again from the formulas. Whatever the run shows must be
// what that evaluation gives, within the rounding of the shown texts; a result
// from a table or a field that gives none is a silent wrong result.
//
// Used by fuzz_hesap on every run and by the engine tests.

#include "engine/Mesajlar.h"
#include "engine/Urunler.h"
#include "engine/Yuvalar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace denetim {

// The checker reads the engine's names as its own.
using namespace orva;

// What a run left to be seen.
struct Gorunen {
    std::array<std::string, 4> alanlar; // T, Q, V, D after the run
    std::array<std::string, kHucreSayisi> hucreler;
    std::vector<std::string> sonuc;  // the assessment lines
    std::vector<std::string> caplar; // the product's diameter series
    std::string bildirim;            // the notice, or empty
    std::string hata;                // the error that ended the run, or empty
    char ayirici = ',';
};

// A decimal number as the fields hold it: blanks, sign, digits with at most
// one separator, an exponent, blanks. No value for anything else, and none
// beyond the range of long double.
inline std::optional<long double> Sayi(const std::string& metin, char ayirici)
{
    std::size_t i = 0;
    const std::size_t n = metin.size();
    auto rakam = [&](std::size_t k) { return k < n && metin[k] >= '0' && metin[k] <= '9'; };
    while (i < n && metin[i] == ' ')
        ++i;
    std::string c;
    if (i < n && (metin[i] == '+' || metin[i] == '-'))
        c.push_back(metin[i++]);
    bool rakamVar = false, ayiriciVar = false;
    for (; i < n; ++i) {
        if (rakam(i)) {
            rakamVar = true;
            c.push_back(metin[i]);
        } else if (metin[i] == ayirici && !ayiriciVar) {
            ayiriciVar = true;
            c.push_back('.');
        } else {
            break;
        }
    }
    if (!rakamVar)
        return std::nullopt;
    if (i < n && (metin[i] == 'e' || metin[i] == 'E')) {
        c.push_back('e');
        ++i;
        if (i < n && (metin[i] == '+' || metin[i] == '-'))
            c.push_back(metin[i++]);
        if (!rakam(i))
            return std::nullopt;
        while (rakam(i))
            c.push_back(metin[i++]);
    }
    while (i < n && metin[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;
    const long double x = std::strtold(c.c_str(), nullptr);
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

// The lines of the table as a reader sees them: split at LF, every CR gone;
// past the end, the end-of-file mark. A line longer than the engine reads
// (bytes before its LF, CRs counted) gives no text.
struct Tablo {
    std::vector<std::optional<std::string>> satirlar;

    explicit Tablo(const std::string& bayt, std::size_t satirSiniri = 1024)
    {
        std::string satir;
        std::size_t uzunluk = 0;
        auto ekle = [&] {
            satirlar.push_back(uzunluk > satirSiniri ? std::nullopt : std::optional<std::string>(satir));
            satir.clear();
            uzunluk = 0;
        };
        for (std::size_t i = 0; i < bayt.size() && satirlar.size() < 72; ++i) {
            if (bayt[i] == '\n') {
                ekle();
                continue;
            }
            ++uzunluk;
            if (bayt[i] != '\r' && uzunluk <= satirSiniri)
                satir.push_back(bayt[i]);
        }
        if (uzunluk > 0 && satirlar.size() < 72)
            ekle();
    }
    std::optional<std::string> Satir(std::size_t k) const
    {
        return k < satirlar.size() ? satirlar[k] : std::string(1, '\x1a');
    }
    // Field i of line k; none for a line that cannot be read.
    std::optional<std::string> Alan(std::size_t k, int i) const
    {
        const auto satir = Satir(k);
        if (!satir)
            return std::nullopt;
        std::size_t bas = 0;
        for (int j = 0; j < i; ++j) {
            bas = satir->find(';', bas);
            if (bas == std::string::npos)
                return std::string();
            ++bas;
        }
        return satir->substr(bas, satir->find(';', bas) - bas);
    }
    std::optional<long double> Deger(std::size_t k, int i, char a) const
    {
        const auto alan = Alan(k, i);
        return alan ? Sayi(*alan, a) : std::nullopt;
    }
};

struct Hava {
    long double ro, mu;
};

// Density and viscosity at T: the first pair of the 71 rows that encloses T,
// then the first row of each end's temperature; none when a text on the way
// is not a number.
inline std::optional<Hava> HavaBul(const Tablo& tablo, long double T, char a)
{
    std::optional<long double> alt, ust;
    for (std::size_t k = 0; k < 71; ++k) {
        const auto l = tablo.Deger(k, 0, a);
        const auto u = k + 1 < 71 ? tablo.Deger(k + 1, 0, a) : std::nullopt; // 71 rows
        if (!l || !u)
            return std::nullopt;
        if (*l <= T && T <= *u) {
            alt = l, ust = u;
            break;
        }
    }
    if (!alt)
        return std::nullopt;
    auto satir = [&](long double t) -> std::optional<std::array<long double, 2>> {
        for (std::size_t k = 0; k < 71; ++k) {
            const auto s = tablo.Deger(k, 0, a);
            if (!s)
                return std::nullopt;
            if (*s == t) {
                const auto ro = tablo.Deger(k, 1, a);
                const auto mu = tablo.Deger(k, 2, a);
                if (!ro || !mu)
                    return std::nullopt;
                return std::array<long double, 2>{*ro, *mu};
            }
        }
        return std::nullopt;
    };
    const auto a1 = satir(*alt), a2 = satir(*ust);
    if (!a1 || !a2)
        return std::nullopt;
    const long double f = (T - *alt) / (*ust - *alt);
    return Hava{(*a1)[0] - f * ((*a1)[0] - (*a2)[0]), (*a1)[1] - f * ((*a1)[1] - (*a2)[1])};
}

// Loss per metre, Pa/m: Darcy-Weisbach with the Swamee-Jain friction factor
// for a roughness of 3.048 mm, V in m/s, D in mm.
inline long double Kayip(const Hava& h, long double V, long double D, long double katsayi)
{
    const long double Re = V * D * h.ro / (h.mu * 1000);
    const long double ln = std::log(3.048L / (3.7L * D) + 5.74L / std::pow(Re, 0.9L));
    const long double lambda = 1.325L / (ln * ln);
    return h.ro * 9.81L * (lambda * 1000 / D) * V * V / (2 * 9.81L) * katsayi;
}

inline long double Kesit(long double D)
{
    return (D / 1000) * (D / 1000) * std::numbers::pi_v<long double> * 3600;
}

// Whether a shown text is the value, within the rounding of its format.
inline bool Yakin(const std::string& metin, long double deger, long double yuvarlama, char a)
{
    const auto gosterilen = Sayi(metin, a);
    if (!gosterilen)
        return false;
    // Far more than the two evaluations' rounding apart (both in extended
    // precision, in their own order), far less than a misread number makes.
    return std::fabs(*gosterilen - deger) <= yuvarlama + 1e-7L * std::fabs(deger);
}

// What is wrong with what a run of `urun` on the typed `girdiler` (T, Q, V,
// D) with `tabloBaytlari` as the air table shows; empty when nothing is. It
// follows the run's own order of notices and checks in one place, so that it
// reads against the rules it checks.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
inline std::string Denetle(const Urun& urun, const std::array<std::string, 4>& girdiler,
                           const std::string& tabloBaytlari, const Gorunen& y)
{
    const char a = y.ayirici;
    const std::string& hata = y.hata;
    const auto hucre = [&](Hucre h) { return y.hucreler[static_cast<int>(h)]; };
    const auto alan = [&](Alan f) { return y.alanlar[static_cast<int>(f)]; };
    if (hucre(Hucre::Te5).empty()) {
        if (hata.empty() && y.bildirim.empty())
            return "the run ended without a result, a notice or an error";
        return {};
    }

    // The theoretical column.
    const std::string t = alan(Alan::Sicaklik);
    const auto T = Sayi(t, a);
    if (!T || *T != std::floor(*T) || *T < urun.EnDusukSicaklik || *T > urun.EnYuksekSicaklik)
        return "results for a temperature outside the product's range: '" + t + "'";
    const auto Q = Sayi(alan(Alan::HavaDebisi), a);
    const auto V = Sayi(alan(Alan::HavaHizi), a);
    const auto D = Sayi(alan(Alan::KanalCapi), a);
    if (!Q || !V || !D || !(*Q > 0) || !(*V > 0))
        return "results from fields that are not positive numbers";
    const auto Qg = Sayi(girdiler[1], a), Vg = Sayi(girdiler[2], a), Dg = Sayi(girdiler[3], a);
    if (girdiler[2].empty() && (!Qg || !Dg || !Yakin(alan(Alan::HavaHizi), *Qg * 4 / Kesit(*Dg), 0, a)))
        return "the completed velocity is not Q / the section";
    if (girdiler[1].empty() && (!Vg || !Dg || !Yakin(alan(Alan::HavaDebisi), *Vg * Kesit(*Dg) / 4, 0, a)))
        return "the completed airflow is not V x the section";
    if (!Yakin(alan(Alan::KanalCapi),
               std::sqrt(*Q * 4 / (*V * std::numbers::pi_v<long double> * 3600)) * 1000, 0.005L, a))
        return "the diameter is not the one of Q and V";

    const Tablo tablo(tabloBaytlari);
    const auto hava = HavaBul(tablo, *T, a);
    if (!hava)
        return "results although the air table gives no density and viscosity at " + t;
    if (hucre(Hucre::Te1) != t || !Yakin(hucre(Hucre::Te2), *Q, 0.005L, a)
        || !Yakin(hucre(Hucre::Te3), *V, 0.005L, a) || !Yakin(hucre(Hucre::Te4), *D, 0.005L, a))
        return "the theoretical column does not show the fields";
    const long double kayip = Kayip(*hava, *V, *D, urun.UrunKatsayisi);
    if (!std::isfinite(kayip))
        return {}; // beyond what this evaluation can tell
    if (!Yakin(hucre(Hucre::Te5), kayip, 0.005L, a))
        return "Te5 " + hucre(Hucre::Te5) + " is not the loss of the table's air, "
               + std::to_string(static_cast<double>(kayip));
    const long double carpanlar[] = {3, 1.5L, 4.5L, 7.5L};
    for (int i = 0; i < 4; ++i)
        if (!Yakin(hucre(HucreAt(Sutun::Teorik, 6 + i)), *D / 300 * carpanlar[i] * kayip, 0.005L, a))
            return "a fitting loss of the theoretical column is not its length x the loss";

    // The searches: the first diameter of each walk whose loss is in band.
    const auto capKaybi = [&](const std::string& cap) -> std::optional<long double> {
        const auto d = Sayi(cap, a);
        if (!d)
            return std::nullopt;
        return Kayip(*hava, *Q * 4 / Kesit(*d), *d, urun.UrunKatsayisi);
    };
    const auto aciktanBantta = [](long double k) { return k > 0.6L * (1 + 1e-6L) && k < 2.0L * (1 - 1e-6L); };
    const int n = static_cast<int>(y.caplar.size());
    bool uygunVar = false;
    for (const Sutun s : {Sutun::UygunAlt, Sutun::UygunUst}) {
        const bool yukaridan = s == Sutun::UygunUst;
        const std::string bulunan = hucre(HucreAt(s, 4));
        if (hucre(HucreAt(s, 5)).empty())
            continue;
        uygunVar = true;
        const auto it = std::find_if(y.caplar.begin(), y.caplar.end(),
                                     [&](const std::string& c) { return Sayi(c, a) == Sayi(bulunan, a); });
        if (it == y.caplar.end())
            return "a suitable diameter that is not in the series: " + bulunan;
        const auto k = capKaybi(bulunan);
        if (!k || !Yakin(hucre(HucreAt(s, 5)), *k, 0.005L, a) || *k < 0.6L * (1 - 1e-6L)
            || *k > 2.0L * (1 + 1e-6L))
            return "the suitable diameter " + bulunan + " is not in band";
        const int sira = static_cast<int>(it - y.caplar.begin());
        for (int adim = 0; adim < n; ++adim) {
            const int j = yukaridan ? n - 1 - adim : adim;
            if (j == sira)
                break;
            const auto once = capKaybi(y.caplar[j]);
            if (once && aciktanBantta(*once))
                return "the search passed " + y.caplar[j] + ", which is in band";
        }
    }
    // A search that ended in an error shows nothing, whatever is in band.
    if (!uygunVar && hata.empty())
        for (const std::string& cap : y.caplar)
            if (const auto k = capKaybi(cap); k && aciktanBantta(*k))
                return "no suitable diameter shown, but " + cap + " is in band";

    // The assessment follows the shown loss and the columns.
    if (y.sonuc.size() == 3 && hata.empty()) {
        const auto gosterilen = Sayi(hucre(Hucre::Te5), a);
        const bool bantta = gosterilen && *gosterilen >= 0.6L && *gosterilen <= 2.0L;
        if (y.sonuc[0] != (bantta ? mesaj::kBanttaIlk : mesaj::kBantDisiIlk))
            return "the assessment's first line does not follow Te5";
        const char* ucuncu = bantta ? (uygunVar ? mesaj::kBanttaUygunVar : mesaj::kBanttaUygunYok)
                                    : (uygunVar ? mesaj::kBantDisiUygunVar : mesaj::kBantDisiUygunYok);
        if (y.sonuc[2] != ucuncu)
            return "the assessment's third line does not follow the columns";
    }
    return {};
}

} // namespace denetim
