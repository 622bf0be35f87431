#include "HesapMotoru.h"

#include "Aritmetik.h"
#include "Mesajlar.h"
#include "SayiMetni.h"

#include <numbers>

namespace orva {

using namespace aritmetik;

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr int kHavaSatirSayisi = 71;
// A row is three numbers, some thirty characters. The table is read from the
// top at every lookup, so a longer line is refused rather than read through
// again and again.
constexpr std::size_t kHavaSatirSiniri = 1024;

// Equivalent length of a fitting, in metres per 300 mm of diameter, by row 6..9.
constexpr long double kDonusCarpanlari[] = {3.0L, 1.5L, 4.5L, 7.5L};

// (D / 1000)^2 * pi * 3600: the cross-section in m2 times seconds per hour.
long double KesitSaat(long double D)
{
    long double metre = Bol(D, 1000.0L);
    return Carp(Carp(Carp(metre, metre), kPi), 3600.0L);
}

} // namespace

HesapMotoru::HesapMotoru(HesapYuvalari& yuvalar) : yuvalar_(yuvalar)
{
    CSV1.SetReadWrite(csvRead);
    CSV1.SetFieldCount(3);
    CSV1.SetLineLimit(kHavaSatirSiniri);
}

long double HesapMotoru::Deger(const std::string& metin) const
{
    return SayiOku(metin, Ayirici());
}

void HesapMotoru::FormCreate(char ondalikAyirici)
{
    CSV1.SetFilename(ondalikAyirici == ',' ? kHavaDosyasiVirgul : kHavaDosyasiNokta);
    HizGirildi = false;
    DebiGirildi = false;
    CapGirildi = false;
}

void HesapMotoru::kanalcaplari(const std::string& capGrubu)
{
    yuvalar_.CaplariTemizle();
    for (const std::string& cap : CapSerisi(capGrubu))
        yuvalar_.CapEkle(cap);
}

void HesapMotoru::UrunSec(const Urun& urun)
{
    kanalcaplari(urun.CapGrubu);
    UrunKodu = urun.UrunKodu;
    UrunKatsayisi = urun.UrunKatsayisi;
}

void HesapMotoru::VarsayilanUrun()
{
    kanalcaplari("3");
    UrunKodu = 1.0L;
    UrunKatsayisi = 1.0L;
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
    yuvalar_.SonucTemizle();
}

void HesapMotoru::suiButton2Click()
{
    sil();
    HizGirildi = false;
    DebiGirildi = false;
    CapGirildi = false;
}

std::string HesapMotoru::HizHesapla(const std::string& debi, const std::string& cap)
{
    long double Q = Deger(debi);
    long double D = Deger(cap);
    Kayit.Hiz = Bol(Carp(Q, 4.0L), KesitSaat(D));
    return GenelBicim(Kayit.Hiz, Ayirici());
}

std::string HesapMotoru::DebiHesapla(const std::string& hiz, const std::string& cap)
{
    long double V = Deger(hiz);
    long double D = Deger(cap);
    Kayit.Debi = Bol(Carp(V, KesitSaat(D)), 4.0L);
    return GenelBicim(Kayit.Debi, Ayirici());
}

long double HesapMotoru::KayipHesapla(long double T, long double V, long double D)
{
    HesapKaydi& k = Kayit;
    long double f = Bol(Cikar(T, k.TAlt), Cikar(k.TUst, k.TAlt));
    k.Ro = Cikar(k.RoAlt, Carp(f, Cikar(k.RoAlt, k.RoUst)));
    k.Mu = Cikar(k.MuAlt, Carp(f, Cikar(k.MuAlt, k.MuUst)));
    k.Re = Bol(Carp(D, Carp(V, k.Ro)), Carp(k.Mu, 1000.0L));
    k.Puruzluluk = kPuruzluluk;
    // Swamee-Jain with the natural logarithm: 1.325 / ln(e/(3.7 D) + 5.74 / Re^0.9)^2
    long double toplam = Topla(Bol(k.Puruzluluk, Carp(3.7L, D)), Bol(5.74L, Us(k.Re, 0.9L)));
    long double ln = -Ln(toplam);
    k.Lambda = Bol(1.325L, Carp(ln, ln));
    // Darcy-Weisbach: lambda (1 / D) V^2 / (2 g), D in mm
    k.YukKaybi = Bol(Carp(Carp(V, V), Carp(k.Lambda, 1000.0L)), Carp(Carp(D, 2.0L), 9.81L));
    return Carp(Carp(Carp(k.Ro, 9.81L), k.YukKaybi), UrunKatsayisi);
}

