#pragma once
// What the product sheets say of each product: its description, its
// construction and its standard length, looked up by the product's name.

#include "engine/Urunler.h"

#include <vector>

namespace varlik::sayfa {

struct UrunMetni {
    const char* ad;
    const char* aciklama;
    std::vector<const char*> yapi;
    int boy = 10; // standard length in metres
};

const std::vector<UrunMetni>& UrunMetinleri();

// The texts of a product, or null when the product has none.
const UrunMetni* MetinBul(const orva::Urun& urun);

} // namespace varlik::sayfa
