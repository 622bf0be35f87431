#pragma once
// The calculation on values: the continuity relations, the friction-loss
// chain, the fitting losses, the band test, the air table lookups over a
// snapshot of its rows and the suitable diameter searches. Nothing here reads
// a file, writes a text or keeps state; where the calculator rounds a value to
// the text it shows and goes on with that text's value, the step is named
// (GosterildigiGibi, GenelGosterildigiGibi) so it cannot be mistaken for an
// accident. The value of a shown text does not depend on the decimal
// separator it is written with, so none is taken here.
//
// HesapMotoru strings these together into the run; the tools call them
// directly.

#include "engine/Urunler.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace orva {

// Inner-wall roughness of the ducts, mm.
inline constexpr long double kPuruzluluk = 3.048L;
// The band of pressure loss per metre the searches look for, Pa/m.
inline constexpr long double kBantAlt = 0.6L;
inline constexpr long double kBantUst = 2.0L;

// The fittings, rows 6 to 9 of the result table, and their equivalent length
// in metres per 300 mm of diameter.
enum class Donus { Dirsek90, Dirsek45, SParca, UParca };
inline constexpr std::array<Donus, 4> kDonuslar = {Donus::Dirsek90, Donus::Dirsek45, Donus::SParca,
                                                   Donus::UParca};
long double DonusCarpani(Donus donus);

// --- Rounding to the text the window shows, and reading it back ---

// The value of its two-decimal text ("0.00").
long double GosterildigiGibi(long double deger);
// The value of its general-format text (15 significant digits).
long double GenelGosterildigiGibi(long double deger);

// --- Continuity ---

// Velocity in m/s from airflow in m3/h and diameter in mm.
long double Hiz(long double debi, long double cap);
// Airflow in m3/h from velocity and diameter.
long double Debi(long double hiz, long double cap);
// Diameter in mm from airflow and velocity.
long double Cap(long double debi, long double hiz);

// --- Air at a temperature ---

// The two table rows that enclose a temperature, and their values.
struct HavaAraligi {
    long double TAlt = 0, TUst = 0;   // deg C
    long double RoAlt = 0, RoUst = 0; // kg/m3
    long double MuAlt = 0, MuUst = 0; // Pa s
};

// The air table as the lookups see it: its rows, each field a number or the
// error its conversion gave, and what lies past the last row held (the error
// of reading the next line, or of converting the end-of-file mark that a
// table of 71 rows reads there). The reader (HavaTablosu) makes it; a field
// throws its error only when a lookup reaches it.
inline constexpr int kHavaSatirSayisi = 71;
struct HavaAlani {
    long double deger = 0;
    std::exception_ptr hata; // not a number
    long double Deger() const
    {
        if (hata)
            std::rethrow_exception(hata);
        return deger;
    }
};
using HavaSatiri = std::array<HavaAlani, 3>; // temperature, density, viscosity
struct HavaSatirlari {
    std::vector<HavaSatiri> satirlar; // from the first, at most kHavaSatirSayisi
    std::exception_ptr son;           // what a lookup meets past them
    // Row i, or what lies past the rows held.
    const HavaSatiri& Satir(int i) const;
};

// The first pair of neighbouring rows whose temperatures enclose T, both ends
// included. Every row it passes must be readable and its temperature a number;
// when no pair of the 71 rows encloses T, it meets what lies past them. One
// rule for every lookup: what is not there throws what lies past the rows.
struct Aralik {
    long double alt, ust;
};
Aralik AralikBul(const HavaSatirlari& tablo, long double T);
// The first row whose temperature equals t exactly.
const HavaSatiri& SatirBul(const HavaSatirlari& tablo, long double t);

// Everything at once, for callers that only want the air at T: the interval
// and the density and viscosity of its two ends' rows, the run's order of
// lookups and its errors.
HavaAraligi HavaAraligiBul(const HavaSatirlari& tablo, long double T);

// --- The duct as it is installed ---

// The conditions a duct is sized for as it will hang, instead of fully
// stretched at sea level: how much it is compressed and how high the site
// lies. With them the loss is reckoned from the base roughness of a fully
// extended flex duct of the product's wall, times the pressure-drop
// correction factor of the compression, in air whose density is scaled by the
// station pressure (the viscosity does not depend on the pressure).
struct KurulumKosullari {
    long double Sikisma = 0; // %, Kc = 100 (L_FE - L) / L_FE, L installed, L_FE fully extended
    long double Rakim = 0;   // m, site altitude Z
};

// Accepted ranges, both ends included.
inline constexpr long double kSikismaEnAz = 0.0L;
inline constexpr long double kSikismaEnCok = 100.0L;
inline constexpr long double kRakimEnAz = -500.0L;
inline constexpr long double kRakimEnCok = 5000.0L;
// What the measurements behind the correction factor cover; outside it the
// result is an extrapolation.
inline constexpr long double kOlculenSikismaEnCok = 45.0L;
inline constexpr long double kOlculenCapEnAz = 150.0L;
inline constexpr long double kOlculenCapEnCok = 400.0L;
// Standard atmosphere at sea level, Pa.
inline constexpr long double kDenizSeviyesiBasinci = 101325.0L;

