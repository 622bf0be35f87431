// The batch: lines in, result lines out, messages about bad lines and failed
// reads and writes on the side.

#include "tools/toplu/GirdiCikti.h"
#include "tools/toplu/Metinler.h"
#include "tools/toplu/Tani.h"
#include "tools/toplu/Toplu.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace orva::toplu {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string SistemNedeni(int err)
{
    return err != 0 ? std::string(": ") + std::strerror(err) : std::string();
}

// The start of an over-long line, for its message.
std::string SatirBasi(std::string_view satir)
{
    constexpr std::size_t kGosterilen = 60;
    return Gorunur(satir.substr(0, kGosterilen)) + "...";
}

const char* NedenMetni(OlasiNeden neden)
{
    switch (neden) {
    case OlasiNeden::Utf16: return metin::Utf16();
    case OlasiNeden::YalnizCr: return metin::YalnizCr();
    case OlasiNeden::Yok: break;
    }
    return "";
}

// The line counting a long run's progress on a terminal: drawn over itself
// with a CR and blanked before anything else is written to the terminal.
class Ilerleme {
public:
    Ilerleme(std::ostream& akis, const Calistirma& ayar)
        : akis_(akis), acik_(ayar.ilerleme), aralik_(ayar.ilerlemeAraligi), sonraki_(Saat::now() + aralik_)
    {
    }
    ~Ilerleme() { Sil(); }
    Ilerleme(const Ilerleme&) = delete;
    Ilerleme& operator=(const Ilerleme&) = delete;

    void Satir(long no)
    {
        // The clock is looked at every so many lines only.
        if (!acik_ || (no & (kKontrol - 1)) != 0)
            return;
        const Saat::time_point simdi = Saat::now();
        if (simdi < sonraki_)
            return;
        sonraki_ = simdi + aralik_;
        const std::string metin = metin::Ilerleme(no);
        std::string s = "\r" + metin;
        if (metin.size() < uzunluk_)
            s.append(uzunluk_ - metin.size(), ' ');
        uzunluk_ = std::max(uzunluk_, metin.size());
        Yaz(s);
    }
    void Sil()
    {
        if (uzunluk_ == 0)
            return;
        Yaz("\r" + std::string(uzunluk_, ' ') + "\r");
        uzunluk_ = 0;
    }

private:
    using Saat = std::chrono::steady_clock;
    static constexpr long kKontrol = 256;
    void Yaz(const std::string& s)
    {
        akis_.write(s.data(), static_cast<std::streamsize>(s.size()));
        akis_.flush();
    }
    std::ostream& akis_;
    bool acik_;
    std::chrono::milliseconds aralik_;
    Saat::time_point sonraki_;
    std::size_t uzunluk_ = 0;
};

// One batch: its output, its messages and what it remembers between lines.
class Toplu {
public:
    Toplu(Kaynak& girdi, Hedef& cikti, std::ostream& hatalar, TopluHesap& hesap, const Calistirma& ayar)
        : yazici_(cikti), okuyucu_(girdi, kEnUzunSatir), hatalar_(hatalar), hesap_(hesap),
          ilerleme_(hatalar, ayar)
    {
    }

    int Calistir();

private:
    // A message goes out whole, in one piece.
    void Ilet(const std::string& ileti)
    {
        ilerleme_.Sil();
        hatalar_.write(ileti.data(), static_cast<std::streamsize>(ileti.size()));
        hatalar_.flush();
    }
    int Yazilamadi()
    {
        std::string ileti = metin::Yazilamadi(SistemNedeni(yazici_.hataNo()));
        if (yazici_.yarimSatirKaldi())
            ileti += metin::YarimSatir();
        Ilet(ileti);
        return kDurumGirdiCikti;
    }
    bool Hatali(long no, std::string_view satir, const Satir& s, const std::string& ileti);
    bool SatirIsle(long no, std::string_view satir);

    SatirYazici yazici_;
    SatirOkuyucu okuyucu_;
    std::ostream& hatalar_;
    TopluHesap& hesap_;
    Ilerleme ilerleme_;
    bool hataliVar_ = false;
    bool ilkKayit_ = true; // no line but empty ones and comments before
    bool kodDegisimiDendi_ = false;
    bool nedenDendi_[3] = {};
    std::set<std::string> uyarilarDendi_;
};

// A bad line: its result line with the reason, and its message after the
// results of the lines before it, so that the two streams keep their order
// on a terminal; the likely cause of the damage is named the first time it
// shows.
bool Toplu::Hatali(long no, std::string_view satir, const Satir& s, const std::string& ileti)
{
    hataliVar_ = true;
    if (!yazici_.Ekle(HataliSonucSatiri(s, hesap_.kosullu())) || !yazici_.Bosalt())
        return false;
    std::string metni = metin::SatirIletisi(no, ileti);
    const OlasiNeden neden = NedenBul(satir, no == 1);
    if (neden != OlasiNeden::Yok && !nedenDendi_[static_cast<int>(neden)]) {
        nedenDendi_[static_cast<int>(neden)] = true;
        metni += metin::SatirIletisi(no, NedenMetni(neden));
    }
    Ilet(metni);
    return true;
}

