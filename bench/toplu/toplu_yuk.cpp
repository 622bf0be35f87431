// The mixed, seeded workload for orva-hesap's whole-process benchmark: the
// same lines for the same seed on every machine (the generator's raw output,
// no library distribution). Random products by code and by name in any case,
// temperatures across the air table and beyond it, every combination of
// given and missing Q, V and D, numbers of every shape the fields take
// (whole, decimals, zero, negative, not a number), comments, empty lines and
// some bad lines (unknown products, wrong field counts).
//
//   toplu_yuk LINES [SEED] [--ayirici , | --ayirici .] > lines.txt

#include "engine/Urunler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

class Zar {
public:
    explicit Zar(std::uint64_t tohum) : uretec_(tohum) {}
    // 0 .. n-1
    std::uint64_t Sec(std::uint64_t n) { return uretec_() % n; }
    bool Yuzde(std::uint64_t p) { return Sec(100) < p; }
    long Aralik(long alt, long ust)
    {
        return alt + static_cast<long>(Sec(static_cast<std::uint64_t>(ust - alt + 1)));
    }

private:
    std::mt19937_64 uretec_;
};

// A positive number: whole, or with one to three decimals.
std::string Sayi(Zar& z, long alt, long ust, char ayirici)
{
    std::string s = std::to_string(z.Aralik(alt, ust));
    const auto ondalik = z.Sec(4);
    if (ondalik > 0) {
        s.push_back(ayirici);
        for (std::uint64_t i = 0; i < ondalik; ++i)
            s.push_back(static_cast<char>('0' + z.Sec(10)));
    }
    return s;
}

// What a field holds when it is given: mostly sound, now and then zero,
// negative or not a number at all.
std::string Deger(Zar& z, long alt, long ust, char ayirici)
{
    switch (z.Sec(100)) {
    case 0: return "0";
    case 1: return "-" + Sayi(z, alt, ust, ayirici);
    case 2: return "abc";
    case 3: return std::string("1") + ayirici + "2" + ayirici + "3";
    default: return Sayi(z, alt, ust, ayirici);
    }
}

std::string Sicaklik(Zar& z, char ayirici)
{
    const auto k = z.Sec(100);
    if (k < 80)
        return std::to_string(z.Aralik(-35, 255)); // across the table and the products' ranges
    if (k < 88)
        return std::to_string(z.Aralik(-100, 400)); // beyond it
    if (k < 92)
        return "";
    return std::to_string(z.Aralik(-30, 150)) + ayirici + "5"; // not a whole number
}

std::string Urun(Zar& z)
{
    const orva::Urun& u = orva::UrunTablosu[z.Sec(orva::kUrunSayisi)];
    if (z.Yuzde(70))
        return std::to_string(u.UrunKodu);
    std::string ad = u.Ad;
    while (!ad.empty() && ad.back() == ' ')
        ad.pop_back();
    const auto harf = z.Sec(3);
    for (char& c : ad)
        if (harf == 1 || (harf == 2 && z.Yuzde(50)))
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (z.Yuzde(20))
        ad += "  ";
    return ad;
}

std::string Satir(Zar& z, char ayirici)
{
    const auto tur = z.Sec(1000);
    if (tur < 5)
        return "# " + std::to_string(z.Sec(1000000));
    if (tur < 10)
        return "";
    if (tur < 20) // an unknown product
        return std::to_string(z.Aralik(13, 99)) + ";20;1000;;200";
    if (tur < 30) // four or six fields
        return z.Yuzde(50) ? "1;20;1000;200" : "1;20;1000;;200;7";

    const auto verilen = z.Sec(8); // which of Q, V and D are given
    const std::string q = verilen & 1 ? Deger(z, 20, 40000, ayirici) : "";
    const std::string v = verilen & 2 ? Deger(z, 1, 25, ayirici) : "";
    const std::string d = verilen & 4 ? Deger(z, 63, 1250, ayirici) : "";
    return Urun(z) + ";" + Sicaklik(z, ayirici) + ";" + q + ";" + v + ";" + d;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: toplu_yuk LINES [SEED] [--ayirici , | --ayirici .]\n", stderr);
        return 2;
    }
    const long satirlar = std::strtol(argv[1], nullptr, 10);
    const std::uint64_t tohum = argc > 2 && argv[2][0] != '-' ? std::strtoull(argv[2], nullptr, 10) : 20;
    char ayirici = ',';
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ayirici") == 0)
            ayirici = argv[i + 1][0];

    Zar z(tohum);
    std::string tampon;
    for (long i = 0; i < satirlar; ++i) {
        tampon += Satir(z, ayirici);
        tampon.push_back('\n');
        if (tampon.size() > (1 << 16)) {
            std::fwrite(tampon.data(), 1, tampon.size(), stdout);
            tampon.clear();
        }
    }
    std::fwrite(tampon.data(), 1, tampon.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
