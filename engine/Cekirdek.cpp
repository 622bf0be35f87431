#include "engine/Cekirdek.h"

#include "engine/Aritmetik.h"
#include "engine/Hata.h"
#include "engine/Mesajlar.h"
#include "engine/SayiMetni.h"

#include <cmath>
#include <numbers>

namespace orva {

using namespace aritmetik;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
// The value of a shown text is the same whatever separator it is written
// with: the texts are written and read back with this one.
constexpr char kAyirici = '.';

// (D / 1000)^2 * pi * 3600: the cross-section in m2 times seconds per hour.
long double KesitSaat(long double D)
{
    long double metre = Bol(D, 1000.0L);
    return Carp(Carp(Carp(metre, metre), kPi), 3600.0L);
}

} // namespace

long double DonusCarpani(Donus donus)
{
    switch (donus) {
    case Donus::Dirsek90: return 3.0L;
    case Donus::Dirsek45: return 1.5L;
    case Donus::SParca: return 4.5L;
    case Donus::UParca: return 7.5L;
    }
    return 0;
}

long double GosterildigiGibi(long double deger) { return SayiOku(IkiOndalik(deger, kAyirici), kAyirici); }

long double GenelGosterildigiGibi(long double deger)
{
    // A whole number of at most 15 digits is its own text; zero of either
    // sign is written "0".
    if (deger == 0)
        return 0.0L;
    if (std::fabs(deger) < 1e15L && std::trunc(deger) == deger)
        return deger;
    return GenelBicimDegeri(deger, kAyirici);
}

long double Hiz(long double debi, long double cap) { return Bol(Carp(debi, 4.0L), KesitSaat(cap)); }

long double Debi(long double hiz, long double cap) { return Bol(Carp(hiz, KesitSaat(cap)), 4.0L); }

long double Cap(long double debi, long double hiz)
{
    return Carp(Karekok(Bol(Carp(debi, 4.0L), Carp(Carp(hiz, kPi), 3600.0L))), 1000.0L);
}

const HavaSatiri& HavaSatirlari::Satir(int i) const
{
    if (i < 0 || i >= static_cast<int>(satirlar.size())) {
        if (son)
            std::rethrow_exception(son);
        throw Hata(HataTuru::AralikYok, "The air table ends before the temperature sought");
    }
    return satirlar[static_cast<std::size_t>(i)];
}

Aralik AralikBul(const HavaSatirlari& tablo, long double T)
{
    // Pass i tests rows i and i + 1; the upper row of one pass is the lower
    // row of the next. The pass that would test the last row against the line
    // after it meets what lies past the rows: a row 72 enclosing T would have
    // no density or viscosity, since rows are looked up among the 71 only.
    long double alt = tablo.Satir(0)[0].Deger();
    for (int i = 0;; ++i) {
        const long double ust = tablo.Satir(i + 1 < kHavaSatirSayisi ? i + 1 : -1)[0].Deger();
        if (alt <= T && T <= ust)
            return Aralik{alt, ust};
        alt = ust;
    }
}

const HavaSatiri& SatirBul(const HavaSatirlari& tablo, long double t)
{
    int i = 0;
    while (i < kHavaSatirSayisi && tablo.Satir(i)[0].Deger() != t)
        ++i;
    return tablo.Satir(i < kHavaSatirSayisi ? i : -1);
}

HavaAraligi HavaAraligiBul(const HavaSatirlari& tablo, long double T)
{
    const Aralik aralik = AralikBul(tablo, T);
    HavaAraligi h;
    h.TAlt = aralik.alt;
    h.TUst = aralik.ust;
    const HavaSatiri& alt = SatirBul(tablo, aralik.alt);
    h.RoAlt = alt[1].Deger();
    h.MuAlt = alt[2].Deger();
    const HavaSatiri& ust = SatirBul(tablo, aralik.ust);
    h.RoUst = ust[1].Deger();
    h.MuUst = ust[2].Deger();
    return h;
}

long double GerginPuruzluluk(Duvar duvar)
{
    // ASHRAE Handbook, Fundamentals 2021, ch. 21, table 1: flex duct fully
    // extended. The metallic range has no design value; its middle.
    return duvar == Duvar::Metal ? 1.65L : 0.9L;
}

long double IstasyonBasinci(long double Z)
{
    // ASHRAE Handbook, Fundamentals, ch. 1, the standard atmosphere.
    return Carp(kDenizSeviyesiBasinci, Us(Cikar(1.0L, Carp(2.25577e-5L, Z)), 5.2559L));
}

long double PDCF(long double Kc, long double D)
{
    // ASHRAE Handbook, Fundamentals 2021, ch. 21, eq. 23.
    return Topla(1.0L, Carp(Carp(0.58L, Kc), Exp(Carp(-0.00496L, D))));
}

SikismaPayi SikismaSiniri(long double R0, long double D)
{
    // R0 PDCF(Kc) = 2.0 solved for Kc.
    if (R0 > kBantUst)
        return {};
    return {Bol(Cikar(Bol(kBantUst, R0), 1.0L), Carp(0.58L, Exp(Carp(-0.00496L, D))))};
}

