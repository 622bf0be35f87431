// orva-hesap: the calculator's engine for a batch of ducts. Reads
// "product;T;Q;V;D" lines on standard input and writes one result line each;
// see --help.

#include "tools/toplu/Konsol.h"
#include "tools/toplu/Toplu.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace orva::toplu;

    AkislariHazirla();
    DilSec(YerelDil());
    const Secenekler secenekler = SecenekleriCoz(std::vector<std::string>(argv + 1, argv + argc));
    switch (secenekler.is) {
    case Secenekler::Is::Yardim:
        if (std::cout << metin::Kullanim() << std::flush)
            return kDurumTamam;
        std::cerr << kProgramAdi << ": " << metin::YardimYazilamadi() << '\n';
        return kDurumGirdiCikti;
    case Secenekler::Is::Surum:
        if (std::cout << kProgramAdi << ' ' << kSurum << '\n' << std::flush)
            return kDurumTamam;
        std::cerr << kProgramAdi << ": " << metin::SurumYazilamadi() << '\n';
        return kDurumGirdiCikti;
    case Secenekler::Is::Hatali:
        std::cerr << kProgramAdi << ": " << secenekler.hata << '\n' << metin::KisaKullanim();
        return kDurumKomutSatiri;
    case Secenekler::Is::Hesapla: break;
    }

    const char ayirici = secenekler.ayirici ? *secenekler.ayirici : YerelAyirici();
    KosulSecenekleri kosullar;
    if (std::string hata; !KosulSecenekleriniOku(secenekler, ayirici, kosullar, hata)) {
        std::cerr << kProgramAdi << ": " << hata << '\n' << metin::KisaKullanim();
        return kDurumKomutSatiri;
    }
    std::ios::sync_with_stdio(false);
    TopluHesap hesap(ayirici, secenekler.numaralama, kosullar);
    // Someone who started the program by hand and sees it wait is told what
    // it waits for.
    if (GirdiUcbirim())
        std::cerr << metin::Ipucu() << std::flush;
    Calistirma ayar;
    ayar.ilerleme = HataUcbirim();
    // Calistir reads and writes the descriptors themselves and checks every write.
    StandartAkislariHazirla();
    DosyaKaynagi girdi(0);
    DosyaHedefi cikti(1);
    return Calistir(girdi, cikti, std::cerr, hesap, ayar);
}
