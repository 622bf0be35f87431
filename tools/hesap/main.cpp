// orva-hesap: the calculator's engine for a batch of ducts. Reads
// "product;T;Q;V;D" lines on standard input and writes one result line each;
// see --help.

#include "Toplu.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace orva::toplu;

    const Secenekler secenekler = SecenekleriCoz(std::vector<std::string>(argv + 1, argv + argc));
    switch (secenekler.is) {
    case Secenekler::Is::Yardim:
        std::cout << kKullanim;
        return 0;
    case Secenekler::Is::Surum:
        std::cout << kProgramAdi << ' ' << kSurum << '\n';
        return 0;
    case Secenekler::Is::Hatali:
        std::cerr << kProgramAdi << ": " << secenekler.hata << '\n' << kKisaKullanim;
        return 2;
    case Secenekler::Is::Hesapla:
        break;
    }

    std::ios::sync_with_stdio(false);
    TopluHesap hesap(secenekler.ayirici ? *secenekler.ayirici : YerelAyirici());
    const int durum = Calistir(std::cin, std::cout, std::cerr, hesap);
    if (!std::cout.flush()) {
        std::cerr << kProgramAdi << ": cannot write the results\n";
        return 1;
    }
    return durum;
}
