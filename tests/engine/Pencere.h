#pragma once
// The calculator's window as plain texts, for the engine's tests: the engine
// started, a product's button, the clear and HESAPLA as the window does them,
// with the window's texts in `y`.

#include "engine/HesapMotoru.h"
#include "engine/HesapSonucu.h"

#include <exception>
#include <optional>
#include <string>

namespace orva::test {

struct Pencere {
    explicit Pencere(char a = ',', HavaTablosu::KimlikIslevi kimlik = &DosyaKimligiAl)
        : motor(kimlik), ayirici(a)
    {
    }
    // Start-up: the engine started, the window cleared.
    void Baslat()
    {
        motor.Baslat(ayirici);
        sil();
    }
    void sil() { y.Uygula(HesapMotoru::sil()); }
    void UrunSec(const Urun& urun)
    {
        motor.UrunSec(urun);
        sil();
    }
    // HESAPLA on the texts of the fields: the notice, if any; an error is
    // thrown once the writes before it are shown, as the window shows it.
    std::optional<std::string> Hesapla()
    {
        const HesapSonucu s = motor.Hesapla(y.alanlar, ayirici);
        y.Uygula(s);
        if (s.hata)
            std::rethrow_exception(s.hata);
        return s.bildirim;
    }

    HesapMotoru motor;
    Gorunum y;
    char ayirici;
};

} // namespace orva::test
