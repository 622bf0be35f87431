/*
 * Looks up duct products in the shared table by code or by name, builds the temperature range
 * message from a product's limits, and serves each diameter group's series. Each series comes both
 * as the texts a list shows and as numbers, held in one static object built on first use, so the
 * references handed out stay valid for the rest of the program.
 */
#include "engine/Urunler.h"

namespace orva {

const char* const kBaslangicBasligi = "ZEDAZIR.70 İZOLESİZ ALÜMİNYUM FLEXIBLE HAVA KANALI";

std::string SicaklikMesaji(int urunKodu)
{
    const Urun* urun = UrunByKod(urunKodu);
    if (urun == nullptr)
        urun = &UrunTablosu[0];
    // For code 5 this reads "... -30 ° ile +80 ° arasında olmalıdır."; the plus sign is literal
    // text before the upper limit.
    return "Sıcaklık değeri uygun değil.Sıcaklık değeri " + std::to_string(urun->EnDusukSicaklik) + " ° ile +"
           + std::to_string(urun->EnYuksekSicaklik) + " ° arasında olmalıdır.";
}

const Urun* UrunByKod(int urunKodu)
{
    for (const Urun& u : UrunTablosu)
        if (u.UrunKodu == urunKodu)
            return &u;
    return nullptr;
}

const Urun* UrunByAd(std::string_view ad)
{
    ad = SagBosluksuz(ad);
    for (const Urun& u : UrunTablosu) {
        std::string_view urunAdi = SagBosluksuz(u.Ad);
        // Lengths are compared after trimming, so "dareror" matches the table's "DAREROR " and any
        // name of another length skips the character loop.
        if (urunAdi.size() != ad.size())
            continue;
        bool ayni = true;
        // ASCII folding only: a Turkish locale would not map 'i' to 'I'.
        auto buyuk = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        // The loop stops at the first mismatched character.
        for (std::size_t i = 0; i < ad.size() && ayni; ++i)
            ayni = buyuk(ad[i]) == buyuk(urunAdi[i]);
        if (ayni)
            return &u;
    }
    return nullptr;
}

namespace {

// The four series, by group index: "1", "2", "3", the short one.
int SeriSirasi(const std::string& capGrubu)
{
    if (capGrubu == "1")
        return 0;
    if (capGrubu == "2")
        return 1;
    if (capGrubu == "3")
        return 2;
    // Any other text, including the "4" of the two PVC products, selects the short ten-value
    // series.
    return 3;
}

std::vector<std::string> SeriMetinleri(int sira)
{
    if (sira == 0)
        return {"82",  "102", "112", "127", "133", "140", "152", "160", "185", "203", "229",
                "254", "280", "305", "315", "356", "406", "457", "508", "560", "710", "800"};
    if (sira == 1)
        return {"80",  "100", "110", "120", "127", "130", "133", "140", "150", "160", "170",
                "180", "190", "200", "250", "300", "350", "400", "500", "600", "700", "800"};
    if (sira == 2)
        return {"52",  "68",  "76",  "82",  "102", "112", "127", "133", "140", "152", "160", "185", "203",
                "229", "254", "280", "305", "315", "356", "406", "457", "508", "560", "710", "800"};
    return {"82", "102", "112", "127", "133", "140", "152", "160", "185", "203"};
}

struct Seriler {
    std::array<std::vector<std::string>, 4> metinler;
    std::array<std::vector<long double>, 4> degerler;
    Seriler()
    {
        for (int i = 0; i < 4; ++i) {
            // Texts and numbers are filled in the same order, so a text's index in one vector is
            // its value's index in the other.
            metinler[static_cast<std::size_t>(i)] = SeriMetinleri(i);
            // Whole numbers of a few digits: exact.
            for (const std::string& m : metinler[static_cast<std::size_t>(i)])
                degerler[static_cast<std::size_t>(i)].push_back(static_cast<long double>(std::stoi(m)));
        }
    }
};

const Seriler& TumSeriler()
{
    // Built once on the first call; the language makes this initialization thread-safe.
    static const Seriler s;
    return s;
}

} // namespace

const std::vector<std::string>& CapSerisi(const std::string& capGrubu)
{
    return TumSeriler().metinler[static_cast<std::size_t>(SeriSirasi(capGrubu))];
}

const std::vector<long double>& CapDegerleri(const std::string& capGrubu)
{
    return TumSeriler().degerler[static_cast<std::size_t>(SeriSirasi(capGrubu))];
}

} // namespace orva
