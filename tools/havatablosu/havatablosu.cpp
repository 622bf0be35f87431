// orva-havatablosu: writes the air property tables havatur.csv and havaen.csv.
//
// Dry air at 101 325 Pa, from -30 C to +250 C in steps of 4 C (71 rows).
// Each row: temperature (C); density (kg/m3); dynamic viscosity (Pa s).
// havatur.csv uses a decimal comma, havaen.csv a decimal point; the values
// are otherwise identical. Lines end in CR LF.
//
// Density: the Helmholtz equation of state for air as a pseudo-pure fluid,
//   E. W. Lemmon, R. T Jacobsen, S. G. Penoncello, D. G. Friend,
//   "Thermodynamic Properties of Air and Mixtures of Nitrogen, Argon, and
//   Oxygen From 60 to 2000 K at Pressures to 2000 MPa",
//   J. Phys. Chem. Ref. Data 29(3), 331-385 (2000).
// Only its residual part is needed: p = rho R T (1 + delta * d(alpha_r)/d(delta)),
// solved for rho at the given p and T.
//
// Viscosity: eta = eta0(T) + eta_r(tau, delta) from
//   E. W. Lemmon, R. T Jacobsen, "Viscosity and Thermal Conductivity
//   Equations for Nitrogen, Oxygen, Argon, and Air",
//   Int. J. Thermophys. 25(1), 21-69 (2004).
// The correlation has no separate initial-density term for air; the residual
// term carries all of the density dependence.
//
// Usage: orva-havatablosu <output folder>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// --- Equation of state (Lemmon et al. 2000) --------------------------------

constexpr double kR = 8.31451;    // J/(mol K), the value the equation was fitted with
constexpr double kM = 28.9586e-3; // kg/mol, air of 78.12 % N2, 0.92 % Ar, 20.96 % O2
constexpr double kTr = 132.6312;  // K, reducing temperature
constexpr double kRhoR = 10447.7; // mol/m3, reducing density

struct EosTerim {
    double n;
    int d;
    double t;
    int l; // 0: polynomial term; otherwise multiplied by exp(-delta^l)
};

constexpr std::array<EosTerim, 19> kEos{{
    {0.118160747229, 1, 0.0, 0},     {0.713116392079, 1, 0.33, 0},     {-1.61824192067, 1, 1.01, 0},
    {0.0714140178971, 2, 0.0, 0},    {-0.0865421396646, 3, 0.0, 0},    {0.134211176704, 3, 0.15, 0},
    {0.0112626704218, 4, 0.0, 0},    {-0.0420533228842, 4, 0.2, 0},    {0.0349008431982, 4, 0.35, 0},
    {0.000164957183186, 6, 1.35, 0}, {-0.101365037912, 1, 1.6, 1},     {-0.17381369097, 3, 0.8, 1},
    {-0.0472103183731, 5, 0.95, 1},  {-0.0122523554253, 6, 1.25, 1},   {-0.146629609713, 1, 3.6, 2},
    {-0.0316055879821, 3, 6.0, 2},   {0.000233594806142, 11, 3.25, 2}, {0.0148287891978, 1, 3.5, 3},
    {-0.00938782884667, 3, 15.0, 3},
}};

// delta * d(alpha_r)/d(delta), i.e. the compressibility factor minus one.
double ZEksiBir(double tau, double delta)
{
    double toplam = 0.0;
    for (const EosTerim& k : kEos) {
        const double taban = k.n * std::pow(delta, k.d) * std::pow(tau, k.t);
        if (k.l == 0) {
            toplam += taban * k.d;
        } else {
            const double dl = std::pow(delta, k.l);
            toplam += taban * std::exp(-dl) * (k.d - k.l * dl);
        }
    }
    return toplam;
}

// Molar density (mol/m3) at temperature T (K) and pressure p (Pa). Near
// atmospheric pressure Z differs from 1 by a few 1e-4, so plain substitution
// converges in a handful of steps.
double MolarYogunluk(double T, double p)
{
    const double tau = kTr / T;
    double rho = p / (kR * T);
    for (int i = 0; i < 100; ++i) {
        const double yeni = p / (kR * T * (1.0 + ZEksiBir(tau, rho / kRhoR)));
        const bool bitti = std::fabs(yeni - rho) <= 1e-15 * rho;
        rho = yeni;
        if (bitti)
            break;
    }
    return rho;
}

// --- Viscosity (Lemmon and Jacobsen 2004) ----------------------------------

constexpr double kEpsK = 103.3;  // K, Lennard-Jones energy parameter
constexpr double kSigma = 0.360; // nm, Lennard-Jones size parameter
constexpr std::array<double, 5> kOmegaB{0.431, -0.4623, 0.08406, 0.005341, -0.00331};

struct ViskoziteTerim {
    double N; // uPa s
    double t;
    int d;
    int l; // 0: no exponential; otherwise multiplied by exp(-delta^l)
};

constexpr std::array<ViskoziteTerim, 5> kEtaR{{
    {10.72, 0.2, 1, 0},
    {1.122, 0.05, 4, 0},
    {0.002019, 2.4, 9, 0},
    {-8.876, 0.6, 1, 1},
    {-0.02916, 3.6, 8, 1},
}};

