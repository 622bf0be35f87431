// The batch: lines in, result lines out, messages about bad lines and failed
// reads and writes on the side.

#include "tools/hesap/GirdiCikti.h"
#include "tools/hesap/Tani.h"
#include "tools/hesap/Toplu.h"

#include <cstring>
#include <ostream>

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

std::string SatirIletisi(long no, const std::string& metin)
{
    return std::string(kProgramAdi) + ": line " + std::to_string(no) + ": " + metin + "\n";
}

} // namespace

int Calistir(Kaynak& girdi, Hedef& cikti, std::ostream& hatalar, TopluHesap& hesap)
{
    SatirYazici yazici(cikti);
    SatirOkuyucu okuyucu(girdi, kEnUzunSatir);

    // A message goes out whole, in one piece.
    auto ilet = [&](const std::string& ileti) {
        hatalar.write(ileti.data(), static_cast<std::streamsize>(ileti.size()));
        hatalar.flush();
    };
    auto yazilamadi = [&] {
        std::string ileti =
            std::string(kProgramAdi) + ": cannot write the results" + SistemNedeni(yazici.hataNo()) + "\n";
        if (yazici.yarimSatirKaldi())
            ileti += std::string(kProgramAdi) + ": the last result line in the output is incomplete\n";
        ilet(ileti);
        return kDurumGirdiCikti;
    };
    // A bad line's message, after the results of the lines before it, so
    // that the two streams keep their order on a terminal; the likely cause
    // of the damage is named the first time it shows.
    bool nedenDendi[3] = {};
    auto hatali = [&](long no, std::string_view satir, const std::string& metin) {
        if (!yazici.Bosalt())
            return false;
        std::string ileti = SatirIletisi(no, metin);
        const OlasiNeden neden = NedenBul(satir, no == 1);
        if (neden != OlasiNeden::Yok && !nedenDendi[static_cast<int>(neden)]) {
            nedenDendi[static_cast<int>(neden)] = true;
            ileti += SatirIletisi(no, NedenMetni(neden));
        }
        ilet(ileti);
        return true;
    };

    if (!yazici.Ekle(BaslikSatiri()))
        return yazilamadi();
    bool hataliVar = false;
    std::string_view satir;
    for (long no = 0;;) {
        switch (okuyucu.Sonraki(satir)) {
        case SatirOkuyucu::Sonuc::Bekle:
            // Nothing to run before more input comes. What is done goes out
            // first: a program that feeds the lines one by one and waits for
            // each result gets it before this one waits in turn.
            if (!yazici.Bosalt())
                return yazilamadi();
            okuyucu.Doldur();
            // The air table is looked at again for the lines this read brought,
            // once for all of them: an edit made while the input waited counts
            // from the next line.
            hesap.GirdiOkundu();
            continue;
        case SatirOkuyucu::Sonuc::Son:
            if (!yazici.Bosalt())
                return yazilamadi();
            return hataliVar ? kDurumHataliSatir : kDurumTamam;
        case SatirOkuyucu::Sonuc::Hata:
            // The results before it stand.
            if (!yazici.Bosalt())
                return yazilamadi();
            ilet(std::string(kProgramAdi) + ": cannot read the input" + SistemNedeni(okuyucu.hataNo())
                 + "\n");
            return kDurumGirdiCikti;
        case SatirOkuyucu::Sonuc::UzunSatir:
            ++no;
            hataliVar = true;
            if (!hatali(no, satir,
                        "longer than " + std::to_string(kEnUzunSatir) + " bytes: " + SatirBasi(satir)))
                return yazilamadi();
            continue;
        case SatirOkuyucu::Sonuc::Satir: ++no; break;
        }
        // Editors on Windows may put a byte order mark in front of the first line.
        if (no == 1 && satir.starts_with(kUtf8Bom))
            satir.remove_prefix(kUtf8Bom.size());
        const Satir s = SatirCoz(satir);
        switch (s.tur) {
        case Satir::Tur::Atla: break;
        case Satir::Tur::Hatali:
            hataliVar = true;
            if (!hatali(no, satir, s.hata + ": " + Gorunur(s.metin)))
                return yazilamadi();
            break;
        case Satir::Tur::Hesap:
            if (!yazici.Ekle(hesap.Hesapla(*s.urun, s.girdiler)))
                return yazilamadi();
            break;
        }
    }
}

int Calistir(std::istream& girdi, std::ostream& cikti, std::ostream& hatalar, TopluHesap& hesap)
{
    AkisKaynagi kaynak(girdi);
    AkisHedefi hedef(cikti);
    return Calistir(kaynak, hedef, hatalar, hesap);
}

} // namespace orva::toplu
