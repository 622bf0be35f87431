#include "HesapMotoru.h"

#include "Mesajlar.h"
#include "SayiMetni.h"

namespace orva {

namespace {

// Cell of a column by fitting.
Hucre DonusHucresi(Sutun sutun, Donus donus) { return HucreAt(sutun, 6 + static_cast<int>(donus)); }

// A row is three numbers, some thirty characters. A longer line is refused
// rather than read through at every calculation.
constexpr std::size_t kHavaSatirSiniri = 1024;

} // namespace

HesapMotoru::HesapMotoru(HesapYuvalari& yuvalar) : yuvalar_(yuvalar)
{
    CSV1_.SetReadWrite(csvRead);
    CSV1_.SetFieldCount(3);
    CSV1_.SetLineLimit(kHavaSatirSiniri);
}

long double HesapMotoru::Deger(const std::string& metin) const { return SayiOku(metin, Ayirici()); }

void HesapMotoru::Baslat(char ondalikAyirici)
{
    CSV1_.SetFilename(HavaDosyasi(ondalikAyirici));
    HizGirildi_ = false;
    DebiGirildi_ = false;
    CapGirildi_ = false;
}

void HesapMotoru::kanalcaplari(const std::string& capGrubu)
{
    caplar_ = CapSerisi(capGrubu);
    capDegerleri_.clear();
    for (const std::string& cap : caplar_)
        capDegerleri_.push_back(Deger(cap));
}

void HesapMotoru::UrunSec(const Urun& urun)
{
    kanalcaplari(urun.CapGrubu);
    UrunKodu_ = urun.UrunKodu;
    UrunKatsayisi_ = urun.UrunKatsayisi;
}

void HesapMotoru::VarsayilanUrun()
{
    kanalcaplari("3");
    UrunKodu_ = 1.0L;
    UrunKatsayisi_ = 1.0L;
}

void HesapMotoru::sil()
{
    yuvalar_.MetinYaz(Alan::KanalCapi, "");
    yuvalar_.MetinYaz(Alan::HavaHizi, "");
    yuvalar_.MetinYaz(Alan::HavaDebisi, "");
    yuvalar_.MetinYaz(Alan::Sicaklik, "20");
    // After the two fields above: emptying them counts as a change, which
    // enables the diameter field.
    yuvalar_.KanalCapiEtkin(false);
    for (int i = 0; i < kHucreSayisi; ++i)
        yuvalar_.HucreYaz(static_cast<Hucre>(i), "");
    yuvalar_.SonucYaz({});
}

void HesapMotoru::Yeni()
{
    sil();
    HizGirildi_ = false;
    DebiGirildi_ = false;
    CapGirildi_ = false;
}

std::string HesapMotoru::HizHesapla(const std::string& debi, const std::string& cap)
{
    const long double Q = Deger(debi);
    const long double D = Deger(cap);
    Kayit_.Hiz = Hiz(Q, D);
    return GenelBicim(Kayit_.Hiz, Ayirici());
}

std::string HesapMotoru::DebiHesapla(const std::string& hiz, const std::string& cap)
{
    const long double V = Deger(hiz);
    const long double D = Deger(cap);
    Kayit_.Debi = Debi(V, D);
    return GenelBicim(Kayit_.Debi, Ayirici());
}

HavaAraligi HesapMotoru::HavaKaydi() const
{
    HavaAraligi h;
    h.TAlt = Kayit_.TAlt;
    h.TUst = Kayit_.TUst;
    h.RoAlt = Kayit_.RoAlt;
    h.RoUst = Kayit_.RoUst;
    h.MuAlt = Kayit_.MuAlt;
    h.MuUst = Kayit_.MuUst;
    return h;
}

long double HesapMotoru::KayipHesapla(long double T, long double V, long double D)
{
    Kayit_.Puruzluluk = kPuruzluluk;
    const KayipZinciri z = Kayip(HavaKaydi(), T, V, D, UrunKatsayisi_);
    Kayit_.Ro = z.Ro;
    Kayit_.Mu = z.Mu;
    Kayit_.Re = z.Re;
    Kayit_.Lambda = z.Lambda;
    Kayit_.YukKaybi = z.YukKaybi;
    return z.Kayip;
}

void HesapMotoru::HavayaBak()
{
    if (!hesapta_)
        hava_.Yenile();
}

void HesapMotoru::Taralikbul(const std::string& sicaklik)
{
    const long double T = Deger(sicaklik);
    HavayaBak();
    if (const std::optional<Aralik> aralik = AralikBul(hava_, T, Ayirici())) {
        Kayit_.TAlt = aralik->alt;
        Kayit_.TUst = aralik->ust;
    }
}

void HesapMotoru::RoMuBul(long double tAlt, long double tUst)
{
    HavayaBak();
    const char a = Ayirici();
    // A row that is not there leaves its two fields as they were; a field
    // that fails leaves the one before it written.
    auto satir = [&](long double t, long double& ro, long double& mu) {
        const std::optional<int> i = SatirBul(hava_, t, a);
        if (!i) {
            hava_.Oku(HavaTablosu::kSatirSayisi - 1); // the scan read one line past the rows
            return;
        }
        ro = hava_.Deger(*i, 1, a);
        mu = hava_.Deger(*i, 2, a);
    };
    satir(tAlt, Kayit_.RoAlt, Kayit_.MuAlt);
    satir(tUst, Kayit_.RoUst, Kayit_.MuUst);
}

std::optional<UygunCap> HesapMotoru::UygunAra(Sutun sutun, bool yukaridan)
{
    const char a = Ayirici();
    const std::string sicaklik = yuvalar_.Metin(Alan::Sicaklik);
    const long double T = Deger(sicaklik);
    const long double Q = Deger(Alan::HavaDebisi);
    Kayit_.Puruzluluk = kPuruzluluk;

    std::optional<UygunCap> bulunan;
    if (!capDegerleri_.empty()) {
        // Every candidate looks up the same temperature in the same table.
        Taralikbul(sicaklik);
        RoMuBul(Kayit_.TAlt, Kayit_.TUst);
        SonAday son;
        son.Hiz = Kayit_.Hiz;
        son.zincir = {Kayit_.Ro, Kayit_.Mu, Kayit_.Re, Kayit_.Lambda, Kayit_.YukKaybi, 0};
        auto kaydet = [&] {
            Kayit_.Hiz = son.Hiz;
            Kayit_.Ro = son.zincir.Ro;
            Kayit_.Mu = son.zincir.Mu;
            Kayit_.Re = son.zincir.Re;
            Kayit_.Lambda = son.zincir.Lambda;
            Kayit_.YukKaybi = son.zincir.YukKaybi;
        };
        try {
            bulunan = UygunCapAra(HavaKaydi(), T, Q, capDegerleri_, yukaridan, UrunKatsayisi_, a, &son);
        } catch (...) {
            kaydet();
            throw;
        }
        kaydet();
    }
    if (!bulunan) {
        SutunuBosalt(sutun, 5);
        return bulunan;
    }
    yuvalar_.HucreYaz(HucreAt(sutun, 1), GenelBicim(T, a));
    yuvalar_.HucreYaz(HucreAt(sutun, 2), IkiOndalik(Q, a));
    yuvalar_.HucreYaz(HucreAt(sutun, 3), IkiOndalik(bulunan->V, a));
    yuvalar_.HucreYaz(HucreAt(sutun, 4), GenelBicim(bulunan->D, a));
    yuvalar_.HucreYaz(HucreAt(sutun, 5), IkiOndalik(bulunan->Kayip, a));
    return bulunan;
}

void HesapMotoru::PBasincKaybi() { (void)UygunAra(Sutun::UygunAlt, false); }
void HesapMotoru::YBasincKaybi() { (void)UygunAra(Sutun::UygunUst, true); }

void HesapMotoru::SutunuBosalt(Sutun sutun, int sonSatir)
{
    for (int satir = 1; satir <= sonSatir; ++satir)
        yuvalar_.HucreYaz(HucreAt(sutun, satir), "");
}

// Rows 6..9 of a suitable column from its loss and diameter as shown in rows 5 and 4.
void HesapMotoru::DonusleriYaz(Sutun sutun, const UygunCap& bulunan)
{
    const char a = Ayirici();
    const long double d = GenelGosterildigiGibi(bulunan.D, a);
    const long double p = GosterildigiGibi(bulunan.Kayip, a);
    for (Donus donus : kDonuslar)
        yuvalar_.HucreYaz(DonusHucresi(sutun, donus), IkiOndalik(UygunDonusKaybi(donus, d, p), a));
}

bool HesapMotoru::SicaklikUygun()
{
    const std::string sicaklik = yuvalar_.Metin(Alan::Sicaklik);
    if (sicaklik.empty())
        return false;
    const Urun* urun = UrunByKod(static_cast<int>(UrunKodu_));
    const int enDusuk = urun ? urun->EnDusukSicaklik : -30;
    const int enYuksek = urun ? urun->EnYuksekSicaklik : 150;
    const std::int32_t T = TamsayiOku(sicaklik);
    return T >= enDusuk && T <= enYuksek;
}

std::optional<std::string> HesapMotoru::Hesapla()
{
    HesapYuvalari& y = yuvalar_;
    const char a = Ayirici();

    // One look at the air file for the whole run.
    hava_.Yenile();
    hesapta_ = true;
    struct Bitir {
        bool& hesapta;
        ~Bitir() { hesapta = false; }
    } bitir{hesapta_};

    HizGirildi_ = !Bos(Alan::HavaHizi);
    DebiGirildi_ = !Bos(Alan::HavaDebisi);
    CapGirildi_ = !Bos(Alan::KanalCapi);

    SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
    SutunuBosalt(Sutun::UygunUst, kSatirSayisi);

    if (Bos(Alan::HavaHizi) && Bos(Alan::HavaDebisi) && Bos(Alan::KanalCapi))
        return mesaj::kEnAzIkiDeger;
    if (Bos(Alan::HavaHizi) && !Bos(Alan::HavaDebisi)) {
        if (Bos(Alan::KanalCapi))
            return mesaj::kHizVeyaCap;
        y.MetinYaz(Alan::HavaHizi, HizHesapla(y.Metin(Alan::HavaDebisi), y.Metin(Alan::KanalCapi)));
    }
    if (Bos(Alan::HavaDebisi) && !Bos(Alan::HavaHizi)) {
        if (Bos(Alan::KanalCapi))
            return mesaj::kDebiVeyaCap;
        y.MetinYaz(Alan::HavaDebisi, DebiHesapla(y.Metin(Alan::HavaHizi), y.Metin(Alan::KanalCapi)));
    }
    if (!Bos(Alan::KanalCapi) && !(Deger(Alan::KanalCapi) > 0))
        return mesaj::kSifirdanBuyuk;
    if (Bos(Alan::HavaDebisi) && Bos(Alan::HavaHizi))
        return mesaj::kDebiVeyaHiz;
    // The velocity is read and tested first. A completed field is read back
    // from the general format it was written in.
    const long double V = Deger(Alan::HavaHizi);
    if (!(V > 0))
        return mesaj::kSifirdanBuyuk;
    const long double Q = Deger(Alan::HavaDebisi);
    if (!(Q > 0))
        return mesaj::kSifirdanBuyuk;

    SicaklikHatali_ = 0;

    // The diameter from airflow and velocity, whatever was typed; from here
    // on it is the value of the two-decimal text written.
    const long double hesaplanan = Cap(Q, V);
    y.MetinYaz(Alan::KanalCapi, IkiOndalik(hesaplanan, a));
    const long double D = GosterildigiGibi(hesaplanan, a);

    if (!SicaklikUygun()) {
        SicaklikHatali_ = 1;
        return SicaklikMesaji(static_cast<int>(UrunKodu_));
    }
    const std::string sicaklik = y.Metin(Alan::Sicaklik);
    Taralikbul(sicaklik);
    RoMuBul(Kayit_.TAlt, Kayit_.TUst);
    const long double T = Deger(sicaklik);
    Kayit_.BasincKaybi = KayipHesapla(T, V, D);

    // Theoretical column.
    y.HucreYaz(Hucre::Te1, sicaklik);
    y.HucreYaz(Hucre::Te2, IkiOndalik(Q, a));
    y.HucreYaz(Hucre::Te3, IkiOndalik(V, a));
    y.HucreYaz(Hucre::Te4, IkiOndalik(D, a));
    y.HucreYaz(Hucre::Te5, IkiOndalik(Kayit_.BasincKaybi, a));
    for (Donus donus : kDonuslar)
        y.HucreYaz(DonusHucresi(Sutun::Teorik, donus),
                   IkiOndalik(DonusKaybi(donus, D, Kayit_.BasincKaybi), a));

    const std::optional<UygunCap> alt = UygunAra(Sutun::UygunAlt, false);
    const std::optional<UygunCap> ust = UygunAra(Sutun::UygunUst, true);
    if (alt)
        DonusleriYaz(Sutun::UygunAlt, *alt);
    if (ust)
        DonusleriYaz(Sutun::UygunUst, *ust);

    // Assessment; the band is tested on the loss as shown.
    const bool bantta = Bantta(GosterildigiGibi(Kayit_.BasincKaybi, a));
    const bool uygunVar = alt || ust;
    if (bantta)
        y.SonucYaz({mesaj::kBanttaIlk, "", uygunVar ? mesaj::kBanttaUygunVar : mesaj::kBanttaUygunYok});
    else
        y.SonucYaz({mesaj::kBantDisiIlk, "", uygunVar ? mesaj::kBantDisiUygunVar : mesaj::kBantDisiUygunYok});

    // One suitable diameter found by both searches shows in one column only:
    // the lower one when it is not larger than the theoretical diameter.
    if (alt && ust && GenelGosterildigiGibi(alt->D, a) == GenelGosterildigiGibi(ust->D, a)) {
        if (GenelGosterildigiGibi(alt->D, a) > GosterildigiGibi(D, a))
            SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
        else
            SutunuBosalt(Sutun::UygunUst, kSatirSayisi);
    }
    return std::nullopt;
}

} // namespace orva
