#include "engine/HesapMotoru.h"

#include "engine/Mesajlar.h"
#include "engine/SayiMetni.h"

namespace orva {

namespace {

// Cell of a column by fitting.
Hucre DonusHucresi(Sutun sutun, Donus donus) { return HucreAt(sutun, 6 + static_cast<int>(donus)); }

// A row is three numbers, some thirty characters. A longer line is refused
// rather than read through at every calculation.
constexpr std::size_t kHavaSatirSiniri = 1024;

} // namespace

std::string SikismaSiniriMetni(const SikismaPayi& pay, char ayirici)
{
    return pay.yuzde ? IkiOndalik(*pay.yuzde, ayirici) : mesaj::kSikismaSiniriYok;
}

// One run: its inputs, the separator in force and what it has written so far.
struct HesapMotoru::Calisma {
    const Girdiler& girdiler;
    char a;
    KayipYontemi yontem; // the calculator's own, or the duct as installed
    HesapSonucu s;
    long double T = 0; // the temperature's value, once it passed its check
    long double Q = 0; // the airflow's value, as its field stands
    long double V = 0; // the velocity's value, as its field stands
    const std::string& Metin(Alan alan) const { return girdiler[static_cast<std::size_t>(alan)]; }
    void SutunuBosalt(Sutun sutun, int sonSatir)
    {
        for (int satir = 1; satir <= sonSatir; ++satir)
            s.HucreYaz(HucreAt(sutun, satir), "");
    }
};

HesapMotoru::HesapMotoru(HavaTablosu::KimlikIslevi kimlik) : hava_(CSV1_, kimlik)
{
    CSV1_.setReadWrite(csvRead);
    CSV1_.setFieldCount(3);
    CSV1_.setLineLimit(kHavaSatirSiniri);
    UrunSec(UrunTablosu[0]);
}

void HesapMotoru::Baslat(char ondalikAyirici)
{
    CSV1_.setFilename(HavaDosyasi(ondalikAyirici));
    HizGirildi_ = false;
    DebiGirildi_ = false;
    CapGirildi_ = false;
    UrunSec(UrunTablosu[0]);
}

void HesapMotoru::UrunSec(const Urun& urun)
{
    caplar_ = &CapSerisi(urun.CapGrubu);
    capDegerleri_ = &CapDegerleri(urun.CapGrubu);
    urun_ = urun;
}

HesapSonucu HesapMotoru::sil()
{
    HesapSonucu s;
    s.AlanYaz(Alan::KanalCapi, "");
    s.AlanYaz(Alan::HavaHizi, "");
    s.AlanYaz(Alan::HavaDebisi, "");
    s.AlanYaz(Alan::Sicaklik, "20");
    // After the fields: emptying them counts as a change, which enables the
    // diameter field.
    s.kanalCapiKapali = true;
    for (int i = 0; i < kHucreSayisi; ++i)
        s.HucreYaz(static_cast<Hucre>(i), "");
    s.degerlendirme.emplace();
    return s;
}

HesapSonucu HesapMotoru::Yeni()
{
    HizGirildi_ = false;
    DebiGirildi_ = false;
    CapGirildi_ = false;
    return sil();
}

const HavaSatirlari& HesapMotoru::Hava(char ayirici)
{
    hava_.Yenile();
    return hava_.Satirlar(ayirici);
}

long double HesapMotoru::HizHesapla(long double debi, long double cap)
{
    const long double hiz = Hiz(debi, cap);
    Kayit_.Hiz = hiz;
    return hiz;
}

long double HesapMotoru::DebiHesapla(long double hiz, long double cap)
{
    const long double debi = Debi(hiz, cap);
    Kayit_.Debi = debi;
    return debi;
}

void HesapMotoru::ZinciriKaydet(const KayipZinciri& zincir)
{
    Kayit_.Ro = zincir.Ro;
    Kayit_.Mu = zincir.Mu;
    Kayit_.Re = zincir.Re;
    Kayit_.Lambda = zincir.Lambda;
    Kayit_.YukKaybi = zincir.YukKaybi;
}

KayipZinciri HesapMotoru::KayipHesapla(const HavaAraligi& hava, long double T, long double V, long double D,
                                       const KayipYontemi& yontem)
{
    Kayit_.Puruzluluk = yontem.puruzluluk;
    const KayipZinciri z = Kayip(hava, T, V, D, yontem);
    ZinciriKaydet(z);
    return z;
}

Aralik HesapMotoru::Taralikbul(const HavaSatirlari& hava, long double T)
{
    const Aralik aralik = AralikBul(hava, T);
    Kayit_.TAlt = aralik.alt;
    Kayit_.TUst = aralik.ust;
    return aralik;
}

HavaAraligi HesapMotoru::RoMuBul(const HavaSatirlari& hava, long double tAlt, long double tUst)
{
    HavaAraligi h;
    h.TAlt = tAlt;
    h.TUst = tUst;
    const HavaSatiri& alt = SatirBul(hava, tAlt);
    Kayit_.RoAlt = h.RoAlt = alt[1].Deger();
    Kayit_.MuAlt = h.MuAlt = alt[2].Deger();
    const HavaSatiri& ust = SatirBul(hava, tUst);
    Kayit_.RoUst = h.RoUst = ust[1].Deger();
    Kayit_.MuUst = h.MuUst = ust[2].Deger();
    return h;
}

std::optional<UygunCap> HesapMotoru::UygunAra(Calisma& c, const HavaAraligi& hava, Sutun sutun,
                                              bool yukaridan)
{
    // The air at T is the theoretical column's: the same temperature in the
    // same table. The record keeps what the walk got to, also when it throws.
    Kayit_.Puruzluluk = c.yontem.puruzluluk;
    SonAday son;
    auto kaydet = [&] {
        if (son.Hiz)
            Kayit_.Hiz = *son.Hiz;
        if (son.zincir)
            ZinciriKaydet(*son.zincir);
    };
    std::optional<UygunCap> bulunan;
    try {
        bulunan = UygunCapAra(hava, c.T, c.Q, *capDegerleri_, yukaridan, c.yontem, &son);
    } catch (...) {
        kaydet();
        throw;
    }
    kaydet();
    if (!bulunan) {
        c.SutunuBosalt(sutun, 5);
        return bulunan;
    }
    c.s.HucreYaz(HucreAt(sutun, 1), GenelBicim(c.T, c.a));
    c.s.HucreYaz(HucreAt(sutun, 2), IkiOndalik(c.Q, c.a));
    c.s.HucreYaz(HucreAt(sutun, 3), IkiOndalik(bulunan->V, c.a));
    c.s.HucreYaz(HucreAt(sutun, 4), GenelBicim(bulunan->D, c.a));
    c.s.HucreYaz(HucreAt(sutun, 5), IkiOndalik(bulunan->Kayip, c.a));
    return bulunan;
}

// Rows 6..9 of a suitable column from its loss and diameter as shown in rows 5 and 4.
void HesapMotoru::DonusleriYaz(Calisma& c, Sutun sutun, const UygunCap& bulunan)
{
    const long double d = GenelGosterildigiGibi(bulunan.D);
    const long double p = GosterildigiGibi(bulunan.Kayip);
    for (Donus donus : kDonuslar)
        c.s.HucreYaz(DonusHucresi(sutun, donus), IkiOndalik(UygunDonusKaybi(donus, d, p), c.a));
}

HesapSonucu HesapMotoru::Hesapla(const Girdiler& girdiler, char ayirici,
                                 const std::optional<KurulumKosullari>& kurulum)
{
    Calisma c{girdiler, ayirici, YontemBul(urun_, kurulum), {}};
    if (kurulum) {
        if (std::optional<std::string> hata = KurulumHatasi(*kurulum)) {
            c.s.bildirim = std::move(hata);
            return std::move(c.s);
        }
    }
    try {
        Calistir(c);
    } catch (const std::exception&) {
        // Whatever ends the run, the window shows after the writes before it.
        c.s.hata = std::current_exception();
    }
    return std::move(c.s);
}

bool HesapMotoru::AkisiTamamla(Calisma& c)
{
    const char a = c.a;
    const std::string& debi = c.Metin(Alan::HavaDebisi);
    const std::string& hiz = c.Metin(Alan::HavaHizi);
    const std::string& cap = c.Metin(Alan::KanalCapi);
    // The values of the fields as they stand, each read once, where the run
    // first needs it; a completed field is the value of the text written.
    std::optional<long double> Q, V, D;

    HizGirildi_ = !hiz.empty();
    DebiGirildi_ = !debi.empty();
    CapGirildi_ = !cap.empty();

    c.SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
    c.SutunuBosalt(Sutun::UygunUst, kSatirSayisi);

    if (hiz.empty() && debi.empty() && cap.empty()) {
        c.s.bildirim = mesaj::kEnAzIkiDeger;
        return false;
    }
    if (hiz.empty() && !debi.empty()) {
        if (cap.empty()) {
            c.s.bildirim = mesaj::kHizVeyaCap;
            return false;
        }
        Q = SayiOku(debi, a);
        D = SayiOku(cap, a);
        const long double v = HizHesapla(*Q, *D);
        c.s.AlanYaz(Alan::HavaHizi, GenelBicim(v, a));
        V = GenelGosterildigiGibi(v);
    }
    // Only a velocity the user typed: the one completed above comes with an airflow.
    if (debi.empty() && !hiz.empty()) {
        if (cap.empty()) {
            c.s.bildirim = mesaj::kDebiVeyaCap;
            return false;
        }
        V = SayiOku(hiz, a);
        D = SayiOku(cap, a);
        const long double q = DebiHesapla(*V, *D);
        c.s.AlanYaz(Alan::HavaDebisi, GenelBicim(q, a));
        Q = GenelGosterildigiGibi(q);
    }
    if (!cap.empty()) {
        if (!D)
            D = SayiOku(cap, a);
        if (!(*D > 0)) {
            c.s.bildirim = mesaj::kSifirdanBuyuk;
            return false;
        }
    }
    if (debi.empty() && hiz.empty()) {
        c.s.bildirim = mesaj::kDebiVeyaHiz;
        return false;
    }
    // The velocity is read and tested first.
    if (!V)
        V = SayiOku(hiz, a);
    if (!(*V > 0)) {
        c.s.bildirim = mesaj::kSifirdanBuyuk;
        return false;
    }
    if (!Q)
        Q = SayiOku(debi, a);
    if (!(*Q > 0)) {
        c.s.bildirim = mesaj::kSifirdanBuyuk;
        return false;
    }
    c.Q = *Q;
    c.V = *V;
    return true;
}

void HesapMotoru::Calistir(Calisma& c)
{
    if (!AkisiTamamla(c))
        return;
    const char a = c.a;
    const std::string& sicaklik = c.Metin(Alan::Sicaklik);

    SicaklikHatali_ = 0;

    // The diameter from airflow and velocity, whatever was typed; from here
    // on it is the value of the two-decimal text written.
    const long double hesaplanan = Cap(c.Q, c.V);
    c.s.AlanYaz(Alan::KanalCapi, IkiOndalik(hesaplanan, a));
    const long double d = GosterildigiGibi(hesaplanan);

    // The temperature check reads T as a whole number; it is T's value from
    // here on (a decimal reading of the same text gives the same number, a
    // minus zero included).
    bool uygun = false;
    if (!sicaklik.empty()) {
        const std::int32_t t = TamsayiOku(sicaklik);
        uygun = t >= urun_.EnDusukSicaklik && t <= urun_.EnYuksekSicaklik;
        c.T = t == 0 && sicaklik.find('-') != std::string::npos ? -0.0L : static_cast<long double>(t);
    }
    if (!uygun) {
        SicaklikHatali_ = 1;
        c.s.bildirim = SicaklikMesaji(urun_.UrunKodu);
        return;
    }
    // One look at the air file for the whole run.
    const HavaSatirlari& tablo = Hava(a);
    const Aralik aralik = Taralikbul(tablo, c.T);
    const HavaAraligi hava = RoMuBul(tablo, aralik.alt, aralik.ust);
    const KayipZinciri zincir = KayipHesapla(hava, c.T, c.V, d, c.yontem);
    const long double kayip = zincir.Kayip;
    Kayit_.BasincKaybi = kayip;

    // Theoretical column.
    c.s.HucreYaz(Hucre::Te1, sicaklik);
    c.s.HucreYaz(Hucre::Te2, IkiOndalik(c.Q, a));
    c.s.HucreYaz(Hucre::Te3, IkiOndalik(c.V, a));
    c.s.HucreYaz(Hucre::Te4, IkiOndalik(d, a));
    c.s.HucreYaz(Hucre::Te5, IkiOndalik(kayip, a));
    for (Donus donus : kDonuslar)
        c.s.HucreYaz(DonusHucresi(Sutun::Teorik, donus), IkiOndalik(DonusKaybi(donus, d, kayip), a));

    const std::optional<UygunCap> alt = UygunAra(c, hava, Sutun::UygunAlt, false); // PBasincKaybi
    const std::optional<UygunCap> ust = UygunAra(c, hava, Sutun::UygunUst, true);  // YBasincKaybi
    if (alt)
        DonusleriYaz(c, Sutun::UygunAlt, *alt);
    if (ust)
        DonusleriYaz(c, Sutun::UygunUst, *ust);

    // Assessment; the band is tested on the loss as shown.
    const bool bantta = Bantta(GosterildigiGibi(kayip));
    const bool uygunVar = alt || ust;
    if (bantta)
        c.s.degerlendirme = std::vector<std::string>{
            mesaj::kBanttaIlk, "", uygunVar ? mesaj::kBanttaUygunVar : mesaj::kBanttaUygunYok};
    else
        c.s.degerlendirme = std::vector<std::string>{
            mesaj::kBantDisiIlk, "", uygunVar ? mesaj::kBantDisiUygunVar : mesaj::kBantDisiUygunYok};

    // One suitable diameter found by both searches shows in one column only:
    // the lower one when it is not larger than the theoretical diameter.
    bool altGorunur = alt.has_value();
    bool ustGorunur = ust.has_value();
    if (alt && ust && GenelGosterildigiGibi(alt->D) == GenelGosterildigiGibi(ust->D)) {
        if (GenelGosterildigiGibi(alt->D) > GosterildigiGibi(d)) {
            c.SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
            altGorunur = false;
        } else {
            c.SutunuBosalt(Sutun::UygunUst, kSatirSayisi);
            ustGorunur = false;
        }
    }

    if (c.yontem.kurulum) {
        KurulumOzeti ozet{*c.yontem.kurulum, {}, {}};
        std::vector<long double> caplar{d};
        ozet.sikismaSiniri[static_cast<std::size_t>(Sutun::Teorik)] = SikismaSiniri(zincir.Gergin, d);
        if (altGorunur) {
            ozet.sikismaSiniri[static_cast<std::size_t>(Sutun::UygunAlt)] =
                SikismaSiniri(alt->Gergin, alt->D);
            caplar.push_back(alt->D);
        }
        if (ustGorunur) {
            ozet.sikismaSiniri[static_cast<std::size_t>(Sutun::UygunUst)] =
                SikismaSiniri(ust->Gergin, ust->D);
            caplar.push_back(ust->D);
        }
        ozet.uyarilar = KurulumUyarilari(ozet.kosullar, caplar);
        c.s.kurulum = std::move(ozet);
    }
}

} // namespace orva
