// TCSV over arbitrary file bytes and call sequences: every call ends in a
// result or a component or file error, never in a crash or another exception.
// Input: two bytes of file length, the file's bytes, then one byte per call.

#include "engine/Csv.h"
#include "engine/Hata.h"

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

const fs::path& Klasor()
{
    static const fs::path k = [] {
        fs::path p = fs::temp_directory_path() / ("orva-fuzz-csv-" + std::to_string(::getpid()));
        fs::create_directories(p);
        fs::current_path(p);
        return p;
    }();
    return k;
}

} // namespace
} // namespace denetim

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    denetim::Klasor();
    if (boyut < 2)
        return 0;
    std::size_t uzunluk = (static_cast<std::size_t>(veri[0]) << 8 | veri[1]);
    if (uzunluk > boyut - 2)
        uzunluk = boyut - 2;
    std::ofstream("girdi.csv", std::ios::binary)
        .write(reinterpret_cast<const char*>(veri + 2), static_cast<std::streamsize>(uzunluk));
    std::size_t i = 2 + uzunluk;

    const char* const adlar[] = {"girdi.csv", "", "yok.csv", "cikti.csv", "."};
    TCSV csv;
    for (int adim = 0; i < boyut && adim < 400; ++i, ++adim) {
        const std::uint8_t b = veri[i];
        try {
            switch (b % 9) {
            case 0: csv.setActive(true); break;
            case 1: csv.setActive(false); break;
            case 2: csv.First(); break;
            case 3: csv.Next(); break;
            case 4: (void)csv.Fields(static_cast<int>(b / 9) - 2); break;
            case 5: csv.setFieldCount(static_cast<std::int32_t>(b / 9) - 3); break;
            case 6: csv.setReadWrite((b / 9) & 1 ? csvWrite : csvRead); break;
            case 7: csv.setFilename(adlar[(b / 9) % 5]); break;
            case 8:
                (void)csv.FieldCount();
                (void)csv.Active();
                break;
            }
        } catch (const Hata& h) {
            if (h.tur() != HataTuru::Bilesen && h.tur() != HataTuru::GirdiCikti)
                std::abort();
        }
    }
    return 0;
}
