// One complete calculation (theoretical column and both searches) against the
// floor that the design sets it: opening, reading and closing the air file as
// often as that calculation does, with nothing else.
//
//   cmake --preset default && cmake --build --preset default --target hesap_bench
//   ./build/bin/hesap_bench

#include "BellekYuvalari.h"
#include "Csv.h"
#include "HesapMotoru.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace orva;

namespace {

struct Hazirlik {
    Hazirlik() { std::filesystem::current_path(ORVA_BIN_DIR); }
} hazirlik;

// ZEDAZIR, 20 deg C, 1000 m3/h, 200 mm: every search walks to its find.
void Hesapla(HesapMotoru& motor, BellekYuvalari& y)
{
    y.alanlar = {"20", "1000", "", "200"};
    motor.suiButton1Click();
}

void BM_Hesap(benchmark::State& state)
{
    BellekYuvalari y{','};
    HesapMotoru motor{y};
    motor.FormCreate(',');
    motor.VarsayilanUrun();
    for (auto _ : state) {
        Hesapla(motor, y);
        benchmark::DoNotOptimize(y.hucreler);
    }
}
BENCHMARK(BM_Hesap)->Unit(benchmark::kMicrosecond);

// How many times a run evaluates the loss chain: once for the theoretical
// column, then each search up to and including its find.
int Degerlendirme()
{
    BellekYuvalari y{','};
    HesapMotoru motor{y};
    motor.FormCreate(',');
    motor.VarsayilanUrun();
    Hesapla(motor, y);
    const auto sira = [&](Hucre h) {
        auto it = std::find(y.caplar.begin(), y.caplar.end(), y.HucreMetni(h));
        if (it == y.caplar.end())
            throw std::logic_error("the benchmark case must find both diameters");
        return static_cast<int>(it - y.caplar.begin());
    };
    const int n = y.CapSayisi();
    return 1 + (sira(Hucre::Ua4) + 1) + (n - sira(Hucre::Uu4));
}

// The file work of one evaluation at 20 deg C, whose interval is rows 13 and
// 14 (18 and 22 deg C): the interval search reads 13 more lines after the
// first, the row lookup 12 and then 13 after rewinding.
void DosyaIsi(TCSV& csv)
{
    csv.SetActive(true);
    csv.First();
    for (int i = 0; i < 13; ++i)
        csv.Next();
    csv.SetActive(false);
    csv.SetActive(true);
    csv.First();
    for (int i = 0; i < 12; ++i)
        csv.Next();
    csv.First();
    for (int i = 0; i < 13; ++i)
        csv.Next();
    csv.SetActive(false);
}

void BM_DosyaTabani(benchmark::State& state)
{
    const int kez = Degerlendirme();
    TCSV csv;
    csv.SetFieldCount(3);
    csv.SetFilename(kHavaDosyasiVirgul);
    for (auto _ : state)
        for (int i = 0; i < kez; ++i)
            DosyaIsi(csv);
    state.counters["evaluations"] = kez;
}
BENCHMARK(BM_DosyaTabani)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