// Base roughness of a fully extended flex duct, mm: non-metallic with a wire
// helix 0.9 (the design value), metallic corrugated the middle of 1.2 to 2.1.
long double GerginPuruzluluk(Duvar duvar);
// Station pressure at altitude Z (m), Pa: 101325 (1 - 2.25577e-5 Z)^5.2559.
long double IstasyonBasinci(long double Z);
// Pressure-drop correction factor of a duct compressed Kc %, D mm:
// 1 + 0.58 Kc exp(-0.00496 D).
long double PDCF(long double Kc, long double D);

// The compression a section tolerates before its loss per metre reaches the
// band's upper limit: Kc_max from the stretched loss R0 in closed form, or
// none when the stretched duct is already above the limit.
struct SikismaPayi {
    std::optional<long double> yuzde; // %, absent: none
};
SikismaPayi SikismaSiniri(long double R0, long double D);

// --- Friction loss ---

// Friction factor by Swamee-Jain with the natural logarithm, the
// calculator's 1.325 for 0.25 with the decimal one; roughness and diameter
// in the same unit.
long double SurtunmeKatsayisi(long double Re, long double puruzluluk, long double D);

// How a loss per metre is reckoned for a product: the calculator's own
// method (roughness 3.048 mm, the table's air), or, with installed conditions,
// the installed one. The product's multiplier applies to both.
struct KayipYontemi {
    long double katsayi = 1.0L;              // the product's loss multiplier
    long double puruzluluk = kPuruzluluk;    // mm
    std::optional<KurulumKosullari> kurulum; // absent: fully stretched, sea level
};
// The calculator's own method with a product's multiplier.
inline KayipYontemi KendiYontemi(long double katsayi) { return {katsayi, kPuruzluluk, std::nullopt}; }
KayipYontemi YontemBul(const Urun& urun, const std::optional<KurulumKosullari>& kurulum);

// The message that refuses conditions outside the accepted ranges (a value
// that is not a number among them), or none.
std::optional<std::string> KurulumHatasi(const KurulumKosullari& kosullar);
// The warnings for a result given beyond what the measurements cover: the
// compression, and any of the diameters (mm) the result shows.
std::vector<std::string> KurulumUyarilari(const KurulumKosullari& kosullar,
                                          const std::vector<long double>& caplar);

// What the chain computes on the way to the loss.
struct KayipZinciri {
    long double Ro = 0;       // kg/m3, density at T
    long double Mu = 0;       // Pa s, viscosity at T
    long double Re = 0;       // Reynolds number
    long double Lambda = 0;   // friction factor
    long double YukKaybi = 0; // m/m, head loss per metre
    long double Kayip = 0;    // Pa/m, pressure loss per metre with the product's multiplier
    long double Gergin = 0;   // Pa/m, the same duct fully stretched (Kayip without the compression)
};
// Loss per metre at T (deg C), V (m/s) and D (mm) for the air interval, by
// the method given. Throws the arithmetic fault it meets.
KayipZinciri Kayip(const HavaAraligi& hava, long double T, long double V, long double D,
                   const KayipYontemi& yontem);
// The calculator's own method with the product's loss multiplier.
inline KayipZinciri Kayip(const HavaAraligi& hava, long double T, long double V, long double D,
                          long double katsayi)
{
    return Kayip(hava, T, V, D, KendiYontemi(katsayi));
}

// Loss of a fitting in the theoretical column: (D / 300) x m x loss.
long double DonusKaybi(Donus donus, long double cap, long double kayip);
// Loss of a fitting in a suitable column: loss x ((D / 300) x m); there the
// loss is the one shown.
long double UygunDonusKaybi(Donus donus, long double cap, long double kayip);

// Whether a loss per metre lies in the band, both limits included.
bool Bantta(long double kayip);

// --- Suitable diameters ---

struct UygunCap {
    long double D = 0;      // mm, the series value
    long double V = 0;      // m/s, as the search used it (general format)
    long double Kayip = 0;  // Pa/m, unrounded
    long double Gergin = 0; // Pa/m, the same duct fully stretched
};
// What a search found on its way, for the working record: the velocity of
// the last candidate it evaluated and the chain of the last one whose loss it
// reached; each absent until the walk got that far.
struct SonAday {
    std::optional<long double> Hiz; // before its rounding to the general format
    std::optional<KayipZinciri> zincir;
};
// Walks the series (ascending, mm) from its first entry upward, or from its
// last downward, and returns the first diameter whose loss is in band. Every
// candidate's velocity is the airflow over the general-format text of its
// diameter, itself taken as that velocity's general-format text.
// `son`, when given, receives what the walk found on its way, also when a
// candidate's chain throws.
std::optional<UygunCap> UygunCapAra(const HavaAraligi& hava, long double T, long double debi,
                                    const std::vector<long double>& seri, bool yukaridan,
                                    const KayipYontemi& yontem, SonAday* son = nullptr);

} // namespace orva