// A line read whole: false when the output could not be written.
bool Toplu::SatirIsle(long no, std::string_view satir)
{
    ilerleme_.Satir(no);
    // Editors on Windows may put a byte order mark in front of the first line.
    if (no == 1 && satir.starts_with(kUtf8Bom))
        satir.remove_prefix(kUtf8Bom.size());
    Satir s = SatirCoz(satir, hesap_.numaralama(), hesap_.kosullu());
    const bool ilk = ilkKayit_;
    if (s.tur != Satir::Tur::Atla)
        ilkKayit_ = false;
    switch (s.tur) {
    case Satir::Tur::Atla: return true;
    case Satir::Tur::Hatali:
        // A header row names the columns; the output's own header stands for it.
        if (ilk && s.baslikOlabilir)
            return true;
        return Hatali(no, satir, s, s.hata + ": " + Gorunur(s.metin));
    case Satir::Tur::Hesap: break;
    }
    // Conditions out of range make a bad line, as a field that cannot be read does.
    std::string kosulHatasi;
    const std::optional<KurulumKosullari> kurulum = hesap_.KosulBul(s.kosullar, kosulHatasi);
    if (!kosulHatasi.empty()) {
        s.tur = Satir::Tur::Hatali;
        s.hata = kosulHatasi;
        return Hatali(no, satir, s, s.hata + ": " + Gorunur(s.metin));
    }
    std::vector<std::string> uyarilar;
    if (!yazici_.Ekle(hesap_.Hesapla(*s.urun, s.girdiler, kurulum, &uyarilar)))
        return false;
    // A result given beyond what the measurements cover says so on standard
    // error, each warning once, at the first line it concerns.
    for (const std::string& uyari : uyarilar) {
        if (!uyarilarDendi_.insert(uyari).second)
            continue;
        if (!yazici_.Bosalt())
            return false;
        Ilet(metin::SatirIletisi(no, uyari));
    }
    if (s.kodAnlamiDegisti && !kodDegisimiDendi_) {
        // Said once: a file written for the old codes runs other products
        // now, and must not do so unnoticed.
        kodDegisimiDendi_ = true;
        const int numara = UrunNumarasi(*s.urun, Numaralama::Dugme);
        const Urun* eski = UrunByKod(numara);
        if (!yazici_.Bosalt())
            return false;
        Ilet(metin::KodDegisti(no, numara, SagBosluksuz(s.urun->Ad),
                               eski ? SagBosluksuz(eski->Ad) : std::string_view("-")));
    }
    return true;
}

int Toplu::Calistir()
{
    if (!yazici_.Ekle(BaslikSatiri(hesap_.kosullu())))
        return Yazilamadi();
    std::string_view satir;
    for (long no = 0;;) {
        switch (okuyucu_.Sonraki(satir)) {
        case SatirOkuyucu::Sonuc::Bekle:
            // Nothing to run before more input comes. What is done goes out
            // first: a program that feeds the lines one by one and waits for
            // each result gets it before this one waits in turn.
            if (!yazici_.Bosalt())
                return Yazilamadi();
            okuyucu_.Doldur();
            // The air table is looked at again for the lines this read brought,
            // once for all of them: an edit made while the input waited counts
            // from the next line.
            hesap_.GirdiOkundu();
            break;
        case SatirOkuyucu::Sonuc::Son:
            if (!yazici_.Bosalt())
                return Yazilamadi();
            return hataliVar_ ? kDurumHataliSatir : kDurumTamam;
        case SatirOkuyucu::Sonuc::Hata:
            // The results before it stand.
            if (!yazici_.Bosalt())
                return Yazilamadi();
            Ilet(metin::Okunamadi(SistemNedeni(okuyucu_.hataNo())));
            return kDurumGirdiCikti;
        case SatirOkuyucu::Sonuc::UzunSatir: {
            ++no;
            ilkKayit_ = false;
            Satir s;
            s.hata = metin::UzunSatir(kEnUzunSatir, SatirBasi(satir));
            if (!Hatali(no, satir, s, s.hata))
                return Yazilamadi();
            break;
        }
        case SatirOkuyucu::Sonuc::Satir:
            if (!SatirIsle(++no, satir))
                return Yazilamadi();
            break;
        }
    }
}

} // namespace

int Calistir(Kaynak& girdi, Hedef& cikti, std::ostream& hatalar, TopluHesap& hesap, const Calistirma& ayar)
{
    Toplu toplu(girdi, cikti, hatalar, hesap, ayar);
    return toplu.Calistir();
}

int Calistir(std::istream& girdi, std::ostream& cikti, std::ostream& hatalar, TopluHesap& hesap,
             const Calistirma& ayar)
{
    AkisKaynagi kaynak(girdi);
    AkisHedefi hedef(cikti);
    return Calistir(kaynak, hedef, hatalar, hesap, ayar);
}

} // namespace orva::toplu
