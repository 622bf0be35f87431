#pragma once
// The twelve duct products, in the order of their buttons, and what the
// engine and the window need of each.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// What a duct's wall is made of, as far as its roughness goes: a corrugated
// metal wall, or foil, film or fabric on a wire or plastic helix.
enum class Duvar { Metal, MetalOlmayan };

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
    const char* Belge;  // data sheet in the catalogue, as its viewer is asked for it
    Duvar duvar;        // the wall, for the roughness of the duct as installed
};

constexpr int kUrunSayisi = 12;
// Rows 5 and 8 (the insulated variants) share the data sheet of the row above
// them. The wall is aluminium (foil or strip) for the aluminium products and
// DAVUVURAZ, polyester film or PVC-coated fabric for the others.
inline constexpr std::array<Urun, kUrunSayisi> UrunTablosu = {{
    {"a1", "ZEDAZIR", 1, 1.0L, "3", -30, 150, "ZEDAZIR İZOLESİZ ALÜMİNYUM FLEXIBLE HAVA KANALI",
     "imaj\\zedazir.jpg", "pdf/zedazir.pdf", Duvar::Metal},
    {"a4", "VAZORAD-ARU", 2, 1.0L, "1", -30, 150, "VAZORAD-ARU İZOLELİ ALÜMİNYUM FLEXIBLE HAVA KANALI",
     "imaj\\isoorvaalu.jpg", "pdf/vazorad-aru.pdf", Duvar::Metal},
    {"a6", "DEZOZURE-VOR", 3, 1.0L, "1", -30, 150,
     "DEZOZURE-VOR SES ve ISI İZOLELİ ALÜMİNYUM FLEXIBLE HAVA KANALI", "imaj\\sonoorvaalu.jpg",
     "pdf/sonoorva.pdf", Duvar::Metal},
    {"a7", "DODORUVO", 4, 1.014L, "1", -30, 120, "DODORUVO İZOLESİZ POLYESTER FLEXIBLE HAVA KANALI",
     "imaj\\polyorvaalu.jpg", "pdf/dodoruvo.pdf", Duvar::MetalOlmayan},
    {"a9", "ZIROVIZ-EZOV", 10, 1.014L, "1", -30, 120, "ZIROVIZ-EZOV İZOLELİ POLYESTER FLEXIBLE HAVA KANALI",
     "imaj\\isoorvapoly.jpg", "pdf/dodoruvo.pdf", Duvar::MetalOlmayan},
    {"a13", "DAVUVURAZ", 6, 1.0L, "3", -30, 150,
     "DAVUVURAZ ALÜMİNYUM ve PVC KOMBİNASYONLU FLEXIBLE HAVA KANALI", "imaj\\davuvuraz.jpg",
     "pdf/davuvuraz.pdf", Duvar::Metal},
    {"a11", "DAREROR ", 5, 1.074L, "3", -30, 80, "DAREROR TAKVİYELİ PVC ENDÜSTRİYEL FLEXIBLE HAVA KANALI",
     "imaj\\dareror.jpg", "pdf/dareror.pdf", Duvar::MetalOlmayan},
    {"a12", "VADURUZ-EVO", 11, 1.074L, "1", -30, 80,
     "VADURUZ-EVO İZOLELİ TAKVİYELİ PVC ENDÜSTRİYEL FLEXIBLE HAVA KANALI", "imaj\\isoorvapvc.jpg",
     "pdf/dareror.pdf", Duvar::MetalOlmayan},
    {"a2", "RIZODAVAD-EZERI", 7, 1.074L, "4", -30, 250,
     "RIZODAVAD-EZERI PVC ENDÜSTRİYEL FLEXIBLE HAVA KANALLARI", "imaj\\whitevinylorva.jpg", "pdf/white.pdf",
     Duvar::MetalOlmayan},
    {"a5", "ZUDEZERUZ-AZEVI", 8, 1.074L, "4", -30, 250,
     "ZUDEZERUZ-AZEVI PVC ENDÜSTRİYEL FLEXIBLE HAVA KANALLARI", "imaj\\blackvinylorva.jpg", "pdf/black.pdf",
     Duvar::MetalOlmayan},
    {"ImgBtn1", "DOVAVUVAV-ERIDADIVORA", 9, 1.074L, "1", -30, 250,
     "DOVAVUVAV-ERIDADIVORA AĞIR HİZMET PVC ENDÜSTRİYEL FLEXIBLE HAVA KANALLARI",
     "imaj\\vinylorvatransparent.jpg", "pdf/transparent.pdf", Duvar::MetalOlmayan},
    {"a14", "VOVOREZI", 12, 1.04L, "2", -25, 250, "VOVOREZI ALÜMİNYUM YARI ESNEK HAVA KANALI",
     "imaj\\vovorezi.jpg", "pdf/vovorezi.pdf", Duvar::Metal},
}};

// Caption of the default selection at start-up (the first product).
extern const char* const kBaslangicBasligi;

// A name without its trailing blanks (DAREROR's ends in one): the name as
// its labels show it and as names are compared.
constexpr std::string_view SagBosluksuz(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// The range message of a product code, from its temperatures in the table;
// an unknown code gets that of the first product.
std::string SicaklikMesaji(int urunKodu);
// The product of a code, or null.
const Urun* UrunByKod(int urunKodu);
// The product named (case and trailing blanks ignored), or null.
const Urun* UrunByAd(std::string_view ad);

// The diameter series of a group: "1", "2", "3", anything else the short one;
// as the list shows it, and as numbers (mm, ascending).
const std::vector<std::string>& CapSerisi(const std::string& capGrubu);
const std::vector<long double>& CapDegerleri(const std::string& capGrubu);

} // namespace orva
