#pragma once
// What a calculation run, or the clear operation, gives the window to show:
// every text it writes, by place, and the notice or the error it ended with.
// A place it does not write keeps what it shows. Applied in the order of the
// places (the fields, then the diameter field's state, the cells, the
// assessment) the writes come out as the run made them: a run that stops
// midway carries exactly the writes it made before the stop.

#include "engine/Cekirdek.h"
#include "engine/Yuvalar.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace orva {

// The four input texts, in the order of Alan: Sicaklik, HavaDebisi, HavaHizi, KanalCapi.
using Girdiler = std::array<std::string, 4>;

// With installed conditions in force: the conditions the run used, for each
// column that shows a diameter the compression its section tolerates, and the
// warnings for figures beyond what the measurements cover.
struct KurulumOzeti {
    KurulumKosullari kosullar;
    std::array<std::optional<SikismaPayi>, 3> sikismaSiniri; // by Sutun
    std::vector<std::string> uyarilar;
};

struct HesapSonucu {
    std::array<std::optional<std::string>, 4> alanlar;             // by Alan
    bool kanalCapiKapali = false;                                  // the clear disables the diameter field
    std::array<std::optional<std::string>, kHucreSayisi> hucreler; // by Hucre
    std::optional<std::vector<std::string>> degerlendirme;         // the memo Sonuc, all its lines
    std::optional<std::string> bildirim;                           // the notice that stopped the run
    std::exception_ptr hata;                                       // the error that ended it
    std::optional<KurulumOzeti> kurulum; // the duct as installed, once the run gave results for it

    // The error's text as the engine gives it, or empty.
    std::string hataMetni() const
    {
        if (!hata)
            return {};
        try {
            std::rethrow_exception(hata);
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    void AlanYaz(Alan alan, std::string metin) { alanlar[static_cast<std::size_t>(alan)] = std::move(metin); }
    void HucreYaz(Hucre hucre, std::string metin)
    {
        hucreler[static_cast<std::size_t>(hucre)] = std::move(metin);
    }
};

// The window's texts as plain strings, for orva-hesap and the tests: what a
// window shows after the values applied to it.
struct Gorunum {
    Girdiler alanlar{};
    std::array<std::string, kHucreSayisi> hucreler{};
    std::vector<std::string> sonuc;

    void Uygula(const HesapSonucu& s)
    {
        for (std::size_t i = 0; i < alanlar.size(); ++i)
            if (s.alanlar[i])
                alanlar[i] = *s.alanlar[i];
        for (std::size_t i = 0; i < hucreler.size(); ++i)
            if (s.hucreler[i])
                hucreler[i] = *s.hucreler[i];
        if (s.degerlendirme)
            sonuc = *s.degerlendirme;
    }
    const std::string& Metin(Alan alan) const { return alanlar[static_cast<std::size_t>(alan)]; }
    const std::string& HucreMetni(Hucre hucre) const { return hucreler[static_cast<std::size_t>(hucre)]; }
};

} // namespace orva
