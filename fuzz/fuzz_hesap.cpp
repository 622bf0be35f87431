// A whole calculation over arbitrary field texts and products, against the
// real air table or, when the first byte asks for it, a table made of the
// input's bytes. Every run ends in results, a notice or the engine's error,
// and whatever results it shows must be those of an evaluation apart from the
// engine (HesapDenetimi.h): a plausible wrong number fails like a crash.
// Input: mode byte, product byte, then T, Q, V, D (and the table) separated by '\n'.

#include "engine/Hata.h"
#include "fuzz/HesapDenetimi.h"
#include "engine/HesapMotoru.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace orva;
namespace fs = std::filesystem;

namespace denetim {
namespace {

std::string GercekTablo;

void Hazirla()
{
    static bool hazir = false;
    if (hazir)
        return;
    hazir = true;
    std::ifstream girdi(ORVA_DATA_DIR "/havatur.csv", std::ios::binary);
    GercekTablo.assign(std::istreambuf_iterator<char>(girdi), {});
    const fs::path k = fs::temp_directory_path() / ("orva-fuzz-hesap-" + std::to_string(::getpid()));
    fs::create_directories(k);
    fs::current_path(k);
}

} // namespace
} // namespace denetim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    denetim::Hazirla();
    if (boyut < 2)
        return 0;
    const bool kendiTablosu = veri[0] & 1;
    const Urun& urun = UrunTablosu[veri[1] % kUrunSayisi];

    std::string parcalar[5];
    int k = 0;
    for (std::size_t i = 2; i < boyut; ++i) {
        if (veri[i] == '\n' && k < 4)
            ++k;
        else
            parcalar[k].push_back(static_cast<char>(veri[i]));
    }
    const std::string& tablo = kendiTablosu ? parcalar[4] : denetim::GercekTablo;
    std::ofstream(kHavaDosyasiVirgul, std::ios::binary) << tablo;

    // One engine lives as long as a window would: state carries from run to run.
    static HesapMotoru motor;
    static bool kuruldu = false;
    if (!kuruldu) {
        motor.Baslat(',');
        kuruldu = true;
    }
    const Girdiler girdiler = {parcalar[0], parcalar[1], parcalar[2], parcalar[3]};
    // The product's button, the texts typed, HESAPLA: the window after the run.
    motor.UrunSec(urun);
    Gorunum y;
    y.Uygula(HesapMotoru::sil());
    y.alanlar = girdiler;
    const HesapSonucu sonuc = motor.Hesapla(girdiler, ',');
    y.Uygula(sonuc);
    // Conversion errors, arithmetic faults, file errors: shown to the user.
    // Anything else (not an Hata) would have escaped the run as before.
    if (sonuc.hata) {
        try {
            std::rethrow_exception(sonuc.hata);
        } catch (const Hata&) {
        }
    }
    const std::string hata = sonuc.hataMetni();
    const std::string bildirim = sonuc.bildirim.value_or("");
    const denetim::Gorunen gorunen{y.alanlar, y.hucreler, y.sonuc, motor.caplar(), bildirim, hata, ','};
    const std::string sikayet = denetim::Denetle(urun, girdiler, tablo, gorunen);
    if (!sikayet.empty()) {
        std::fprintf(stderr, "fuzz_hesap: wrong result: %s\n", sikayet.c_str());
        std::abort();
    }
    return 0;
}