// Dilute-gas viscosity (uPa s): 0.0266958 sqrt(M T) / (sigma^2 Omega(T*)),
// M in g/mol, sigma in nm, ln Omega = sum b_i (ln T*)^i, T* = T / (eps/k).
double SeyrekGazViskozitesi(double T)
{
    const double x = std::log(T / kEpsK);
    double lnOmega = 0.0;
    for (std::size_t i = kOmegaB.size(); i-- > 0;)
        lnOmega = lnOmega * x + kOmegaB[i];
    return 0.0266958 * std::sqrt(kM * 1e3 * T) / (kSigma * kSigma * std::exp(lnOmega));
}

// Residual viscosity (uPa s): sum N_i tau^t_i delta^d_i exp(-gamma_i delta^l_i),
// with gamma_i = 1 where l_i > 0.
double ArtikViskozite(double T, double rhoMolar)
{
    const double tau = kTr / T;
    const double delta = rhoMolar / kRhoR;
    double toplam = 0.0;
    for (const ViskoziteTerim& k : kEtaR) {
        double terim = k.N * std::pow(tau, k.t) * std::pow(delta, k.d);
        if (k.l != 0)
            terim *= std::exp(-std::pow(delta, k.l));
        toplam += terim;
    }
    return toplam;
}

// Pa s
double Viskozite(double T, double rhoMolar)
{
    return (SeyrekGazViskozitesi(T) + ArtikViskozite(T, rhoMolar)) * 1e-6;
}

// --- Self-check --------------------------------------------------------------

// The viscosity paper lists values for checking an implementation, given to
// six digits; the density check is dry air at 300 K and 0.1 MPa, 1.1613 kg/m3
// by the equation of state. A mistyped coefficient moves at least one of them,
// and then nothing is written.
bool Dogrula()
{
    struct Nokta {
        double T, rhoMolar, etaMikro;
    };
    constexpr std::array<Nokta, 6> noktalar{{
        {100.0, 0.0, 7.09559},
        {300.0, 0.0, 18.5230},
        {100.0, 28000.0, 107.923},
        {200.0, 10000.0, 21.1392},
        {300.0, 5000.0, 21.3241},
        {132.64, 10400.0, 17.7623},
    }};
    bool tamam = true;
    for (const Nokta& n : noktalar) {
        const double eta = Viskozite(n.T, n.rhoMolar) * 1e6;
        if (std::fabs(eta / n.etaMikro - 1.0) > 1e-5) {
            std::fprintf(stderr, "viscosity check failed at %g K, %g mol/m3: %.6f uPa s, expected %.6f\n",
                         n.T, n.rhoMolar, eta, n.etaMikro);
            tamam = false;
        }
    }
    const double rho = MolarYogunluk(300.0, 100000.0) * kM;
    if (std::fabs(rho - 1.1613) > 0.6e-4) {
        std::fprintf(stderr, "density check failed at 300 K, 0.1 MPa: %.6f kg/m3, expected 1.1613\n", rho);
        tamam = false;
    }
    return tamam;
}

// --- Output --------------------------------------------------------------------

constexpr double kBasinc = 101325.0; // Pa
constexpr int kIlkSicaklik = -30;    // C
constexpr int kAdim = 4;             // C
constexpr int kSatirSayisi = 71;

// Five significant digits in exponent form, the exponent without padding:
// "1.8206E-5".
std::string UsluBicim(double deger)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.4E", deger);
    const std::string s = tampon;
    const std::size_t e = s.find('E');
    return s.substr(0, e + 1) + std::to_string(std::stoi(s.substr(e + 1)));
}

// Five significant digits, trailing zeros kept ("1.2043", "0.67434").
std::string YogunlukBicimi(double deger)
{
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%#.5g", deger);
    return tampon;
}

std::string Tablo(char ayirici)
{
    std::string metin;
    for (int i = 0; i < kSatirSayisi; ++i) {
        const int sicaklik = kIlkSicaklik + i * kAdim;
        const double T = sicaklik + 273.15;
        const double rhoMolar = MolarYogunluk(T, kBasinc);
        std::string satir = std::to_string(sicaklik) + ";" + YogunlukBicimi(rhoMolar * kM) + ";"
                            + UsluBicim(Viskozite(T, rhoMolar));
        for (char& c : satir) {
            if (c == '.')
                c = ayirici;
        }
        metin += satir + "\r\n";
    }
    return metin;
}

bool Yaz(const std::string& yol, const std::string& metin)
{
    std::ofstream dosya(yol, std::ios::binary | std::ios::trunc);
    dosya << metin;
    dosya.close();
    if (!dosya) {
        std::fprintf(stderr, "cannot write %s\n", yol.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    if (!Dogrula())
        return 1;
    const std::string klasor = argv[1];
    const bool tamam = Yaz(klasor + "/havatur.csv", Tablo(',')) && Yaz(klasor + "/havaen.csv", Tablo('.'));
    return tamam ? 0 : 1;
}
