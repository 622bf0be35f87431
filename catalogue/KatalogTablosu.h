#pragma once
// KatalogTablosu: the fourteen entries of the catalogue in the order of their
// buttons from top to bottom: the twelve duct products (in the calculator's
// order), then the installation fittings and the connectors.
//
// Plain data without Qt, so that the asset generator reads the same table
// when it writes the documents.

#include <array>

namespace katalog {

struct KatalogSatiri {
    const char* Dugme;   // the button's name; its handler is this name + "Click"
    const char* Ipucu;   // tooltip (UTF-8), the product name; null: no tooltip
    const char* Etiket;  // the label drawn on the button (UTF-8)
    const char16_t* Yol; // the document, exactly as the viewer is asked for it
};

inline constexpr int kSatirSayisi = 14;

// Rows 5 and 8 (the insulated variants) show the data sheet of the row above
// them; the tooltip of row 7 ends in a blank, as the product's name does.
inline constexpr std::array<KatalogSatiri, kSatirSayisi> KatalogTablosu = {{
    {"a1", "ZEDAZIR", "ZEDAZIR", u"pdf/zedazir.pdf"},
    {"a4", "VAZORAD-ARU", "VAZORAD-ARU", u"pdf/vazorad-aru.pdf"},
    {"a6", "DEZOZURE-VOR", "DEZOZURE-VOR", u"pdf/sonoorva.pdf"},
    {"a7", "DODORUVO", "DODORUVO", u"pdf/dodoruvo.pdf"},
    {"a9", "ZIROVIZ-EZOV", "ZIROVIZ-EZOV", u"pdf/dodoruvo.pdf"},
    {"a13", "DAVUVURAZ", "DAVUVURAZ", u"pdf/davuvuraz.pdf"},
    {"a11", "DAREROR ", "DAREROR", u"pdf/dareror.pdf"},
    {"a12", "VADURUZ-EVO", "VADURUZ-EVO", u"pdf/dareror.pdf"},
    {"a2", "RIZODAVAD-EZERI", "RIZODAVAD-EZERI", u"pdf/white.pdf"},
    {"a5", "ZUDEZERUZ-AZEVI", "ZUDEZERUZ-AZEVI", u"pdf/black.pdf"},
    {"ImgBtn1", "DOVAVUVAV-ERIDADIVORA", "DOVAVUVAV-ERIDADIVORA", u"pdf/transparent.pdf"},
    {"a14", "VOVOREZI", "VOVOREZI", u"pdf/vovorezi.pdf"},
    {"montaj", nullptr, "MONTAJ ELEMANLARI", u"pdf/montaj.pdf"},
    {"connector", nullptr, "ORVACONNECTOR", u"pdf/connector.pdf"},
}};

// The document asked for when the window is first shown: that of row 1.
inline constexpr const char16_t* kBaslangicBelgesi = u"pdf/zedazir.pdf";

} // namespace katalog
