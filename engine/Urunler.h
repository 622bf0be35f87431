#pragma once
// The twelve duct products, in the order of their buttons, and what the
// engine and the window need of each.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct Urun {
    const char* Dugme;         // picture button (and its click handler's prefix)
    const char* Ad;            // product name, the button's tooltip
    int UrunKodu;              // selects the temperature range
    long double UrunKatsayisi; // loss multiplier
    const char* CapGrubu;      // diameter series, see kanalcaplari
    int EnDusukSicaklik;       // accepted temperatures in deg C, both included
    int EnYuksekSicaklik;
    const char* Baslik; // caption above the picture
    const char* Resim;  // picture file, relative to the working directory
};

constexpr int kUrunSayisi = 12;
extern const std::array<Urun, kUrunSayisi> UrunTablosu;

// Caption of the default selection at start-up (the first product).
extern const char* const kBaslangicBasligi;

// The range message of a product code, from its temperatures in the table;
// an unknown code gets that of the first product.
std::string SicaklikMesaji(int urunKodu);
// The product of a code, or null.
const Urun* UrunByKod(int urunKodu);
// The product named (case and trailing blanks ignored), or null.
const Urun* UrunByAd(std::string_view ad);

// The diameter series of a group: "1", "2", "3", anything else the short one.
std::vector<std::string> CapSerisi(const std::string& capGrubu);

} // namespace orva
