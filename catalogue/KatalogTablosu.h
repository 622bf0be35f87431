#pragma once
// KatalogTablosu: the fourteen entries of the catalogue in the order of their
// buttons from top to bottom: the twelve duct products, made from the
// product table in its order, then the installation fittings and the
// connectors.
//
// Plain data without Qt, so that the asset generator reads the same table
// when it writes the documents.

#include "engine/Urunler.h"

#include <array>
#include <string_view>

namespace katalog {

struct KatalogSatiri {
    const char* Dugme;       // the button's name
    const char* Ipucu;       // tooltip (UTF-8), the product name; null: no tooltip
    std::string_view Etiket; // the label drawn on the button (UTF-8)
    const char* Yol;         // the document, exactly as the viewer is asked for it
    const orva::Urun* Urun;  // the product of the row; null for the accessory rows
};

inline constexpr int kSatirSayisi = orva::kUrunSayisi + 2;

namespace detail {

// A product's row: the tooltip is the product's name as it stands (that of
// DAREROR ends in a blank), the label the name without trailing blanks.
constexpr KatalogSatiri UrunSatiri(const orva::Urun& u)
{
    return {u.Dugme, u.Ad, orva::SagBosluksuz(u.Ad), u.Belge, &u};
}

constexpr std::array<KatalogSatiri, kSatirSayisi> TabloyuKur()
{
    std::array<KatalogSatiri, kSatirSayisi> t{};
    for (int i = 0; i < orva::kUrunSayisi; ++i)
        t[static_cast<std::size_t>(i)] = UrunSatiri(orva::UrunTablosu[static_cast<std::size_t>(i)]);
    t[orva::kUrunSayisi] = {"montaj", nullptr, "MONTAJ ELEMANLARI", "pdf/montaj.pdf", nullptr};
    t[orva::kUrunSayisi + 1] = {"connector", nullptr, "ORVACONNECTOR", "pdf/connector.pdf", nullptr};
    return t;
}

} // namespace detail

inline constexpr std::array<KatalogSatiri, kSatirSayisi> KatalogTablosu = detail::TabloyuKur();

// The document asked for when the window is first shown: that of row 1.
inline constexpr const char* kBaslangicBelgesi = KatalogTablosu[0].Yol;

} // namespace katalog
