// The engine's speed: one complete calculation (theoretical column and both
// searches) as the window runs it, and orva-hesap's work per input line over
// the mixed lines of the golden whole-run table (every product, notice, error
// and number text, many lines that search).
//
//   cmake --preset default -DORVA_BENCH=ON && cmake --build --preset default --target hesap_bench
//   ./build/bench-bin/hesap_bench

#include "engine/HesapMotoru.h"
#include "tools/toplu/Toplu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace orva;

namespace {

struct Hazirlik {
    Hazirlik() { std::filesystem::current_path(ORVA_BIN_DIR); }
} hazirlik;

// ZEDAZIR, 20 deg C, 1000 m3/h, 200 mm: every search walks to its find.
void BM_Hesap(benchmark::State& state)
{
    HesapMotoru motor;
    motor.Baslat(',');
    const Girdiler girdiler = {"20", "1000", "", "200"};
    for (auto _ : state)
        benchmark::DoNotOptimize(motor.Hesapla(girdiler, ','));
}
BENCHMARK(BM_Hesap)->Unit(benchmark::kMicrosecond);

// orva-hesap over the golden table's input lines, as one long batch.
void BM_TopluSatir(benchmark::State& state)
{
    std::ifstream dosya(ORVA_SOURCE_DIR "/tests/toplu/girdi.txt", std::ios::binary);
    std::stringstream girdi;
    girdi << dosya.rdbuf();
    const std::string satirlar = girdi.str();
    long satirSayisi = 0;
    for (char c : satirlar)
        satirSayisi += c == '\n';

    toplu::TopluHesap hesap(',');
    for (auto _ : state) {
        std::istringstream g(satirlar);
        std::ostringstream cikti, hatalar;
        benchmark::DoNotOptimize(toplu::Calistir(g, cikti, hatalar, hesap));
    }
    state.counters["lines"] = static_cast<double>(satirSayisi);
    state.counters["per_line"] =
        benchmark::Counter(static_cast<double>(satirSayisi),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TopluSatir)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
