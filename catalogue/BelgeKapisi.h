#pragma once
// BelgeKapisi: the one way a data sheet's bytes reach the document view. It
// takes a path (read once, whatever stands there) or the bytes themselves and
// answers: ready, with the bytes to open; refused, with the reason; or wait,
// while its checker process (BelgeYoklayici) opens and renders the same
// bytes under limits of time and memory. No widget here: the view shows what
// the gate lets through and says why when it does not.
//
// What saves the checker's work:
// - the sheets this build wrote itself are known by their SHA-256, compiled
//   in; their bytes pass at once;
// - a verdict is kept by the SHA-256 of the bytes read, in memory and in the
//   user's cache folder, under the checker's own identity (its program, the
//   PDF library and the limits it keeps), so each sheet is checked once per
//   version of the checker. The cache file only ever names digests: bytes
//   changed on disk have another digest and are checked again, and a file
//   that is damaged, too large or not a file at all is ignored.

#include "catalogue/BelgeYoklayici.h"
#include "components/DosyaOku.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <future>

namespace katalog {

// Why a document is not let through.
enum class Red {
    Bulunamadi,    // nothing at the path, or a folder
    Dongu,         // links that lead back to themselves
    Okunamadi,     // there, but it cannot be read
    DosyaDegil,    // a pipe, a device
    Bozuk,         // not a PDF, or damaged
    Parola,        // protected by a password
    Guvenlik,      // a security scheme the library does not know
    SayfaYok,      // no pages
    CokBuyuk,      // too large a file, too many or too large pages, out of memory
    CokUzun,       // the checker ran out of time
    Denetlenemedi, // the checker could not be started
};

// The reason as the view says it.
const char* RedMetni(Red neden);

// A file read once, with the SHA-256 of what was read.
struct Okunan {
    bilesen::dosya::Okuma durum = bilesen::dosya::Okuma::Okunamadi;
    QByteArray veri;
    QByteArray ozet; // when read
};

class BelgeKapisi : public QObject {
    Q_OBJECT
public:
    struct Cevap {
        enum class Durum { Hazir, Reddedildi, Bekliyor };
        Durum durum = Durum::Bekliyor;
        QByteArray veri; // Hazir: the bytes to open, exactly those checked
        Red neden = Red::Bozuk;

        bool hazir() const { return durum == Durum::Hazir; }
        bool bekliyor() const { return durum == Durum::Bekliyor; }
    };

    explicit BelgeKapisi(QObject* ebeveyn = nullptr);
    ~BelgeKapisi() override;

    // Asks for the document at yol, read here once: the checker and the view
    // see the same bytes whatever happens to the file meanwhile. A request
    // answered at once drops whatever was waiting; one that waits is
    // answered by cevapVerdi, never from within this call.
    Cevap Sor(const QString& yol);
    Cevap Sor(QByteArray veri);
    // Takes a document being read and digested on another thread (the
    // start-up sheet's, while the window is built: OnCizim), so that a
    // request for the same bytes soon after finds the digest done; when the
    // event loop runs and no request took it, starts the checker if the
    // bytes need it. Answers nothing.
    void Hazirla(std::shared_future<Okunan> okunan);
    // Whether the last request waits for the checker.
    bool bekliyor() const { return bekleyen_; }

    // The cache file of verdicts; empty: none kept beyond this object. By
    // default the user's cache folder (XDG_CACHE_HOME, else ~/.cache).
    void setOnbellekDosyasi(const QString& yol);
    QString onbellekDosyasi() const { return onbellekDosyasi_; }
    static QString VarsayilanOnbellekDosyasi();

    // Whether the bytes are a sheet this build wrote.
    static bool YapimBelgesi(const QByteArray& ozet);

signals:
    // The answer to a request that waited: ready or refused.
    void cevapVerdi(const katalog::BelgeKapisi::Cevap& cevap);

private:
    using Sonuc = BelgeYoklayici::Sonuc;

    // A verdict known for the digest, from memory or the cache file.
    const Sonuc* Karar(const QByteArray& ozet);
    QByteArray OzetAl(const QByteArray& veri);
    void HazirlamayiBitir();
    void YoklamaBitti(Sonuc sonuc);
    void Kaydet(const QByteArray& ozet, Sonuc sonuc);
    void OnbellegiOku();
    QByteArray YoklayiciKimligi();

    BelgeYoklayici* yoklayici_ = nullptr;
    bool bekleyen_ = false;
    QByteArray bekleyenVeri_;
    QByteArray yoklananOzet_;               // the digest of the bytes the checker has
    std::shared_future<Okunan> hazirlanan_; // given to Hazirla, until a request or the event loop takes it
    QHash<QByteArray, Sonuc> kararlar_;
    QString onbellekDosyasi_;
    bool onbellekOkundu_ = false;
    QByteArray kimlik_; // the checker's identity; empty until needed
    QString kimlikProgrami_;
};

} // namespace katalog
