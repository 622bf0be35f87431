#pragma once
// The pressure-loss engine: the working record, the selected product, the
// given flags, the air-file reader and the operations of the calculator's
// main window that compute. The window owns one instance for the life of the
// program and binds its controls to it through HesapYuvalari.

#include "Csv.h"
#include "Urunler.h"
#include "Yuvalar.h"

#include <cstdint>
#include <string>

namespace orva {

// Inner-wall roughness of the ducts, mm.
inline constexpr long double kPuruzluluk = 3.048L;
// The band of pressure loss per metre the searches look for, Pa/m.
inline constexpr long double kBantAlt = 0.6L;
inline constexpr long double kBantUst = 2.0L;

// The working record of a calculation. One instance, zero at start, never reset.
struct HesapKaydi {
    long double Debi = 0;        // m3/h, airflow completed from velocity and diameter
    long double Hiz = 0;         // m/s, velocity completed from airflow and diameter
    long double TAlt = 0;        // deg C, lower end of the air-table interval holding T
    long double TUst = 0;        // deg C, upper end
    long double MuAlt = 0;       // Pa s, viscosity at TAlt
    long double MuUst = 0;       // Pa s, viscosity at TUst
    long double RoAlt = 0;       // kg/m3, density at TAlt
    long double RoUst = 0;       // kg/m3, density at TUst
    long double Ro = 0;          // kg/m3, density at T
    long double Mu = 0;          // Pa s, viscosity at T
    long double Re = 0;          // Reynolds number
    long double Lambda = 0;      // friction factor
    long double Puruzluluk = 0;  // mm, wall roughness
    long double YukKaybi = 0;    // m/m, head loss per metre
    long double BasincKaybi = 0; // Pa/m, loss per metre of the theoretical column
};

// Air table file names, chosen by the decimal separator.
inline const char* const kHavaDosyasiVirgul = "havatur.csv";
inline const char* const kHavaDosyasiNokta = "havaen.csv";

class HesapMotoru {
public:
    explicit HesapMotoru(HesapYuvalari& yuvalar);

    // Window creation: the air file by the separator, the flags false.
    void FormCreate(char ondalikAyirici);

    // Product selection, the engine's part: the diameter list, code and multiplier.
    void UrunSec(const Urun& urun);
    // Default selection at start-up: group "3", code 1, multiplier 1.0.
    void VarsayilanUrun();

    // Fills the diameter list with the series of a group.
    void kanalcaplari(const std::string& capGrubu);

    // Clears inputs, results and memo; T becomes "20", the diameter field disabled.
    void sil();
    // YENİ: sil, then the flags false.
    void suiButton2Click();

    // The calculation run.
    void suiButton1Click();

    // Velocity from airflow and diameter texts; stores Hiz, returns the general format.
    std::string HizHesapla(const std::string& debi, const std::string& cap);
    // Airflow from velocity and diameter texts; stores Debi, returns the general format.
    std::string DebiHesapla(const std::string& hiz, const std::string& cap);
    // Loss per metre at T (deg C), V (m/s), D (mm) for the interval last looked up.
    long double KayipHesapla(long double T, long double V, long double D);
    // Air table: the interval holding T, then the rows of its two ends.
    void Taralikbul(const std::string& sicaklik);
    void RoMuBul(long double tAlt, long double tUst);
    // Suitable lower and upper diameter searches.
    void PBasincKaybi();
    void YBasincKaybi();

    HesapKaydi Kayit{};
    long double UrunKodu = 1.0L;
    long double UrunKatsayisi = 1.0L;
    bool HizGirildi = false;
    bool DebiGirildi = false;
    bool CapGirildi = false;
    std::int32_t SicaklikHatali = 0;
    TCSV CSV1;

private:
    long double Deger(const std::string& metin) const;
    long double Deger(Alan alan) const { return Deger(yuvalar_.Metin(alan)); }
    long double Deger(Hucre hucre) const { return Deger(yuvalar_.HucreMetni(hucre)); }
    char Ayirici() const { return yuvalar_.OndalikAyirici(); }
    bool Bos(Alan alan) const { return yuvalar_.Metin(alan).empty(); }
    bool Bos(Hucre hucre) const { return yuvalar_.HucreMetni(hucre).empty(); }
    void SutunuBosalt(Sutun sutun, int sonSatir);
    void UygunAra(Sutun sutun, bool yukaridan);
    void DonusHesapla(Sutun sutun);
    bool SicaklikUygun();

    HesapYuvalari& yuvalar_;
};

} // namespace orva
