#pragma once
// The calculator's state and the calculation run over it. The state is what
// lives between runs: the working record, the selected product with its
// diameter series, the given flags and the copy of the air table. The run is
// a function of the input texts and that state; it returns one value with
// everything the window is to show (HesapSonucu) and never reads its own
// texts back. Its steps keep the calculator's operation names: HizHesapla,
// DebiHesapla, Taralikbul, RoMuBul, KayipHesapla, PBasincKaybi, YBasincKaybi.
// The window owns one instance for the life of the program; orva-hesap one
// for a batch.

#include "engine/Cekirdek.h"
#include "engine/Csv.h"
#include "engine/HavaTablosu.h"
#include "engine/HesapSonucu.h"
#include "engine/Urunler.h"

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

// A section's compression tolerance as it is shown: the two-decimal format
// with the separator given, or "yok" when it tolerates none.
std::string SikismaSiniriMetni(const SikismaPayi& pay, char ayirici);

class HesapMotoru {
public:
    // `kimlik` tells whether the air file changed; the file system's unless a
    // test stands in for it.
    explicit HesapMotoru(HavaTablosu::KimlikIslevi kimlik = &DosyaKimligiAl);
    HesapMotoru(const HesapMotoru&) = delete;
    HesapMotoru& operator=(const HesapMotoru&) = delete;

    // Start-up: the air file by the separator, the flags false, the default
    // product (the first one: group "3", code 1, multiplier 1.0).
    void Baslat(char ondalikAyirici);

    // Product selection, the engine's part: the diameter series, code and
    // multiplier. The window shows the series, then clears (sil).
    void UrunSec(const Urun& urun);

    // The clear: the inputs empty but T "20", the diameter field disabled,
    // every cell and the assessment empty. The flags stay.
    [[nodiscard]] static HesapSonucu sil();
    // YENİ: the clear, and the flags false.
    [[nodiscard]] HesapSonucu Yeni();

    // The calculation run on the four input texts, numbers written with the
    // separator given. A notice or an error ends it; the value holds what it
    // wrote before. With installed conditions every loss is the installed
    // one (the searches and the assessment too) and the value says so
    // (HesapSonucu::kurulum); conditions out of range end the run at once
    // with their notice, before anything is written. Without them the run is
    // the calculator's own.
    [[nodiscard]] HesapSonucu Hesapla(const Girdiler& girdiler, char ayirici,
                                      const std::optional<KurulumKosullari>& kurulum = std::nullopt);

    // The steps of the run. Each takes what it needs and returns what it
    // found; the working record is written from what they return and never
    // read back.
    // Velocity from airflow and diameter; records Hiz.
    long double HizHesapla(long double debi, long double cap);
    // Airflow from velocity and diameter; records Debi.
    long double DebiHesapla(long double hiz, long double cap);
    // The air-table interval holding T; records TAlt and TUst.
    Aralik Taralikbul(const HavaSatirlari& hava, long double T);
    // The density and viscosity of the rows at the interval's two ends, the
    // interval with them. Each value is recorded as it is read: a row whose
    // viscosity fails keeps its density recorded.
    HavaAraligi RoMuBul(const HavaSatirlari& hava, long double tAlt, long double tUst);
    // Loss per metre at T (deg C), V (m/s), D (mm) in that air, by the method
    // given (YontemBul), with the chain on the way to it; records the chain
    // (Ro, Mu, Re, Puruzluluk, Lambda, YukKaybi).
    KayipZinciri KayipHesapla(const HavaAraligi& hava, long double T, long double V, long double D,
                              const KayipYontemi& yontem);

    // The air table as a run sees it, looked at again, with the separator given.
    const HavaSatirlari& Hava(char ayirici);
    // From now on the air file is looked at again only when this is called,
    // not at every run: for a caller that runs many calculations for one
    // moment, such as orva-hesap over the lines one read of its input brought.
    void HavaDisaridanYenile() { hava_.DisaridanYenile(); }

    // The diameter field left: whether it holds text.
    void setCapGirildi(bool girildi) { CapGirildi_ = girildi; }

    const HesapKaydi& kayit() const { return Kayit_; }
    const Urun& urun() const { return urun_; }
    // The selected product's code, as the calculator holds it, and its multiplier.
    long double UrunKodu() const { return urun_.UrunKodu; }
    long double UrunKatsayisi() const { return urun_.UrunKatsayisi; }
    // The selected diameter series, ascending, as the list shows it.
    const std::vector<std::string>& caplar() const { return *caplar_; }
    bool HizGirildi() const { return HizGirildi_; }
    bool DebiGirildi() const { return DebiGirildi_; }
    bool CapGirildi() const { return CapGirildi_; }
    std::int32_t SicaklikHatali() const { return SicaklikHatali_; }
    // The air file's copy: how often it was read, whether its reader is open.
    const HavaTablosu& havaKopyasi() const { return hava_; }

private:
    struct Calisma;
    void Calistir(Calisma& c);
    // The fields' flow quantities completed and checked into c.Q and c.V;
    // false when a notice ends the run.
    bool AkisiTamamla(Calisma& c);
    // PBasincKaybi and YBasincKaybi: rows 1 to 5 of a suitable column.
    std::optional<UygunCap> UygunAra(Calisma& c, const HavaAraligi& hava, Sutun sutun, bool yukaridan);
    void DonusleriYaz(Calisma& c, Sutun sutun, const UygunCap& bulunan);
    // The chain of a loss into the record.
    void ZinciriKaydet(const KayipZinciri& zincir);

    TCSV CSV1_;
    HavaTablosu hava_;

    HesapKaydi Kayit_{};
    Urun urun_ = UrunTablosu[0];
    const std::vector<std::string>* caplar_ = nullptr;
    const std::vector<long double>* capDegerleri_ = nullptr;
    bool HizGirildi_ = false;
    bool DebiGirildi_ = false;
    bool CapGirildi_ = false;
    std::int32_t SicaklikHatali_ = 0;
};

} // namespace orva
