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

    std::string Metin(Alan alan) const override { return alanlar[static_cast<int>(alan)]; }
    void MetinYaz(Alan alan, const std::string& metin) override
    {
        alanlar[static_cast<int>(alan)] = metin;
    }
    void KanalCapiEtkin(bool etkin) override { kanalCapiEtkin = etkin; }

    int CapSayisi() const override { return static_cast<int>(caplar.size()); }
    std::string Cap(int sira) const override { return caplar.at(static_cast<std::size_t>(sira)); }
    void CaplariTemizle() override { caplar.clear(); }
    void CapEkle(const std::string& cap) override { caplar.push_back(cap); }

    std::string HucreMetni(Hucre hucre) const override { return hucreler[static_cast<int>(hucre)]; }
    void HucreYaz(Hucre hucre, const std::string& metin) override
    {
        hucreler[static_cast<int>(hucre)] = metin;
    }

    void SonucTemizle() override { sonuc.clear(); }
    void SonucSatirEkle(const std::string& satir) override { sonuc.push_back(satir); }
    void SonucYukariKaydir() override { ++kaydirmaIstegi; }

    void Bildir(const std::string& mesaj) override { bildirimler.push_back(mesaj); }
    char OndalikAyirici() const override { return ayirici; }

    std::array<std::string, 4> alanlar{};
    bool kanalCapiEtkin = true;
    std::vector<std::string> caplar;
    std::array<std::string, kHucreSayisi> hucreler{};
    std::vector<std::string> sonuc;
    int kaydirmaIstegi = 0;
    std::vector<std::string> bildirimler;
    char ayirici;
};

} // namespace orva