void HesapMotoru::Taralikbul(const std::string& sicaklik)
{
    const long double T = Deger(sicaklik);
    if (!CSV1.Active())
        CSV1.SetActive(true);
    CSV1.First();
    for (int i = 0; i < kHavaSatirSayisi; ++i) {
        long double alt = Deger(CSV1.Fields(0));
        CSV1.Next();
        // The table has 71 rows; a 72nd line is its end, as in a table of 71,
        // whatever the file holds there: its row would have no density for
        // RoMuBul, which looks at 71 rows only.
        long double ust = Deger(i + 1 < kHavaSatirSayisi ? CSV1.Fields(0) : std::string(1, TCSV::kEofMark));
        if (alt <= T && T <= ust) {
            Kayit.TAlt = alt;
            Kayit.TUst = ust;
            break;
        }
    }
    CSV1.SetActive(false);
}

void HesapMotoru::RoMuBul(long double tAlt, long double tUst)
{
    if (!CSV1.Active())
        CSV1.SetActive(true);
    auto satirBul = [this](long double t, long double& ro, long double& mu) {
        CSV1.First();
        for (int i = 0; i < kHavaSatirSayisi; ++i) {
            if (Deger(CSV1.Fields(0)) == t) {
                ro = Deger(CSV1.Fields(1));
                mu = Deger(CSV1.Fields(2));
                return;
            }
            CSV1.Next();
        }
    };
    satirBul(tAlt, Kayit.RoAlt, Kayit.MuAlt);
    satirBul(tUst, Kayit.RoUst, Kayit.MuUst);
    CSV1.SetActive(false);
}

void HesapMotoru::UygunAra(Sutun sutun, bool yukaridan)
{
    const std::string sicaklik = yuvalar_.Metin(Alan::Sicaklik);
    const std::string debi = yuvalar_.Metin(Alan::HavaDebisi);
    const long double T = Deger(sicaklik);
    const long double Q = Deger(debi);
    Kayit.Puruzluluk = kPuruzluluk;

    const int n = yuvalar_.CapSayisi();
    for (int adim = 0; adim < n; ++adim) {
        const int sira = yukaridan ? n - 1 - adim : adim;
        const long double D = Deger(yuvalar_.Cap(sira));
        const long double V = Deger(HizHesapla(debi, GenelBicim(D, Ayirici())));
        Taralikbul(sicaklik);
        RoMuBul(Kayit.TAlt, Kayit.TUst);
        const long double kayip = KayipHesapla(T, V, D);
        if (kayip > kBantUst || kayip < kBantAlt)
            continue;
        const char a = Ayirici();
        yuvalar_.HucreYaz(HucreAt(sutun, 1), GenelBicim(T, a));
        yuvalar_.HucreYaz(HucreAt(sutun, 2), IkiOndalik(Q, a));
        yuvalar_.HucreYaz(HucreAt(sutun, 3), IkiOndalik(V, a));
        yuvalar_.HucreYaz(HucreAt(sutun, 4), GenelBicim(D, a));
        yuvalar_.HucreYaz(HucreAt(sutun, 5), IkiOndalik(kayip, a));
        return;
    }
    SutunuBosalt(sutun, 5);
}

void HesapMotoru::PBasincKaybi() { UygunAra(Sutun::UygunAlt, false); }
void HesapMotoru::YBasincKaybi() { UygunAra(Sutun::UygunUst, true); }

void HesapMotoru::SutunuBosalt(Sutun sutun, int sonSatir)
{
    for (int satir = 1; satir <= sonSatir; ++satir)
        yuvalar_.HucreYaz(HucreAt(sutun, satir), "");
}

// Rows 6..9 of a suitable column from its rounded loss (row 5) and diameter (row 4).
void HesapMotoru::DonusHesapla(Sutun sutun)
{
    const long double d = Deger(HucreAt(sutun, 4));
    const long double p = Deger(HucreAt(sutun, 5));
    for (int i = 0; i < 4; ++i)
        yuvalar_.HucreYaz(HucreAt(sutun, 6 + i),
                          IkiOndalik(Carp(p, Carp(Bol(d, 300.0L), kDonusCarpanlari[i])), Ayirici()));
}

bool HesapMotoru::SicaklikUygun()
{
    const std::string sicaklik = yuvalar_.Metin(Alan::Sicaklik);
    if (sicaklik.empty())
        return false;
    const int kod = static_cast<int>(UrunKodu);
    const Urun* urun = UrunByKod(kod);
    const int enDusuk = urun ? urun->EnDusukSicaklik : -30;
    const int enYuksek = urun ? urun->EnYuksekSicaklik : 150;
    const std::int32_t T = TamsayiOku(sicaklik);
    return T >= enDusuk && T <= enYuksek;
}

