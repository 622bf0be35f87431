#include "catalogue/BelgeKapisi.h"

#include "components/DosyaOku.h"
#include "components/Kayit.h"
#include "catalogue/KatalogMetinleri.h"
#include "KatalogOzetleri.h"
#include "catalogue/yoklama/Platform.h"
#include "catalogue/yoklama/Yoklama.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

using namespace bilesen;

namespace katalog {

namespace {

// The checker renders every page this many pixels wide. What makes a page
// hang or exhaust memory does so at any size; the time a page may take is
// measured at this one.
constexpr int kYoklamaGenisligi = 400;

// Verdicts kept at most, in memory and in the cache file; then it starts afresh.
constexpr int kEnFazlaKarar = 256;

// The cache file: its first line, the checker's identity on the second, then
// one verdict a line, "<SHA-256 of the bytes, hex> <verdict>". Anything else
// makes the whole file count as empty.
constexpr const char* kOnbellekBasi = "orva katalog kararlari 1";
constexpr qint64 kEnBuyukOnbellek = qint64(64) * 1024;

struct KararAdi {
    BelgeYoklayici::Sonuc sonuc;
    const char* ad;
};
// Only verdicts that the same bytes would get again are kept.
constexpr std::array<KararAdi, 6> kKararAdlari = {{
    {BelgeYoklayici::Sonuc::Tamam, "tamam"},
    {BelgeYoklayici::Sonuc::Bozuk, "bozuk"},
    {BelgeYoklayici::Sonuc::Parola, "parola"},
    {BelgeYoklayici::Sonuc::Guvenlik, "guvenlik"},
    {BelgeYoklayici::Sonuc::SayfaYok, "sayfayok"},
    {BelgeYoklayici::Sonuc::CokBuyuk, "cokbuyuk"},
}};

QByteArray Ozet(const QByteArray& veri) { return QCryptographicHash::hash(veri, QCryptographicHash::Sha256); }

bool OnaltilikOzet(const QByteArray& s)
{
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

Red RedOf(BelgeYoklayici::Sonuc sonuc)
{
    using S = BelgeYoklayici::Sonuc;
    switch (sonuc) {
    case S::Tamam:
    case S::Bozuk: break;
    case S::Parola: return Red::Parola;
    case S::Guvenlik: return Red::Guvenlik;
    case S::SayfaYok: return Red::SayfaYok;
    case S::CokBuyuk: return Red::CokBuyuk;
    case S::CokUzun: return Red::CokUzun;
    case S::Baslatilamadi: return Red::Denetlenemedi;
    }
    return Red::Bozuk;
}

BelgeKapisi::Cevap Hazir(QByteArray veri)
{
    BelgeKapisi::Cevap c;
    c.durum = BelgeKapisi::Cevap::Durum::Hazir;
    c.veri = std::move(veri);
    return c;
}

BelgeKapisi::Cevap Reddet(Red neden)
{
    BelgeKapisi::Cevap c;
    c.durum = BelgeKapisi::Cevap::Durum::Reddedildi;
    c.neden = neden;
    return c;
}

BelgeKapisi::Cevap Sonucla(BelgeYoklayici::Sonuc sonuc, QByteArray veri)
{
    return sonuc == BelgeYoklayici::Sonuc::Tamam ? Hazir(std::move(veri)) : Reddet(RedOf(sonuc));
}

} // namespace

const char* RedMetni(Red neden)
{
    switch (neden) {
    case Red::Bulunamadi: return metin::kDosyaBulunamadi;
    case Red::Dongu: return metin::kBaglantiDongusu;
    case Red::Okunamadi: return metin::kDosyaOkunamadi;
    case Red::DosyaDegil: return metin::kDosyaDegil;
    case Red::Bozuk: return metin::kDosyaBozuk;
    case Red::Parola: return metin::kParolaKorumali;
    case Red::Guvenlik: return metin::kGuvenlikDesteklenmiyor;
    case Red::SayfaYok: return metin::kSayfaYok;
    case Red::CokBuyuk: return metin::kCokBuyuk;
    case Red::CokUzun: return metin::kCokUzun;
    case Red::Denetlenemedi: return metin::kDenetlenemedi;
    }
    return metin::kBilinmeyenHata;
}

BelgeKapisi::BelgeKapisi(QObject* ebeveyn) : QObject(ebeveyn), onbellekDosyasi_(VarsayilanOnbellekDosyasi())
{
    setObjectName(QStringLiteral("belgeKapisi"));
    yoklayici_ = new BelgeYoklayici(this);
    connect(yoklayici_, &BelgeYoklayici::bitti, this, &BelgeKapisi::YoklamaBitti);
}

BelgeKapisi::~BelgeKapisi() = default;

QString BelgeKapisi::VarsayilanOnbellekDosyasi()
{
    // XDG_CACHE_HOME, else ~/.cache (elsewhere the system's own cache folder).
    // A relative XDG_CACHE_HOME is to be ignored, the XDG rules say; Qt takes
    // it as it stands, which would put the cache in the working folder.
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!klasor.isEmpty() && QDir::isRelativePath(klasor))
        klasor = QDir::homePath() + QStringLiteral("/.cache");
    return klasor.isEmpty() ? QString() : klasor + QStringLiteral("/orva/katalog-kararlari");
}

void BelgeKapisi::setOnbellekDosyasi(const QString& yol)
{
    onbellekDosyasi_ = yol;
    onbellekOkundu_ = false;
    kararlar_.clear();
}

bool BelgeKapisi::YapimBelgesi(const QByteArray& ozet)
{
    const QByteArray onaltilik = ozet.toHex();
    return std::any_of(std::begin(kYapimBelgeOzetleri), std::end(kYapimBelgeOzetleri),
                       [&](const char* o) { return o != nullptr && onaltilik == o; });
}

BelgeKapisi::Cevap BelgeKapisi::Sor(const QString& yol)
{
    QByteArray veri;
    Red neden;
    switch (dosya::Oku(yol, yoklama::kEnBuyukDosya, veri)) {
    case dosya::Okuma::Tamam: return Sor(std::move(veri));
    case dosya::Okuma::Yok: neden = Red::Bulunamadi; break;
    case dosya::Okuma::Dongu: neden = Red::Dongu; break;
    case dosya::Okuma::Okunamadi: neden = Red::Okunamadi; break;
    case dosya::Okuma::DosyaDegil: neden = Red::DosyaDegil; break;
    case dosya::Okuma::CokBuyuk: neden = Red::CokBuyuk; break;
    default: neden = Red::Okunamadi; break;
    }
    bekleyen_ = false;
    bekleyenVeri_.clear();
    yoklayici_->Birak();
    return Reddet(neden);
}

BelgeKapisi::Cevap BelgeKapisi::Sor(QByteArray veri)
{
    bekleyen_ = false;
    bekleyenVeri_.clear();
    if (veri.size() > yoklama::kEnBuyukDosya) {
        yoklayici_->Birak();
        return Reddet(Red::CokBuyuk);
    }
    QByteArray ozet = OzetAl(veri);
    if (YapimBelgesi(ozet)) {
        yoklayici_->Birak();
        return Hazir(std::move(veri));
    }
    if (const Sonuc* karar = Karar(ozet)) {
        yoklayici_->Birak();
        return Sonucla(*karar, std::move(veri));
    }
    bekleyen_ = true;
    if (!yoklayici_->calisiyor() || ozet != yoklananOzet_) {
        yoklananOzet_ = std::move(ozet);
        yoklayici_->Yokla(veri, kYoklamaGenisligi);
    }
    bekleyenVeri_ = std::move(veri);
    return {};
}

void BelgeKapisi::Hazirla(std::shared_future<Okunan> okunan)
{
    if (yoklayici_->calisiyor() || hazirlanan_.valid() || !okunan.valid())
        return;
    hazirlanan_ = std::move(okunan);
    QMetaObject::invokeMethod(this, &BelgeKapisi::HazirlamayiBitir, Qt::QueuedConnection);
}

QByteArray BelgeKapisi::OzetAl(const QByteArray& veri)
{
    // The bytes Hazirla was given, compared in full: the file may have
    // changed since, and then these are other bytes with a digest of their own.
    if (hazirlanan_.valid()) {
        const Okunan& o = hazirlanan_.get();
        if (o.durum == dosya::Okuma::Tamam && veri == o.veri) {
            QByteArray ozet = o.ozet;
            hazirlanan_ = {};
            return ozet;
        }
    }
    return Ozet(veri);
}

void BelgeKapisi::HazirlamayiBitir()
{
    if (!hazirlanan_.valid())
        return; // a request took the digest
    const std::shared_future<Okunan> hazirlanan = std::exchange(hazirlanan_, {});
    const Okunan& o = hazirlanan.get();
    if (o.durum != dosya::Okuma::Tamam || yoklayici_->calisiyor() || YapimBelgesi(o.ozet) || Karar(o.ozet))
        return;
    yoklananOzet_ = o.ozet;
    yoklayici_->Yokla(o.veri, kYoklamaGenisligi);
}

const BelgeKapisi::Sonuc* BelgeKapisi::Karar(const QByteArray& ozet)
{
    if (!onbellekOkundu_)
        OnbellegiOku();
    const auto k = kararlar_.constFind(ozet);
    return k == kararlar_.cend() ? nullptr : &*k;
}

void BelgeKapisi::YoklamaBitti(Sonuc sonuc)
{
    if (BelgeYoklayici::Kalici(sonuc))
        Kaydet(yoklananOzet_, sonuc);
    if (!bekleyen_)
        return;
    bekleyen_ = false;
    emit cevapVerdi(Sonucla(sonuc, std::exchange(bekleyenVeri_, {})));
}

QByteArray BelgeKapisi::YoklayiciKimligi()
{
    // Worked out once per checker program: its bytes, the PDF library it
    // loads (where the system says which file that is) and the limits both
    // sides keep. A new build, a library update or other limits make every
    // verdict of the old checker count for nothing.
    if (kimlikProgrami_ == yoklayici_->program() && !kimlik_.isEmpty())
        return kimlik_;
    kimlikProgrami_ = yoklayici_->program();
    kimlik_.clear();
    QByteArray program;
    if (dosya::Oku(kimlikProgrami_, yoklama::kEnBuyukDosya, program) != dosya::Okuma::Tamam)
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(Ozet(program));
    h.addData(qVersion());
    h.addData(platform::KutuphaneKimligi(&QPdfDocument::staticMetaObject));
    h.addData(QByteArray::number(kYoklamaGenisligi) + ' ' + QByteArray::number(yoklama::kBellekSiniri) + ' '
              + QByteArray::number(yoklama::kIslemciSiniri) + ' '
              + QByteArray::number(yoklama::kEnUzunCizimMs) + ' ' + QByteArray::number(yoklama::kEnFazlaSayfa)
              + ' ' + QByteArray::number(yoklama::kEnBuyukKenar) + ' '
              + QByteArray::number(yoklama::kEnFazlaOran));
    kimlik_ = h.result().toHex();
    return kimlik_;
}

void BelgeKapisi::OnbellegiOku()
{
    onbellekOkundu_ = true;
    if (onbellekDosyasi_.isEmpty())
        return;
    // Read as any file from the user's folders is: a pipe, a device or a
    // file grown beyond any list of verdicts is no cache.
    QByteArray veri;
    if (dosya::Oku(onbellekDosyasi_, kEnBuyukOnbellek, veri) != dosya::Okuma::Tamam)
        return;
    const QList<QByteArray> satirlar = veri.split('\n');
    // A complete file ends with its line break: the last piece is empty.
    if (satirlar.size() < 3 || satirlar[0] != kOnbellekBasi || !satirlar.back().isEmpty())
        return;
    const QByteArray kimlik = YoklayiciKimligi();
    if (kimlik.isEmpty() || satirlar[1] != kimlik)
        return;
    QHash<QByteArray, Sonuc> okunan;
    for (qsizetype i = 2; i + 1 < satirlar.size(); ++i) {
        const QByteArray& s = satirlar[i];
        const qsizetype bosluk = s.indexOf(' ');
        const QByteArray ozet = s.left(bosluk);
        const QByteArray ad = bosluk < 0 ? QByteArray() : s.mid(bosluk + 1);
        const auto k = std::find_if(kKararAdlari.begin(), kKararAdlari.end(),
                                    [&](const KararAdi& a) { return ad == a.ad; });
        if (!OnaltilikOzet(ozet) || k == kKararAdlari.end() || okunan.size() >= kEnFazlaKarar)
            return;
        okunan.insert(QByteArray::fromHex(ozet), k->sonuc);
    }
    for (auto k = okunan.cbegin(); k != okunan.cend(); ++k)
        kararlar_.insert(k.key(), k.value());
}

void BelgeKapisi::Kaydet(const QByteArray& ozet, Sonuc sonuc)
{
    if (!onbellekOkundu_)
        OnbellegiOku();
    if (kararlar_.size() >= kEnFazlaKarar)
        kararlar_.clear();
    kararlar_.insert(ozet, sonuc);
    if (onbellekDosyasi_.isEmpty())
        return;
    const QByteArray kimlik = YoklayiciKimligi();
    if (kimlik.isEmpty())
        return;

    QByteArray metin = QByteArray(kOnbellekBasi) + '\n' + kimlik + '\n';
    for (auto k = kararlar_.cbegin(); k != kararlar_.cend(); ++k) {
        const auto ad = std::find_if(kKararAdlari.begin(), kKararAdlari.end(),
                                     [&](const KararAdi& a) { return a.sonuc == k.value(); });
        if (ad != kKararAdlari.end())
            metin += k.key().toHex() + ' ' + ad->ad + '\n';
    }
    // Saved as every file is (whole or not at all, never over what the user
    // could not write). A cache that cannot be written costs only a check at
    // the next start.
    QDir().mkpath(QFileInfo(onbellekDosyasi_).absolutePath());
    kayit::VeriKaydet(onbellekDosyasi_, metin);
}

} // namespace katalog
