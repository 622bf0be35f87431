/*
 * Keeps every field, cell and result line in public members, so a caller or test can fill inputs
 * and read outputs directly; the decimal separator is fixed when the object is built, comma by
 * default.
 */
#pragma once
// HesapYuvalari over plain strings: for orva-hesap and the tests.

#include "Yuvalar.h"

#include <array>
#include <string>
#include <vector>

namespace orva {

class BellekYuvalari : public HesapYuvalari {
public:
    explicit BellekYuvalari(char ayirici = ',') : ayirici(ayirici) {}

    // Alan and Hucre values index the arrays directly, with no range check.
    std::string Metin(Alan alan) const override { return alanlar[static_cast<int>(alan)]; }
    void MetinYaz(Alan alan, const std::string& metin) override { alanlar[static_cast<int>(alan)] = metin; }
    void KanalCapiEtkin(bool etkin) override { kanalCapiEtkin = etkin; }

    std::string HucreMetni(Hucre hucre) const override { return hucreler[static_cast<int>(hucre)]; }
    void HucreYaz(Hucre hucre, const std::string& metin) override
    {
        hucreler[static_cast<int>(hucre)] = metin;
    }

    // Each call replaces the earlier result lines rather than adding to them.
    void SonucYaz(const std::vector<std::string>& satirlar) override { sonuc = satirlar; }

    char OndalikAyirici() const override { return ayirici; }

    std::array<std::string, 4> alanlar{};
    bool kanalCapiEtkin = true;
    std::array<std::string, kHucreSayisi> hucreler{};
    std::vector<std::string> sonuc;
    char ayirici;
};

} // namespace orva