long double SurtunmeKatsayisi(long double Re, long double puruzluluk, long double D)
{
    // 1.325 / ln(e/(3.7 D) + 5.74 / Re^0.9)^2
    const long double toplam = Topla(Bol(puruzluluk, Carp(3.7L, D)), Bol(5.74L, Us(Re, 0.9L)));
    const long double ln = -Ln(toplam);
    return Bol(1.325L, Carp(ln, ln));
}

KayipYontemi YontemBul(const Urun& urun, const std::optional<KurulumKosullari>& kurulum)
{
    KayipYontemi y = KendiYontemi(urun.UrunKatsayisi);
    if (kurulum) {
        // Its own roughness: 3.048 mm with the correction factor would count
        // the compression twice.
        y.puruzluluk = GerginPuruzluluk(urun.duvar);
        y.kurulum = kurulum;
    }
    return y;
}

std::optional<std::string> KurulumHatasi(const KurulumKosullari& k)
{
    // Written so that a value that is not a number fails too.
    if (!(k.Sikisma >= kSikismaEnAz && k.Sikisma <= kSikismaEnCok))
        return mesaj::kSikismaAraligi;
    if (!(k.Rakim >= kRakimEnAz && k.Rakim <= kRakimEnCok))
        return mesaj::kRakimAraligi;
    return std::nullopt;
}

std::vector<std::string> KurulumUyarilari(const KurulumKosullari& k, const std::vector<long double>& caplar)
{
    std::vector<std::string> uyarilar;
    if (k.Sikisma > kOlculenSikismaEnCok)
        uyarilar.emplace_back(mesaj::kSikismaOlcumDisi);
    for (long double D : caplar) {
        if (D < kOlculenCapEnAz || D > kOlculenCapEnCok) {
            uyarilar.emplace_back(mesaj::kCapOlcumDisi);
            break;
        }
    }
    return uyarilar;
}

KayipZinciri Kayip(const HavaAraligi& h, long double T, long double V, long double D,
                   const KayipYontemi& yontem)
{
    KayipZinciri k;
    // Linear interpolation between the two rows.
    const long double f = Bol(Cikar(T, h.TAlt), Cikar(h.TUst, h.TAlt));
    k.Ro = Cikar(h.RoAlt, Carp(f, Cikar(h.RoAlt, h.RoUst)));
    k.Mu = Cikar(h.MuAlt, Carp(f, Cikar(h.MuAlt, h.MuUst)));
    if (yontem.kurulum)
        k.Ro = Carp(k.Ro, Bol(IstasyonBasinci(yontem.kurulum->Rakim), kDenizSeviyesiBasinci));
    k.Re = Bol(Carp(D, Carp(V, k.Ro)), Carp(k.Mu, 1000.0L));
    k.Lambda = SurtunmeKatsayisi(k.Re, yontem.puruzluluk, D);
    // Darcy-Weisbach: lambda (1 / D) V^2 / (2 g), D in mm
    k.YukKaybi = Bol(Carp(Carp(V, V), Carp(k.Lambda, 1000.0L)), Carp(Carp(D, 2.0L), 9.81L));
    k.Kayip = Carp(Carp(Carp(k.Ro, 9.81L), k.YukKaybi), yontem.katsayi);
    k.Gergin = k.Kayip;
    if (yontem.kurulum)
        k.Kayip = Carp(k.Kayip, PDCF(yontem.kurulum->Sikisma, D));
    return k;
}

long double DonusKaybi(Donus donus, long double cap, long double kayip)
{
    return Carp(Carp(Bol(cap, 300.0L), DonusCarpani(donus)), kayip);
}

long double UygunDonusKaybi(Donus donus, long double cap, long double kayip)
{
    return Carp(kayip, Carp(Bol(cap, 300.0L), DonusCarpani(donus)));
}

bool Bantta(long double kayip) { return kayip >= kBantAlt && kayip <= kBantUst; }

std::optional<UygunCap> UygunCapAra(const HavaAraligi& hava, long double T, long double debi,
                                    const std::vector<long double>& seri, bool yukaridan,
                                    const KayipYontemi& yontem, SonAday* son)
{
    const std::size_t n = seri.size();
    for (std::size_t adim = 0; adim < n; ++adim) {
        const long double D = seri[yukaridan ? n - 1 - adim : adim];
        const long double hiz = Hiz(debi, GenelGosterildigiGibi(D));
        if (son)
            son->Hiz = hiz;
        const long double V = GenelGosterildigiGibi(hiz);
        const KayipZinciri zincir = Kayip(hava, T, V, D, yontem);
        if (son)
            son->zincir = zincir;
        if (Bantta(zincir.Kayip))
            return UygunCap{D, V, zincir.Kayip, zincir.Gergin};
    }
    return std::nullopt;
}

} // namespace orva