void HesapMotoru::suiButton1Click()
{
    HesapYuvalari& y = yuvalar_;
    const char a = Ayirici();

    HizGirildi = !Bos(Alan::HavaHizi);
    DebiGirildi = !Bos(Alan::HavaDebisi);
    CapGirildi = !Bos(Alan::KanalCapi);

    SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
    SutunuBosalt(Sutun::UygunUst, kSatirSayisi);

    if (Bos(Alan::HavaHizi) && Bos(Alan::HavaDebisi) && Bos(Alan::KanalCapi)) {
        y.Bildir(mesaj::kEnAzIkiDeger);
        return;
    }
    if (Bos(Alan::HavaHizi) && !Bos(Alan::HavaDebisi)) {
        if (Bos(Alan::KanalCapi)) {
            y.Bildir(mesaj::kHizVeyaCap);
            return;
        }
        y.MetinYaz(Alan::HavaHizi, HizHesapla(y.Metin(Alan::HavaDebisi), y.Metin(Alan::KanalCapi)));
    }
    if (Bos(Alan::HavaDebisi) && !Bos(Alan::HavaHizi)) {
        if (Bos(Alan::KanalCapi)) {
            y.Bildir(mesaj::kDebiVeyaCap);
            return;
        }
        y.MetinYaz(Alan::HavaDebisi, DebiHesapla(y.Metin(Alan::HavaHizi), y.Metin(Alan::KanalCapi)));
    }
    if (!Bos(Alan::KanalCapi) && !(Deger(Alan::KanalCapi) > 0)) {
        y.Bildir(mesaj::kSifirdanBuyuk);
        return;
    }
    if (Bos(Alan::HavaDebisi) && Bos(Alan::HavaHizi)) {
        y.Bildir(mesaj::kDebiVeyaHiz);
        return;
    }
    if (!(Deger(Alan::HavaHizi) > 0) || !(Deger(Alan::HavaDebisi) > 0)) {
        y.Bildir(mesaj::kSifirdanBuyuk);
        return;
    }

    SicaklikHatali = 0;

    {
        const long double Q = Deger(Alan::HavaDebisi);
        const long double V = Deger(Alan::HavaHizi);
        const long double D =
            Carp(Karekok(Bol(Carp(Q, 4.0L), Carp(Carp(V, kPi), 3600.0L))), 1000.0L);
        y.MetinYaz(Alan::KanalCapi, IkiOndalik(D, a));
    }

    if (!SicaklikUygun()) {
        y.Bildir(SicaklikMesaji(static_cast<int>(UrunKodu)));
        SicaklikHatali = 1;
    } else {
        Taralikbul(y.Metin(Alan::Sicaklik));
        RoMuBul(Kayit.TAlt, Kayit.TUst);
        Kayit.BasincKaybi =
            KayipHesapla(Deger(Alan::Sicaklik), Deger(Alan::HavaHizi), Deger(Alan::KanalCapi));
    }
    if (SicaklikHatali == 1)
        return;

    // Theoretical column.
    const long double D = Deger(Alan::KanalCapi);
    y.HucreYaz(Hucre::Te1, y.Metin(Alan::Sicaklik));
    y.HucreYaz(Hucre::Te2, IkiOndalik(Deger(Alan::HavaDebisi), a));
    y.HucreYaz(Hucre::Te3, IkiOndalik(Deger(Alan::HavaHizi), a));
    y.HucreYaz(Hucre::Te4, IkiOndalik(D, a));
    y.HucreYaz(Hucre::Te5, IkiOndalik(Kayit.BasincKaybi, a));
    for (int i = 0; i < 4; ++i)
        y.HucreYaz(HucreAt(Sutun::Teorik, 6 + i),
                   IkiOndalik(Carp(Carp(Bol(D, 300.0L), kDonusCarpanlari[i]), Kayit.BasincKaybi), a));

    PBasincKaybi();
    YBasincKaybi();

    if (!Bos(Hucre::Ua1))
        DonusHesapla(Sutun::UygunAlt);
    if (!Bos(Hucre::Uu1))
        DonusHesapla(Sutun::UygunUst);

    // Assessment; the band is tested on the rounded loss as shown.
    const long double gosterilen = Deger(Hucre::Te5);
    const bool bantta = gosterilen >= kBantAlt && gosterilen <= kBantUst;
    const bool uygunVar = !Bos(Hucre::Ua5) || !Bos(Hucre::Uu5);
    y.SonucTemizle();
    y.SonucSatirEkle(bantta ? mesaj::kBanttaIlk : mesaj::kBantDisiIlk);
    y.SonucSatirEkle("");
    if (bantta)
        y.SonucSatirEkle(uygunVar ? mesaj::kBanttaUygunVar : mesaj::kBanttaUygunYok);
    else
        y.SonucSatirEkle(uygunVar ? mesaj::kBantDisiUygunVar : mesaj::kBantDisiUygunYok);
    y.SonucYukariKaydir();

    // One suitable diameter found by both searches shows in one column only.
    if (!Bos(Hucre::Ua5) && !Bos(Hucre::Uu5) &&
        y.HucreMetni(Hucre::Ua4) == y.HucreMetni(Hucre::Uu4)) {
        if (Deger(Hucre::Ua4) > Deger(Hucre::Te4))
            SutunuBosalt(Sutun::UygunAlt, kSatirSayisi);
        else
            SutunuBosalt(Sutun::UygunUst, kSatirSayisi);
    }
}

} // namespace orva
