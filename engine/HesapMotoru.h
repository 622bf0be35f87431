#pragma once
// The calculation over the window's texts: the operations the calculator is
// built from (the run, the velocity and airflow relations, the loss chain, the
// air table lookups, the two searches, the clear operation), each a thin layer
// that reads its input texts, hands the values to the core (Cekirdek.h) and
// writes the results back as the texts the window shows. It keeps what the
// calculator keeps between runs: the working record, the selected product and
// the given flags. The window owns one instance for the life of the program
// and binds its controls to it through HesapYuvalari.

#include "Cekirdek.h"
#include "Csv.h"
#include "HavaTablosu.h"
#include "Urunler.h"
#include "Yuvalar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orva {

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

class HesapMotoru {
public:
    explicit HesapMotoru(HesapYuvalari& yuvalar);
    HesapMotoru(const HesapMotoru&) = delete;
    HesapMotoru& operator=(const HesapMotoru&) = delete;

    // Start-up: the air file by the separator, the flags false.
    void Baslat(char ondalikAyirici);

    // Product selection, the engine's part: the diameter series, code and multiplier.
    void UrunSec(const Urun& urun);
    // Default selection at start-up: group "3", code 1, multiplier 1.0.
    void VarsayilanUrun();
    // Selects the diameter series of a group; the window lists Caplar().
    void kanalcaplari(const std::string& capGrubu);

    // Clears inputs, results and assessment; T becomes "20", the diameter field disabled.
    void sil();
    // YENİ: sil, then the flags false.
    void Yeni();

    // The calculation run. Returns the message that stopped it (shown to the
    // user before anything else happens), or none when it ran through.
    [[nodiscard]] std::optional<std::string> Hesapla();

    // Velocity from airflow and diameter texts; stores Hiz, returns the general format.
    std::string HizHesapla(const std::string& debi, const std::string& cap);
    // Airflow from velocity and diameter texts; stores Debi, returns the general format.
    std::string DebiHesapla(const std::string& hiz, const std::string& cap);
    // Loss per metre at T (deg C), V (m/s), D (mm) for the interval last looked up.
    long double KayipHesapla(long double T, long double V, long double D);
    // Air table: the interval holding T, then the rows of its two ends.
    void Taralikbul(const std::string& sicaklik);
    void RoMuBul(long double tAlt, long double tUst);
    // Suitable lower and upper diameter searches: rows 1 to 5 of their column.
    void PBasincKaybi();
    void YBasincKaybi();

    // The diameter field left: whether it holds text.
    void CapGirildiAta(bool girildi) { CapGirildi_ = girildi; }

    const HesapKaydi& Kayit() const { return Kayit_; }
    long double UrunKodu() const { return UrunKodu_; }
    long double UrunKatsayisi() const { return UrunKatsayisi_; }
    // The selected diameter series, ascending.
    const std::vector<std::string>& Caplar() const { return caplar_; }
    bool HizGirildi() const { return HizGirildi_; }
    bool DebiGirildi() const { return DebiGirildi_; }
    bool CapGirildi() const { return CapGirildi_; }
    std::int32_t SicaklikHatali() const { return SicaklikHatali_; }
    const TCSV& CSV1() const { return CSV1_; }
    const HavaTablosu& Hava() const { return hava_; }
    HavaTablosu& Hava() { return hava_; }

private:
    long double Deger(const std::string& metin) const;
    long double Deger(Alan alan) const { return Deger(yuvalar_.Metin(alan)); }
    char Ayirici() const { return yuvalar_.OndalikAyirici(); }
    bool Bos(Alan alan) const { return yuvalar_.Metin(alan).empty(); }
    void SutunuBosalt(Sutun sutun, int sonSatir);
    // Looks at the air file again, unless a run already did.
    void HavayaBak();
    HavaAraligi HavaKaydi() const;
    std::optional<UygunCap> UygunAra(Sutun sutun, bool yukaridan);
    void DonusleriYaz(Sutun sutun, const UygunCap& bulunan);
    bool SicaklikUygun();

    HesapYuvalari& yuvalar_;
    TCSV CSV1_;
    HavaTablosu hava_{CSV1_};
    bool hesapta_ = false; // within a run, which looks at the air file once

    HesapKaydi Kayit_{};
    long double UrunKodu_ = 1.0L;
    long double UrunKatsayisi_ = 1.0L;
    std::vector<std::string> caplar_;
    std::vector<long double> capDegerleri_;
    bool HizGirildi_ = false;
    bool DebiGirildi_ = false;
    bool CapGirildi_ = false;
    std::int32_t SicaklikHatali_ = 0;
};

} // namespace orva
